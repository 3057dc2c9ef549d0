#include <gtest/gtest.h>

#include "layout/CompositionReport.h"
#include "layout/SymbolProposal.h"

namespace {

constexpr std::int64_t Mm(double mm) {
    return static_cast<std::int64_t>(mm * 1e6 + 0.5);
}

// The symbol's width with its quiet zones at a module, measured by the
// barcode itself.
std::int64_t WidthWithQuietZones(TBarcodeType type, const std::string& code, std::int32_t module) {
    TBarcode barcode;
    barcode.setTyp(type);
    barcode.setRatio(2.0);
    barcode.setModul(module);
    barcode.setText(code);
    const TQuietModules quiet = QuietZoneModules(type);
    return barcode.Width() + std::int64_t{quiet.Left + quiet.Right} * module;
}

TEST(SymbolProposal, TheLargestWholeDotModuleThatFitsWithItsQuietZones) {
    const struct {
        const char* Case;
        std::int64_t Width, Height;
        std::int32_t Dpi;
        TBarcodeType Type;
        const char* Code;
        std::int32_t Module, BarHeight;
    } cases[] = {
        // 95 modules and 11 + 7 of quiet zone in 450 dots: 3 dots (339), not 4 (452).
        {"EAN-13 on L7651 at 300 dpi", Mm(38.1), Mm(21.2), 300, bcCodeEAN13, "5901234123457", 3,
         192},
        // 501 dots high less two edges of 24, the text of 30 and the gaps of 2 and 2.
        {"the same at 600 dpi", Mm(38.1), Mm(21.2), 600, bcCodeEAN13, "5901234123457", 7, 419},
        // Start, 9 characters and the check of 11 modules, the stop of 13 and
        // quiet zones of 10 and 10: 154 modules in 1500 dots.
        {"Code 128 on L7160 at 600 dpi", Mm(63.5), Mm(38.1), 600, bcCode128B, "ABC-12345", 9, 818},
    };
    for (const auto& c : cases) {
        const TSymbolRoom room{.LabelWidth = c.Width,
                               .LabelHeight = c.Height,
                               .DotsPerInchX = c.Dpi,
                               .DotsPerInchY = c.Dpi,
                               .TextHeight = 30,
                               .TextGap = 2};
        const TSymbolProposal proposal = ProposeSymbol(room, c.Type, c.Code);
        ASSERT_TRUE(proposal.Fits) << c.Case;
        EXPECT_EQ(proposal.Module, c.Module) << c.Case;
        EXPECT_EQ(proposal.Height, c.BarHeight) << c.Case;
        const std::int64_t labelDots = (c.Width * c.Dpi + 12'700'000) / 25'400'000;
        EXPECT_LE(WidthWithQuietZones(c.Type, c.Code, proposal.Module), labelDots) << c.Case;
        EXPECT_GT(WidthWithQuietZones(c.Type, c.Code, proposal.Module + 1), labelDots) << c.Case;
    }
}

TEST(SymbolProposal, ATwoDimensionalSymbolFitsTheHeightAboveItsText) {
    const TSymbolRoom room{.LabelWidth = Mm(100),
                           .LabelHeight = Mm(20),
                           .DotsPerInchX = 300,
                           .DotsPerInchY = 300,
                           .TextHeight = 30,
                           .TextGap = 2};
    const TSymbolProposal proposal = ProposeSymbol(room, bcCodeQR, "HELLO");
    ASSERT_TRUE(proposal.Fits);
    // 21 modules and 4 of quiet zone on each side: 29 modules in the 180
    // dots above the text (236 less two edges of 12, the text and the gaps).
    EXPECT_EQ(proposal.Module, 6);
    EXPECT_EQ(proposal.Height, 21 * 6);
}

TEST(SymbolProposal, NothingFitsOrNothingEncodes) {
    const TSymbolRoom tiny{
        .LabelWidth = Mm(5), .LabelHeight = Mm(10), .DotsPerInchX = 300, .DotsPerInchY = 300};
    EXPECT_FALSE(ProposeSymbol(tiny, bcCode128B, "A LONG CODE THAT NEEDS ROOM").Fits);
    const TSymbolRoom label{
        .LabelWidth = Mm(70), .LabelHeight = Mm(37), .DotsPerInchX = 300, .DotsPerInchY = 300};
    EXPECT_FALSE(ProposeSymbol(label, bcCodeEAN13, "12AB").Fits);
    const TSymbolRoom noHeight{.LabelWidth = Mm(70),
                               .LabelHeight = Mm(2),
                               .DotsPerInchX = 300,
                               .DotsPerInchY = 300,
                               .TextHeight = 30};
    EXPECT_FALSE(ProposeSymbol(noHeight, bcCode39, "A").Fits);
}

}  // namespace
