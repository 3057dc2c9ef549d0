#include <gtest/gtest.h>

#include <set>

#include "barcode/Elements.h"
#include "layout/Compose.h"
#include "layout/LayoutChecks.h"
#include "output/page/Document.h"
#include "output/verify/SymbolVerifier.h"

// Pages composed as the program composes them, at 600 dpi, verified from
// the dots their replay marks.

namespace {

const TPageMetrics Page600{3000, 3000, 600, 600};

struct Verified {
    TDocument Pages;
    TCompositionReport Report;
};

// One column of tall, wide blocks: every symbol stands alone.
TTxm RoomyLayout(TBarcodeType type) {
    TTxm txm;
    txm.Type = type;
    txm.Module = 5;
    txm.Height = 200;
    txm.W = 2600;
    txm.W1 = 200;
    txm.H = 400;
    txm.H1 = 100;
    txm.H2 = 0;
    txm.Cols = 1;
    txm.Rows = 6;
    txm.FontSize = 10;
    return txm;
}

void ComposeAndVerify(Verified& v, const TTxm& txm, const std::vector<std::string>& codes,
                      bool grid = false) {
    v.Pages.setPageMetrics(Page600);
    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    ASSERT_TRUE(ComposePages(ComposeJob{txm, Page600, codes, {.ShowGrid = grid}}, barcode,
                             {v.Pages, progress, &v.Report}));
    CheckLayout(v.Report);
    VerifyDocument(v.Pages, v.Report, progress);
}

std::set<TFindingReason> Failures(const TSymbolReport& s) {
    std::set<TFindingReason> reasons;
    for (const TFinding& f : s.Findings)
        if (f.Severity == TSeverity::Failure) reasons.insert(f.Reason);
    return reasons;
}

struct SymbologyCase {
    TBarcodeType Type;
    std::vector<std::string> Codes;
};

TEST(Verify, EverySymbologyReadsBackOnAGoodLayout) {
    const std::vector<SymbologyCase> cases = {
        {bcCode_2_5_interleaved, {"12345678", "654321"}},
        {bcCode_2_5_industrial, {"12345", "907"}},
        {bcCode_2_5_matrix, {"12345", "907"}},
        {bcCode39, {"ABC-123", "TARROWBY"}},
        {bcCode39Extended, {"abc+12", "Label 7"}},
        {bcCode128A, {"ABC00001", "LOT 42"}},
        {bcCode128B, {"abc00001", "Lot-42"}},
        {bcCode128C, {"12345678", "0099"}},
        {bcCode93, {"CODE 93", "ABC-1"}},
        {bcCode93Extended, {"code93x", "a+b"}},
        {bcCodeMSI, {"1234567", "80"}},
        {bcCodePostNet, {"12345", "555551237"}},
        {bcCodeCodabar, {"31415-926", "$12.50"}},
        {bcCodeEAN8, {"96385074", "4012345+12"}},
        {bcCodeEAN13, {"4006381333931", "978020137962+52495"}},
    };
    for (const SymbologyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        Verified v;
        ComposeAndVerify(v, RoomyLayout(c.Type), c.Codes);
        for (const TSymbolReport& s : v.Report.Pages.at(0).Symbols) {
            EXPECT_TRUE(s.Drawn) << s.Text;
            for (const TFinding& f : s.Findings)
                EXPECT_NE(f.Severity, TSeverity::Failure)
                    << s.Text << ": reason " << static_cast<int>(f.Reason) << " " << f.Detail;
        }
    }
}

// The symbologies libzint encodes: linear ones also by the scan line, and
// each read back as its caption shows it (with the check digit computed).
TEST(Verify, EveryLibzintSymbologyReadsBackOnAGoodLayout) {
    const std::vector<SymbologyCase> cases = {
        {bcCodeQR, {"货架 A-01", "https://example.org/x?1"}},
        {bcCodeDataMatrix, {"DM-0001", "数据矩阵"}},
        {bcCodeGS1DataMatrix, {"(01)09501101530003(17)260101", "(10)AB-12(01)0950110153000"}},
        {bcCodePDF417, {"PDF417 label", "标签"}},
        {bcCodeAztec, {"AZTEC-1", "阿兹特克"}},
        {bcCodeUPCA, {"01234567890", "036000291452+12"}},
        {bcCodeUPCE, {"0123456", "04252614+12345"}},
        {bcCodeGS1_128, {"(01)09501101530003", "(10)ABC(21)1234(17)260100"}},
        {bcCodeITF14, {"1234567890123", "12345678901231"}},
        // Latin-1 through FNC4, read as the text it encodes.
        {bcCode128Auto, {"Abc123456789", "lot 42", "éàü", "Ærø 7"}},
    };
    for (const SymbologyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        Verified v;
        ComposeAndVerify(v, RoomyLayout(c.Type), c.Codes);
        ASSERT_EQ(v.Report.Pages.at(0).Symbols.size(), c.Codes.size());
        for (const TSymbolReport& s : v.Report.Pages.at(0).Symbols) {
            EXPECT_TRUE(s.Drawn) << s.Text << ": "
                                 << (s.EncoderMessage ? MessageText(*s.EncoderMessage) : "");
            for (const TFinding& f : s.Findings)
                EXPECT_NE(f.Severity, TSeverity::Failure)
                    << s.Text << ": reason " << static_cast<int>(f.Reason) << " " << f.Detail;
        }
    }
}

// ZXing gives a GS1 element string without its parentheses and with a
// separator after a field of variable length; that read is the caption's
// text, and another one is not.
TEST(Verify, AGs1SymbolIsComparedWithItsElementString) {
    Verified v;
    ComposeAndVerify(v, RoomyLayout(bcCodeGS1DataMatrix), {"(10)ABC(01)09501101530003"});
    TSymbolReport& s = v.Report.Pages.at(0).Symbols.at(0);
    EXPECT_EQ(Failures(s), std::set<TFindingReason>{});
    // The same page checked against a report that expects another text.
    s.Findings.clear();
    s.Text = "(10)ABD(01)09501101530003";
    VerifyPage(v.Pages.Page(0), v.Report.Pages.at(0));
    EXPECT_EQ(Failures(s), std::set<TFindingReason>{TFindingReason::DecodedOtherText});
}

TEST(Verify, AWrongEanCheckDigitIsRefusedBeforeItIsDrawn) {
    Verified v;
    ComposeAndVerify(v, RoomyLayout(bcCodeEAN13), {"4006381333932"});
    const TSymbolReport& s = v.Report.Pages[0].Symbols[0];
    EXPECT_FALSE(s.Drawn);
    EXPECT_EQ(Failures(s), std::set<TFindingReason>{TFindingReason::BarsNotDrawn});
    EXPECT_EQ(s.EncoderMessage, (TMessage{MessageKind::CodeWrongCheckDigit, {"EAN-13", "1", "2"}}));
}

TEST(Verify, CrowdedSymbolsDoNotRead) {
    TTxm txm;
    txm.Type = bcCode128A;
    txm.Module = 5;
    txm.Height = 200;
    txm.W = 300;
    txm.H = 300;
    Verified v;
    ComposeAndVerify(v, txm, {"ABC00001", "ABC00002", "ABC00003"});
    for (const TSymbolReport& s : v.Report.Pages[0].Symbols) {
        SCOPED_TRACE(s.Text);
        EXPECT_TRUE(Failures(s).contains(TFindingReason::OverlapsSymbol));
        EXPECT_TRUE(Failures(s).contains(TFindingReason::NotDecoded) ||
                    Failures(s).contains(TFindingReason::WidthsDiffer));
    }
}

// Ink that the layout does not know of (here a mark added to the recorded
// page) is found by the scan line, for symbologies ZXing reads and those it
// does not alike.
TEST(Verify, TheScanLineFindsABarThatIsNotInThePattern) {
    for (TBarcodeType type : {bcCode128B, bcCode_2_5_industrial, bcCodeMSI, bcCodePostNet}) {
        SCOPED_TRACE(static_cast<int>(type));
        Verified v;
        v.Pages.setPageMetrics(Page600);
        TBarcode barcode = NewPageBarcode();
        SilentProgress progress;
        const std::vector<std::string> list = {"1234"};
        ComposePages(ComposeJob{RoomyLayout(type), Page600, list}, barcode,
                     {v.Pages, progress, &v.Report});
        TSymbolReport& s = v.Report.Pages[0].Symbols[0];
        RecordedPage page = v.Pages.Page(0);
        // Fills the space after the first bar, the full height of the bars.
        const auto& run = std::get<SymbolMark>(page.Marks[0]).Run;
        const TElementCode first = DecodeElement(run.Pattern.at(0));
        ASSERT_NE(first.Kind, ekSpace);
        const int space = run.Left + run.Widths[first.WidthIndex];
        RectangleMark ink;
        ink.Left = space;
        ink.Right = space;
        ink.Top = run.Top;
        ink.Bottom = run.Top + run.Height;
        ink.Brush = clBlack;
        page.Marks.emplace_back(ink);
        VerifyPage(page, v.Report.Pages[0]);
        EXPECT_TRUE(Failures(s).contains(TFindingReason::WidthsDiffer));
    }
}

// Where the page holds no ink at a symbol's place, whatever the layout
// said, the symbol fails: a blank page is never a pass.
TEST(Verify, NoInkWhereASymbolWasPlacedFails) {
    for (TBarcodeType type : {bcCode128B, bcCodeMSI, bcCodeQR}) {
        SCOPED_TRACE(static_cast<int>(type));
        Verified v;
        v.Pages.setPageMetrics(Page600);
        TBarcode barcode = NewPageBarcode();
        SilentProgress progress;
        ComposePages(ComposeJob{RoomyLayout(type), Page600, {"1234"}}, barcode,
                     {v.Pages, progress, &v.Report});
        ASSERT_TRUE(v.Report.Pages.at(0).Symbols.at(0).Drawn);
        VerifyPage(RecordedPage{}, v.Report.Pages[0]);
        EXPECT_EQ(Failures(v.Report.Pages[0].Symbols[0]),
                  std::set<TFindingReason>{TFindingReason::NoInk});
    }
}

}  // namespace
