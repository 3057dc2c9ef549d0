#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingFakes.h"
#include "layout/Compose.h"
#include "layout/LayoutChecks.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> Texts(const TextCanvas& page) {
    std::vector<std::string> found;
    std::copy_if(page.Marks.begin(), page.Marks.end(), std::back_inserter(found),
                 [](const std::string& mark) {
                     return mark.starts_with("text ") || mark.starts_with("bars ");
                 });
    return found;
}

// The fake canvas measures 5 dots a byte and 20 dots a line; the block is
// 100 dots wide from x 50, 150 dots high from y 50.
class CaptionLines : public testing::Test {
protected:
    TTxm Txm;
    TBarcode Barcode = NewPageBarcode();
    FakePrinter Printer;
    FakeProgress Progress;
    TCompositionReport Report;

    CaptionLines() {
        Txm.Type = bcCode39;
        Txm.H = 150;
        Txm.Rows = 1;
        Txm.Cols = 1;
        Progress.Calls = &Printer.Calls;
    }
    void Run(const std::vector<TLabelEntry>& labels, TPageMetrics metrics = {}) {
        const std::vector<std::string> noLines;
        ComposePages(ComposeJob{Txm, metrics, noLines, {.Labels = &labels}}, Barcode,
                     {Printer, Progress, &Report});
    }
};

TEST_F(CaptionLines, StandAboveAndBelowInTheirOwnFontsAndCountInTheCentring) {
    Txm.Captions[0] = {"{Name}", false, 9, false, TCaptionAlign::Left};
    Txm.Captions[1] = {"{Price}", true, 12, true, TCaptionAlign::Right};
    Run({{"AB", 1, 7, {"Nut", "N1", ""}}});
    const TextCanvas& page = Printer.Pages.at(0);
    // Above 20 + 2, bars 50, text 2 + 20, below 20: (150 - 114) / 2 + 22 = 40.
    const std::string barsLeft = std::to_string(50 + (100 - Barcode.Width()) / 2);
    EXPECT_THAT(Texts(page), ElementsAre("bars " + barsLeft + ",90 h50", "text 95,142 AB",
                                         "text 50,162 Nut", "text 140,68 N1"));
    ASSERT_EQ(page.TextFonts.size(), 3u);
    EXPECT_EQ(page.TextFonts[0].Size, 8);
    EXPECT_EQ(page.TextFonts[1].Size, 9);
    EXPECT_FALSE(page.TextFonts[1].Bold);
    EXPECT_EQ(page.TextFonts[2].Size, 12);
    EXPECT_TRUE(page.TextFonts[2].Bold);

    // The checks see the captions as texts of the block's own line.
    const TSymbolReport& symbol = Report.Pages.at(0).Symbols.at(0);
    EXPECT_EQ(symbol.ListLine, 7);
    EXPECT_THAT(symbol.CaptionLines,
                ElementsAre(TDotBox{50, 162, 65, 182}, TDotBox{140, 68, 150, 88}));
    EXPECT_EQ(Report.Pages.at(0).Texts.size(), 3u);
}

TEST_F(CaptionLines, ALongCaptionIsCutAtTheBlockAndALineOutsideItIsLeftOut) {
    Txm.Captions[0] = {"{1}", false, 8, false, TCaptionAlign::Centre};
    Txm.Captions[1] = {"{2}", false, 8, false, TCaptionAlign::Right};
    Txm.Captions[2] = {"{3}", false, 8, false, TCaptionAlign::Centre};
    Txm.H = 130;  // the third line below would end at y 181, past the block's 180
    Run({{"AB", 1, 1, {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "\xE5\x90\x8D\xE5\x90\x8D", "gone"}}});
    const std::vector<std::string> texts = Texts(Printer.Pages.at(0));
    ASSERT_EQ(texts.size(), 4u);
    // 20 letters fill the 100 dots; a cut never splits a character.
    EXPECT_EQ(texts[2], "text 50,121 ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(texts[3], "text 120,141 \xE5\x90\x8D\xE5\x90\x8D");
    for (const TDotBox& box : Report.Pages.at(0).Symbols.at(0).CaptionLines) {
        EXPECT_GE(box.Left, 50);
        EXPECT_LE(box.Right, 150);
        EXPECT_LE(box.Bottom, 180);
    }
}

TEST_F(CaptionLines, QuantitiesPrintCopiesAndACaptionPastThePrintableAreaIsFound) {
    Txm.H = 100;
    Txm.H1 = 90;
    Txm.Cols = 0;
    Txm.Captions[0] = {"{1}", false, 8, false, TCaptionAlign::Centre};
    // (100 - 92) / 2 = 4: the caption stands from 166 to 186 on a page of 185.
    TPageMetrics metrics;
    metrics.PageHeight = 185;
    Run({{"A1", 3, 2, {"under A1", "", ""}}, {"B2", 1, 4, {"under B2", "", ""}}}, metrics);
    ASSERT_EQ(Report.Pages.size(), 1u);
    const std::vector<TSymbolReport>& symbols = Report.Pages[0].Symbols;
    ASSERT_EQ(symbols.size(), 4u);
    EXPECT_EQ(symbols[2].Text, "A1");
    EXPECT_EQ(symbols[3].ListLine, 4);
    CheckLayout(Report);
    const auto& findings = symbols[0].Findings;
    EXPECT_NE(std::find_if(findings.begin(), findings.end(),
                           [](const TFinding& f) {
                               return f.Reason == TFindingReason::TextPastPrintable &&
                                      f.Severity == TSeverity::Warning;
                           }),
              findings.end());
}

}  // namespace
