#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "RecordingFakes.h"
#include "layout/BoxCounter.h"
#include "layout/Compose.h"
#include "layout/LayoutChecks.h"

// The fake canvas measures text as 5 dots per byte and 20 dots high; the
// default page is 1000 x 1500 dots at 254 dpi, a tenth of a millimetre a dot.

namespace {

using R = TFindingReason;

std::vector<std::string> Codes(int count, const std::string& prefix = "ABC") {
    std::vector<std::string> codes;
    for (int i = 1; i <= count; ++i) {
        std::string number = std::to_string(i);
        codes.push_back(prefix + std::string(5 - number.size(), '0') + number);
    }
    return codes;
}

// Three columns of eight rows whose Code 128 symbols (246 dots, quiet zones
// of 20) stand alone in their blocks, 7 mm tall.
TTxm GoodSheet() {
    TTxm txm;
    txm.Type = bcCode128A;
    txm.Module = 2;
    txm.Height = 70;
    txm.W = 320;
    txm.W1 = 10;
    txm.W2 = 10;
    txm.H = 170;
    txm.H1 = 35;
    txm.H2 = 10;
    txm.Cols = 3;
    txm.Rows = 8;
    return txm;
}

struct Composed {
    TCompositionReport Report;
    FakePrinter Printer;
};

Composed ComposeAndCheck(const TTxm& txm, const std::vector<std::string>& codes, bool grid,
                         const TPageMetrics& metrics = {}) {
    Composed out;
    FakeProgress progress;
    progress.Calls = &out.Printer.Calls;
    TBarcode barcode = NewPageBarcode();
    ComposePages(ComposeJob{txm, metrics, codes, {.ShowGrid = grid}}, barcode,
                 {out.Printer, progress, &out.Report});
    CheckLayout(out.Report);
    return out;
}

std::set<R> ReasonsOf(const TSymbolReport& symbol) {
    std::set<R> reasons;
    for (const TFinding& f : symbol.Findings) reasons.insert(f.Reason);
    return reasons;
}

TEST(CompositionReport, TellsEverySymbolWithItsPlaceAndQuietZones) {
    const Composed c = ComposeAndCheck(GoodSheet(), Codes(26), false);
    ASSERT_EQ(c.Report.Pages.size(), 2u);
    ASSERT_EQ(c.Report.Pages[0].Symbols.size(), 24u);
    const TSymbolReport& fifth = c.Report.Pages[0].Symbols[4];
    EXPECT_EQ(fifth.ListLine, 5);
    EXPECT_EQ(fifth.Text, "ABC00005");
    EXPECT_EQ(fifth.Page, 1);
    EXPECT_EQ(fifth.Row, 2);
    EXPECT_EQ(fifth.Column, 2);
    EXPECT_TRUE(fifth.Drawn);
    // Column 2 starts at 10 + 330, row 2 at 35 + 180; the slice's content is
    // centred: (170 - 70 - 20 - 2) / 2 = 39 dots down to the bars.
    TBarcode code128 = NewPageBarcode();
    code128.setTyp(bcCode128A);
    code128.setText("ABC00005");
    const int width = code128.Width();
    const int left = 340 + (320 - width) / 2;
    EXPECT_EQ(fifth.Bars, (TDotBox{left, 35 + 180 + 39, left + width, 35 + 180 + 39 + 71}));
    EXPECT_EQ(fifth.QuietLeft, 20);
    EXPECT_EQ(fifth.QuietRight, 20);
    const TSymbolReport& last = c.Report.Pages[1].Symbols[1];
    EXPECT_EQ(last.ListLine, 26);
    EXPECT_EQ(last.Page, 2);
    EXPECT_EQ(last.Row, 1);
    EXPECT_EQ(last.Column, 2);
}

// Bars the encoder refused are reported across their block where they would
// stand, so that the window can show where the failure is, and they collide
// with nothing.
TEST(CompositionReport, RefusedBarsTakeTheirBandOfTheBlock) {
    TTxm txm = GoodSheet();
    txm.Type = bcCodeEAN13;
    const Composed c = ComposeAndCheck(txm, {"4006381333931", "400638133393X"}, false);
    const TSymbolReport& refused = c.Report.Pages[0].Symbols[1];
    EXPECT_FALSE(refused.Drawn);
    EXPECT_EQ(refused.Bars, (TDotBox{340, 35 + 39, 340 + 321, 35 + 39 + 71}));
    EXPECT_EQ(ReasonsOf(refused), std::set<R>{R::BarsNotDrawn});
    EXPECT_FALSE(c.Report.Pages[0].Symbols[0].Fails());
}

TEST(CompositionReport, QuietZonesFollowTheSymbology) {
    const std::vector<std::tuple<TBarcodeType, int, int>> cases = {
        {bcCode39, 10, 10},      {bcCode128C, 10, 10}, {bcCode_2_5_matrix, 10, 10},
        {bcCodeCodabar, 10, 10}, {bcCodeMSI, 10, 10},  {bcCodeEAN13, 11, 7},
        {bcCodeEAN8, 7, 7},
    };
    for (const auto& [type, left, right] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(QuietZoneModules(type).Left, left);
        EXPECT_EQ(QuietZoneModules(type).Right, right);
    }
}

TEST(LayoutChecks, TheDefaultLayoutWithEightCharacterCodesOverlapsEverywhere) {
    TTxm txm;
    txm.Type = bcCode128A;
    const Composed c = ComposeAndCheck(txm, Codes(77), true);
    ASSERT_EQ(c.Report.Pages[0].Symbols.size(), 77u);
    for (const TSymbolReport& s : c.Report.Pages[0].Symbols) {
        SCOPED_TRACE(s.ListLine);
        EXPECT_TRUE(ReasonsOf(s).contains(R::OverlapsSymbol));
        EXPECT_TRUE(s.Fails());
    }
    EXPECT_EQ(CountPassed(c.Report).Passed, 0);
    EXPECT_EQ(CountPassed(c.Report).Total, 77);
}

TEST(LayoutChecks, AGoodSheetPassesWithoutWarnings) {
    const Composed c = ComposeAndCheck(GoodSheet(), Codes(48), false);
    for (const TReportedPage& page : c.Report.Pages)
        for (const TSymbolReport& s : page.Symbols) EXPECT_THAT(s.Findings, testing::IsEmpty());
    EXPECT_EQ(CountPassed(c.Report).Passed, 48);
}

struct Case {
    const char* Name;
    std::function<void(TTxm&, TPageMetrics&, std::vector<std::string>&, bool&)> Change;
    std::size_t Symbol;  // which symbol of page 1 to look at
    std::set<R> Expected;
    TSeverity Worst;
};

TEST(LayoutChecks, EachFaultGivesItsReason) {
    const std::vector<Case> cases = {
        {"letters in EAN-13",
         [](TTxm& t, TPageMetrics&, auto& codes, bool&) {
             t.Type = bcCodeEAN13;
             codes = {"12345ABC9012"};
         },
         0,
         {R::BarsNotDrawn},
         TSeverity::Failure},
        {"bars cut by the page's bottom edge, too little left to scan",
         [](TTxm& t, TPageMetrics&, auto& codes, bool&) {
             t.Rows = 1;
             t.H1 = 1400;
             codes = {"ABC00001"};
         },
         0,
         {R::CrossesMargin, R::TextPastPrintable},
         TSeverity::Failure},
        {"bars cut by the left edge of the printable area",
         [](TTxm& t, TPageMetrics& m, auto& codes, bool&) {
             m.PaperWidth = 1200;
             m.PaperHeight = 1500;
             m.PrintableLeft = 100;
             t.W1 = -60;
             codes = {"ABC00001"};
         },
         0,
         {R::CrossesMargin},
         TSeverity::Failure},
        {"a quiet zone past the paper's left edge",
         [](TTxm& t, TPageMetrics&, auto& codes, bool&) {
             t.W1 = 0;
             t.W = 270;
             codes = {"ABC00001"};
         },
         0,
         {R::QuietZonePastEdge, R::RunsPastLabel},
         TSeverity::Failure},
        {"a symbol wider than its block, grid off",
         [](TTxm& t, TPageMetrics&, auto& codes, bool&) {
             t.W = 200;
             t.W1 = 400;
             t.Cols = 1;
             codes = {"ABC00001"};
         },
         0,
         {R::RunsPastLabel},
         TSeverity::Failure},
        {"a text line below the printable area under bars that fit",
         [](TTxm& t, TPageMetrics&, auto& codes, bool&) {
             t.Rows = 1;
             t.H1 = 1390;
             codes = {"ABC00001"};
         },
         0,
         {R::TextPastPrintable},
         TSeverity::Failure},
        {"text lines running into the next block's",
         [](TTxm& t, TPageMetrics&, auto&, bool&) { t.LeftChar = std::string(80, '-'); },
         1,
         {R::TextOverlapsText},
         TSeverity::Failure},
        {"another row's text on the bars",
         [](TTxm& t, TPageMetrics&, auto& codes, bool&) {
             t.Cols = 1;
             t.H2 = -80;
             codes = {"ABC00001", "ABC00002"};
         },
         1,
         {R::OverlapsText},
         TSeverity::Failure},
        {"module 1 at 1200 dpi",
         [](TTxm& t, TPageMetrics& m, auto&, bool&) {
             t.Module = 1;
             t.Height = 400;
             t.H = 500;
             t.Rows = 2;
             m = {4800, 7000, 1200, 1200};
         },
         0,
         {R::ModuleTooNarrow},
         TSeverity::Warning},
        {"bars shorter than 6.35 mm",
         [](TTxm& t, TPageMetrics&, auto&, bool&) { t.Height = 62; },
         0,
         {R::BarsTooShort},
         TSeverity::Warning},
        {"bars shorter than 15 % of a wide symbol",
         [](TTxm& t, TPageMetrics&, auto& codes, bool&) {
             t.Module = 5;
             t.W = 760;
             t.W1 = 100;
             t.Cols = 1;
             codes = {"ABC00001"};
         },
         0,
         {R::BarsTooShort},
         TSeverity::Warning},
        {"a grid line through the bars",
         [](TTxm& t, TPageMetrics&, auto& codes, bool& grid) {
             t.W = 200;
             t.W1 = 400;
             t.Cols = 1;
             grid = true;
             codes = {"ABC00001"};
         },
         0,
         {R::GridCrossesBars, R::RunsPastLabel},
         TSeverity::Failure},
        {"the frame inside a quiet zone",
         [](TTxm& t, TPageMetrics&, auto& codes, bool& grid) {
             t.W = 270;
             t.Cols = 1;
             grid = true;
             codes = {"ABC00001"};
         },
         0,
         {R::QuietZoneNarrow, R::RunsPastLabel},
         TSeverity::Failure},
        {"a copy's text into the next copy's bars",
         [](TTxm& t, TPageMetrics&, auto& codes, bool&) {
             t.Num = 2;
             t.H = 160;
             codes = {"ABC00001"};
         },
         1,
         {R::TextCrossesBars},
         TSeverity::Warning},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        TTxm txm = GoodSheet();
        TPageMetrics metrics;
        std::vector<std::string> codes = Codes(3);
        bool grid = false;
        row.Change(txm, metrics, codes, grid);
        const Composed c = ComposeAndCheck(txm, codes, grid, metrics);
        ASSERT_GT(c.Report.Pages.at(0).Symbols.size(), row.Symbol);
        const TSymbolReport& s = c.Report.Pages[0].Symbols[row.Symbol];
        EXPECT_EQ(ReasonsOf(s), row.Expected);
        EXPECT_EQ(s.Fails(), row.Worst == TSeverity::Failure);
        EXPECT_TRUE(s.Fails() || s.Warns());
    }
}

TEST(LayoutChecks, TheEncodersMessageComesWithTheRefusal) {
    TTxm txm = GoodSheet();
    txm.Type = bcCodeEAN13;
    const Composed c = ComposeAndCheck(txm, {"ABC"}, false);
    const TSymbolReport& s = c.Report.Pages[0].Symbols[0];
    EXPECT_FALSE(s.Drawn);
    ASSERT_EQ(s.Findings.size(), 1u);
    EXPECT_EQ(s.Findings[0].Reason, R::BarsNotDrawn);
    EXPECT_EQ(s.EncoderMessage, (TMessage{MessageKind::CodeNotNumeric, {"EAN-13"}}));
    // The text is still written, the bars are not.
    EXPECT_EQ(c.Printer.Pages[0].Marks.size(), 1u);
}

TEST(LayoutChecks, ABlockWhollyBelowThePageIsToldAsCut) {
    TTxm txm = GoodSheet();
    txm.Rows = 10;
    const Composed c = ComposeAndCheck(txm, Codes(30), false);
    const auto& symbols = c.Report.Pages[0].Symbols;
    ASSERT_EQ(symbols.size(), 30u);
    EXPECT_FALSE(symbols[29].Drawn);
    EXPECT_EQ(ReasonsOf(symbols[29]), std::set<R>{R::CutByPrintableArea});
}

// The checks look only at what is filed near a symbol; on a page of boxes
// short and tall, above and below the page's top, they must still find
// exactly the meetings that comparing every pair finds.
// The layout refuses a bar height below one dot before anything is drawn,
// so bars of no size reach the check only from a report made otherwise;
// they still fail it.
TEST(LayoutChecks, BarsOfNoSizeFail) {
    TReportedPage page;
    TSymbolReport s;
    s.Drawn = true;
    s.Type = bcCode128A;
    s.Module = 2;
    s.Bars = {100, 200, 246, 100};
    page.Symbols.push_back(s);
    CheckPage(page, TPageMetrics{});
    EXPECT_EQ(ReasonsOf(page.Symbols[0]), std::set<R>{R::NoBars});
    EXPECT_TRUE(page.Symbols[0].Fails());
}

TEST(LayoutChecks, OverlapsFoundNearAreThoseOfEveryPair) {
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::int64_t below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::int64_t>((seed >> 8) % static_cast<std::uint32_t>(below));
    };
    // Mostly short boxes, some across a few bands, a few taller than the
    // index files by band.
    const auto height = [&] {
        const std::int64_t kind = next(10);
        return kind < 6 ? 1 + next(200) : kind < 9 ? 200 + next(2000) : 17000 + next(20000);
    };
    TReportedPage page;
    for (std::int64_t i = 0; i < 300; ++i) {
        TSymbolReport s;
        s.ListLine = i + 1;
        s.Drawn = true;
        s.Type = bcCode128A;
        s.Module = 4;
        s.QuietLeft = static_cast<std::int32_t>(next(30));
        s.QuietRight = static_cast<std::int32_t>(next(30));
        const std::int64_t left = next(8000) - 1000;
        const std::int64_t top = next(30000) - 5000;
        s.Bars = {left, top, left + 1 + next(300), top + height()};
        page.Symbols.push_back(s);
        const std::int64_t textLeft = next(8000) - 1000;
        const std::int64_t textTop = next(30000) - 5000;
        page.Texts.push_back(
            {1000 + i, {textLeft, textTop, textLeft + 1 + next(300), textTop + height()}});
    }
    CheckPage(page, TPageMetrics{});

    int meetings = 0;
    for (const TSymbolReport& s : page.Symbols) {
        const TDotBox zone = s.WithQuietZones();
        bool symbol = false;
        for (const TSymbolReport& other : page.Symbols)
            symbol = symbol || (&other != &s && zone.Intersects(other.Bars));
        bool text = false;
        for (const TOwnedBox& t : page.Texts) text = text || zone.Intersects(t.Box);
        const std::set<R> reasons = ReasonsOf(s);
        EXPECT_EQ(reasons.contains(R::OverlapsSymbol), symbol) << s.ListLine;
        EXPECT_EQ(reasons.contains(R::OverlapsText), text) << s.ListLine;
        meetings += symbol + text;
    }
    // Neither none nor all: the page tells the index's faults apart.
    EXPECT_GT(meetings, 30);
    EXPECT_LT(meetings, 570);
}

}  // namespace

namespace {

// A4 at 600 dpi with half an inch of unprintable paper above and below
// (a Generic PostScript queue's margins), the page starting 0.25 in from
// the left: the blocks are placed on the paper, margins included.
TPageMetrics A4WithMargins() {
    TPageMetrics m;
    m.ResolutionX = m.ResolutionY = 600;
    m.PaperWidth = 4960;
    m.PaperHeight = 7016;
    m.PrintableLeft = 150;
    m.PrintableTop = 300;
    m.PageWidth = 4960 - 300;
    m.PageHeight = 7016 - 600;
    return m;
}

struct MarginCase {
    const char* Name;
    TBarcodeType Type;
    std::int32_t Height;  // bar height in dots
    std::int32_t Left;    // the block's left edge from the paper's, in dots
    std::int32_t Top;     // the block's top edge from the paper's
    std::set<R> Expected;
    bool Fails;
};

// One block of 1000 x 800 dots placed on the paper; the symbol stands 39
// dots or so below the block's top, centred across it.
TEST(LayoutChecks, WhatReachesThePaperIsJudged) {
    const std::vector<MarginCase> cases = {
        {"bars across the top margin, 14 mm of them printed",
         bcCode128B,
         400,
         1800,
         50,
         {R::CrossesMargin},
         false},
        {"bars across the top margin, 3.8 mm printed",
         bcCode128B,
         400,
         1800,
         -200,
         {R::CrossesMargin},
         true},
        {"bars across the bottom margin, the text wholly below it",
         bcCode128B,
         400,
         1800,
         6300,
         {R::CrossesMargin, R::TextPastPrintable},
         true},
        {"the text line partly in the bottom margin",
         bcCode128B,
         400,
         1800,
         6109,
         {R::TextPastPrintable},
         false},
        {"an EAN-13 whose printed part is below its standard's height",
         bcCodeEAN13,
         700,
         1800,
         -90,
         {R::CrossesMargin},
         true},
        {"a quiet zone in the white margin", bcCode128B, 400, 20, 2000, {}, false},
        {"a quiet zone past the paper's edge",
         bcCode128B,
         400,
         -140,
         2000,
         {R::QuietZonePastEdge, R::CrossesMargin},
         true},
        {"a QR Code across the top margin", bcCodeQR, 400, 1800, -50, {R::CrossesMargin}, true},
        {"PostNet across the top margin", bcCodePostNet, 80, 1800, -100, {R::CrossesMargin}, true},
    };
    for (const MarginCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const TPageMetrics metrics = A4WithMargins();
        TTxm txm;
        txm.Type = row.Type;
        txm.Module = 6;
        txm.Height = row.Height;
        txm.W = 1000;
        txm.H = 800;
        txm.W1 = row.Left - metrics.PrintableLeft;
        txm.H1 = row.Top - metrics.PrintableTop;
        txm.Rows = txm.Cols = 1;
        const std::string code = row.Type == bcCodeEAN13     ? "4006381333931"
                                 : row.Type == bcCodePostNet ? "12345"
                                                             : "BOX00001";
        const Composed c = ComposeAndCheck(txm, {code}, false, metrics);
        ASSERT_EQ(c.Report.Pages.at(0).Symbols.size(), 1u);
        const TSymbolReport& s = c.Report.Pages[0].Symbols[0];
        EXPECT_EQ(ReasonsOf(s), row.Expected);
        EXPECT_EQ(s.Fails(), row.Fails);
    }
}

// The counts of boxes met agree with comparing every pair, for boxes that
// touch without meeting, nest, repeat, are empty, and stand stacked.
TEST(BoxCounter, CountsWhatEveryPairWouldFind) {
    std::uint32_t seed = 99;
    const auto next = [&seed](std::int64_t below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::int64_t>((seed >> 8) % static_cast<std::uint32_t>(below));
    };
    std::vector<TDotBox> boxes;
    for (int i = 0; i < 400; ++i) {
        const std::int64_t left = next(60) * 10 - 100;
        const std::int64_t top = next(60) * 10 - 100;
        // Widths of -10 to 80 on a grid of 10: empty boxes, and many edges
        // that coincide.
        boxes.push_back({left, top, left + next(10) * 10 - 10, top + next(10) * 10 - 10});
    }
    // Many pairs are counted by sweeping, a page's few pair by pair.
    for (const std::size_t count : {std::size_t{300}, std::size_t{40}}) {
        const std::vector<TDotBox> some(boxes.begin(), boxes.begin() + count + 100);
        std::vector<TDotBox> questions(boxes.begin(), boxes.begin() + count);
        questions.push_back({-1000, -1000, 1000, 1000});
        questions.push_back({0, 0, 0, 0});
        const std::vector<std::int64_t> met = CountMeetings(some, questions);
        ASSERT_EQ(met.size(), questions.size());
        for (std::size_t i = 0; i < questions.size(); ++i) {
            std::int64_t pairs = 0;
            for (const TDotBox& b : some) pairs += questions[i].Intersects(b);
            EXPECT_EQ(met[i], pairs) << count << " " << i;
        }
        EXPECT_GT(met[count], static_cast<std::int64_t>(count) / 2);
        EXPECT_EQ(met[count + 1], 0);
    }
}

}  // namespace
