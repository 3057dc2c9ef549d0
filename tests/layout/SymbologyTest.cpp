#include <gtest/gtest.h>

#include <string>

#include "layout/Txm.h"

namespace {

TEST(SymbologyList, EveryCaptionSelectsTheSymbologyItNames) {
    const std::pair<std::string, TBarcodeType> expected[] = {
        {"Code_2_5_InterLeaved", bcCode_2_5_interleaved},
        {"Code_2_5_Industrial", bcCode_2_5_industrial},
        {"Code_2_5_Matrix", bcCode_2_5_matrix},
        {"Code39", bcCode39},
        {"Code39Extended", bcCode39Extended},
        {"Code128A", bcCode128A},
        {"Code128B", bcCode128B},
        {"Code128C", bcCode128C},
        {"Code93", bcCode93},
        {"Code93Extended", bcCode93Extended},
        {"CodeMSI", bcCodeMSI},
        {"CodePostNet", bcCodePostNet},
        {"CodeCodabar", bcCodeCodabar},
        {"CodeEAN8", bcCodeEAN8},
        {"CodeEAN13", bcCodeEAN13},
        {"QR Code", bcCodeQR},
        {"Data Matrix", bcCodeDataMatrix},
        {"GS1 DataMatrix", bcCodeGS1DataMatrix},
        {"PDF417", bcCodePDF417},
        {"Aztec", bcCodeAztec},
        {"UPC-A", bcCodeUPCA},
        {"UPC-E", bcCodeUPCE},
        {"GS1-128", bcCodeGS1_128},
        {"ITF-14", bcCodeITF14},
        {"Code 128 (auto)", bcCode128Auto},
    };
    ASSERT_EQ(std::size(expected), SymbologyList.size());
    for (int index = 0; index < static_cast<int>(SymbologyList.size()); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(std::string(SymbologyList[index]), expected[index].first);
        EXPECT_EQ(IndexToSymbology(index), expected[index].second);
        EXPECT_EQ(SymbologyToIndex(expected[index].second), index);
    }
}

TEST(SymbologyList, AnythingOutsideTheListFallsBackToCode39) {
    for (int index : {-1, -100, 25, 255, 1000}) {
        EXPECT_EQ(IndexToSymbology(index), bcCode39) << index;
    }
    for (int ordinal : {25, 26, 255}) {
        EXPECT_EQ(SymbologyToIndex(static_cast<TBarcodeType>(ordinal)), bcCode39) << ordinal;
    }
}

}  // namespace
