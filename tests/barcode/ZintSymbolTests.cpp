// The symbologies encoded by libzint, drawn through the component's own
// canvas operations and read back by ZXing-cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "barcode/Barcode.h"
#include "tests/support/RasterCanvas.h"
#include "tests/support/ZxingDecode.h"

namespace {

constexpr int Margin = 40;

struct InkBox {
    int Left = -1;
    int Top = -1;
    int Right = -1;
    int Bottom = -1;
};

InkBox InkOf(const GrayImage& image) {
    InkBox box;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            if (image.At(x, y) >= 128) continue;
            if (box.Left < 0 || x < box.Left) box.Left = x;
            box.Right = std::max(box.Right, x);
            if (box.Top < 0) box.Top = y;
            box.Bottom = y;
        }
    }
    return box;
}

}  // namespace

// Modul is the side of a square module, the height comes from the rows and
// the bar height is not used; the dots drawn are exactly the symbol's box.
TEST(ZintSymbols, TwoDimensionalSymbolsAreSquareModulesOfModulDots) {
    struct Row {
        int Line;
        TBarcodeType Typ;
        bool DMRectangular;
        const char* Text;
        const char* Format;
        int Columns;
        int Rows;
    };
    const Row rows[] = {
        {__LINE__, bcCodeQR, false, "HELLO", "QRCode", 21, 21},
        {__LINE__, bcCodeDataMatrix, false, "HELLO", "DataMatrix", 12, 12},
        {__LINE__, bcCodeDataMatrix, true, "HELLO", "DataMatrix", 18, 8},
        {__LINE__, bcCodeGS1DataMatrix, false, "(01)09501101530003", "DataMatrix", 16, 16},
        {__LINE__, bcCodeAztec, false, "HELLO", "Aztec", 15, 15},
        // PDF417 rows are three modules tall.
        {__LINE__, bcCodePDF417, false, "PDF", "PDF417", 103, 6 * 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        for (int modul : {1, 3}) {
            TBarcode barcode;
            barcode.setTyp(row.Typ);
            barcode.setDMRectangular(row.DMRectangular);
            barcode.setText(row.Text);
            barcode.setModul(modul);
            barcode.setHeight(5);
            barcode.setLeft(Margin);
            barcode.setTop(Margin);
            ASSERT_EQ(barcode.Width(), row.Columns * modul);
            ASSERT_EQ(barcode.SymbolHeight(), row.Rows * modul);

            RasterCanvas canvas(barcode.Width() + 2 * Margin, barcode.SymbolHeight() + 2 * Margin);
            barcode.PaintBarcode(canvas);
            const InkBox ink = InkOf(canvas.Image());
            EXPECT_EQ(ink.Left, Margin);
            EXPECT_EQ(ink.Top, Margin);
            EXPECT_EQ(ink.Right, Margin + barcode.Width() - 1);
            EXPECT_EQ(ink.Bottom, Margin + barcode.SymbolHeight() - 1);
            if (modul == 1) continue;  // too fine for the reader's sampling
            const auto decoded = DecodeSymbol(canvas.Image(), {row.Format});
            ASSERT_TRUE(decoded.has_value());
            if (row.Typ != bcCodeGS1DataMatrix) {
                EXPECT_EQ(decoded->Text, row.Text);
            }
        }
    }
}

// The last symbol is kept between measuring and drawing; any change of the
// text or the options encodes afresh.
TEST(ZintSymbols, EveryChangeOfTextOrOptionsEncodesAfresh) {
    TBarcode barcode;
    barcode.setTyp(bcCodeQR);
    barcode.setModul(2);
    barcode.setText("A");
    EXPECT_EQ(barcode.Width(), 21 * 2);
    // 30 bytes: version 2 at level L, 3 at M, 4 at H.
    barcode.setText(std::string(30, 'a'));
    const int levelM = barcode.Width();
    EXPECT_EQ(levelM, 29 * 2);
    barcode.setQRLevel(qrLevelH);
    EXPECT_EQ(barcode.Width(), 33 * 2);
    barcode.setQRLevel(qrLevelL);
    EXPECT_EQ(barcode.Width(), 25 * 2);

    barcode.setTyp(bcCodeDataMatrix);
    barcode.setText("HELLO");
    EXPECT_EQ(barcode.SymbolHeight(), 12 * 2);
    barcode.setDMRectangular(true);
    EXPECT_EQ(barcode.SymbolHeight(), 8 * 2);
}

// Linear libzint symbols are element patterns like the others: modules of
// Modul dots whatever Ratio is, the bar height as given.
TEST(ZintSymbols, LinearSymbolsAreModulesOfModulDots) {
    struct Row {
        int Line;
        TBarcodeType Typ;
        const char* Text;
        const char* Format;
        int Modules;
        const char* Decoded;
    };
    const Row rows[] = {
        {__LINE__, bcCodeUPCA, "01234567890", "UPC-A", 95, "012345678905"},
        {__LINE__, bcCodeUPCE, "0123456", "UPC-E", 51, "01234565"},
        {__LINE__, bcCodeITF14, "1234567890123", "ITF", 135, "12345678901231"},
        // Start C, "12", "34", switch to B, "a", "b", check, stop of 13.
        {__LINE__, bcCode128Auto, "1234ab", "Code128", 11 * 7 + 13, "1234ab"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        TBarcode barcode;
        barcode.setTyp(row.Typ);
        barcode.setText(row.Text);
        barcode.setModul(3);
        barcode.setRatio(2.25);
        barcode.setHeight(60);
        barcode.setLeft(Margin);
        barcode.setTop(Margin);
        ASSERT_EQ(barcode.Width(), row.Modules * 3);
        EXPECT_EQ(barcode.SymbolHeight(), 60);
        RasterCanvas canvas(barcode.Width() + 2 * Margin, 60 + 2 * Margin);
        barcode.PaintBarcode(canvas);
        const auto decoded = DecodeSymbol(canvas.Image(), {row.Format});
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->Text, row.Decoded);
        EXPECT_EQ(barcode.Ratio(), 2.25);
    }
}

// What libzint refuses reaches the caller as the program's message for its
// error class; for the GS1 symbologies its warnings (here a wrong check
// digit and a month 13, given to the component without the check before
// it) are refusals too.
TEST(ZintSymbols, RefusalsAreTheProgramsMessages) {
    struct Row {
        int Line;
        TBarcodeType Typ;
        std::string Text;
        TMessage Refusal;
    };
    const Row rows[] = {
        {__LINE__, bcCodeQR, std::string(8000, '9'), {MessageKind::CodeTooLong, {"QR Code"}}},
        {__LINE__,
         bcCodeGS1_128,
         "(01)09501101530004",
         {MessageKind::CodeNotCompliant, {"GS1-128"}}},
        {__LINE__,
         bcCodeGS1DataMatrix,
         "(17)261301",
         {MessageKind::CodeNotCompliant, {"GS1 DataMatrix"}}},
        {__LINE__, bcCodeUPCA, "03600029145X", {MessageKind::CodeInvalidData, {"UPC-A"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        TBarcode barcode;
        barcode.setTyp(row.Typ);
        barcode.setText(row.Text);
        try {
            barcode.Width();
            ADD_FAILURE() << "encoded";
        } catch (const EBarcodeError& error) {
            EXPECT_EQ(error.Message(), row.Refusal);
        }
    }
}
