#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "layout/Compose.h"
#include "layout/Progress.h"
#include "output/page/Document.h"
#include "output/page/PageRecorder.h"
#include "output/page/UnsharedFont.h"
#include "output/pdf/PdfPageThread.h"
#include "output/pdf/PdfWriter.h"
#include "output/verify/CheckedPages.h"
#include "output/verify/SymbolVerifier.h"

namespace {

// Keeps only what it is told: the marks of every page, never the pages.
class CountingOutput : public PageOutput {
public:
    void StartDocument(const TPageMetrics& metrics) override {
        ++Starts;
        Metrics = metrics;
    }
    void setDocumentTitle(const QString& title) override { Title = title; }
    void AddPage(RecordedPage&& page) override {
        if (FailAtPage == static_cast<int>(MarksPerPage.size()) + 1)
            throw std::runtime_error("the output failed");
        MarksPerPage.push_back(page.Marks.size());
    }

    int Starts = 0;
    int FailAtPage = 0;
    TPageMetrics Metrics;
    QString Title;
    std::vector<std::size_t> MarksPerPage;
};

TEST(PageRecorder, HandsEachPageOnWhenItIsFinished) {
    CountingOutput output;
    PageRecorder recorder(output);
    const TPageMetrics metrics{2100, 2970, 254, 254};
    recorder.setPageMetrics(metrics);
    recorder.BeginDoc();
    recorder.setTitle("打印条形码");
    recorder.canvas().Rectangle(0, 0, 5, 5);
    EXPECT_TRUE(output.MarksPerPage.empty());
    EXPECT_EQ(recorder.PageCount(), 1);
    recorder.NewPage();
    EXPECT_EQ(output.MarksPerPage, std::vector<std::size_t>{1});
    recorder.canvas().Rectangle(0, 0, 5, 5);
    recorder.canvas().Rectangle(9, 9, 15, 15);
    recorder.EndDoc();
    EXPECT_EQ(output.MarksPerPage, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(recorder.PageCount(), 2);
    EXPECT_EQ(output.Starts, 1);
    EXPECT_EQ(output.Metrics, metrics);
    EXPECT_EQ(output.Title, QStringLiteral("打印条形码"));
    EXPECT_THROW(recorder.canvas(), std::logic_error);
}

std::vector<std::string> Codes(int count) {
    std::vector<std::string> codes;
    for (int i = 0; i < count; ++i) codes.push_back("TB" + std::to_string(100000 + i));
    return codes;
}

// A failing output stops composition with its own error, whether it fails on
// a page in the middle or on the last one, which is handed on as the
// document ends.
TEST(PageRecorder, AnOutputErrorStopsCompositionAndReachesTheCaller) {
    const TPageMetrics metrics{1000, 1500, 254, 254};
    const TTxm txm;
    const int onePage = 1;
    const int manyPages = 500;
    struct Case {
        int Codes;
        int FailAtPage;
    };
    for (const Case c : {Case{onePage, 1}, Case{manyPages, 2}}) {
        CountingOutput output;
        output.FailAtPage = c.FailAtPage;
        PageRecorder recorder(output);
        recorder.setPageMetrics(metrics);
        TBarcode barcode = NewPageBarcode();
        SilentProgress progress;
        const std::vector<std::string> codes = Codes(c.Codes);
        EXPECT_THROW(ComposePages(ComposeJob{txm, metrics, codes, {.ShowGrid = true}}, barcode,
                                  {recorder, progress}),
                     std::runtime_error)
            << c.Codes << " codes";
        EXPECT_EQ(output.MarksPerPage.size(), static_cast<std::size_t>(c.FailAtPage - 1));
    }
}

QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pages written as they are composed make the same file, byte for byte, as
// the document kept whole.
TEST(PdfWriter, PagesWrittenAsTheyComeMakeTheSameFileAsTheWholeDocument) {
    const TPageMetrics metrics{1000, 1500, 254, 254};
    const TTxm txm;
    const std::vector<std::string> codes = Codes(300);
    const QTemporaryDir dir;

    TDocument document;
    document.setPageMetrics(metrics);
    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    ASSERT_TRUE(ComposePages(ComposeJob{txm, metrics, codes, {.ShowGrid = true}}, barcode,
                             {document, progress}));
    ASSERT_GT(document.PageCount(), 2);
    const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
    WritePdf(document, whole);

    const QString streamed = dir.filePath(QStringLiteral("streamed.pdf"));
    PdfWriter writer(streamed);
    PageRecorder recorder(writer);
    recorder.setPageMetrics(metrics);
    TBarcode second = NewPageBarcode();
    ASSERT_TRUE(ComposePages(ComposeJob{txm, metrics, codes, {.ShowGrid = true}}, second,
                             {recorder, progress}));
    EXPECT_FALSE(QFile::exists(streamed)) << "the file is put in place only when finished";
    writer.Finish();

    const QByteArray expected = Contents(whole);
    EXPECT_GT(expected.size(), 1000);
    EXPECT_EQ(Contents(streamed), expected);
}

// The pages' texts are laid out on the PDF writer's own thread: each font
// it gets must be equal to the composer's and share nothing with it, not
// even what Qt resolved for it already.
TEST(PdfWriter, FontsForTheWritingThreadAreEqualButUnshared) {
    QFont plain;
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(23);
    bold.setBold(true);
    bold.setHintingPreference(QFont::PreferNoHinting);
    QFont hinted(QStringLiteral("WenQuanYi Micro Hei"));
    hinted.setHintingPreference(QFont::PreferFullHinting);
    for (const QFont& font : {plain, bold, hinted}) {
        SCOPED_TRACE(font.toString().toStdString());
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("TB000042"));
        const QFont copy = UnsharedFont(font);
        EXPECT_FALSE(copy.isCopyOf(font));
        EXPECT_EQ(copy, font);
        EXPECT_EQ(copy.hintingPreference(), font.hintingPreference());
        EXPECT_EQ(QFontInfo(copy).family(), QFontInfo(font).family());
    }
}

// A sheet of EAN-13 symbols that read, with one code on the second page that
// EAN-13 cannot draw. Every symbol is checked and the bad one told, whether
// or not it is read back; only with reading back are the failing page and
// all after it kept from the output.
TEST(CheckedPages, ChecksEveryPageAndHoldsBackFromTheFirstFailureWhenVerifying) {
    const TPageMetrics metrics{1000, 1500, 254, 254};
    TTxm txm;
    txm.Type = bcCodeEAN13;
    txm.W = 300;
    txm.W1 = 20;
    txm.W2 = 20;
    // Bars of GS1's least height for EAN-13: 69.24 modules.
    txm.H = 220;
    txm.H1 = 60;
    txm.H2 = 10;
    txm.Cols = 3;
    txm.Rows = 6;
    txm.Height = 140;
    txm.Module = 2;
    std::vector<std::string> codes(60, "4006381333931");
    codes[30] = "400638133393X";

    for (const bool verify : {false, true}) {
        CountingOutput output;
        TCompositionReport report;
        std::vector<TSymbolReport> told;
        CheckedPages checked(
            report, verify, [&](const TSymbolReport& symbol) { told.push_back(symbol); }, &output);
        PageRecorder recorder(checked);
        recorder.setPageMetrics(metrics);
        TBarcode barcode = NewPageBarcode();
        SilentProgress progress;
        ASSERT_TRUE(
            ComposePages(ComposeJob{txm, metrics, codes}, barcode, {recorder, progress, &report}));

        ASSERT_EQ(told.size(), 1u) << "verify " << verify;
        EXPECT_EQ(told[0].ListLine, 31);
        EXPECT_EQ(told[0].Page, 2);
        EXPECT_TRUE(told[0].Fails());
        EXPECT_EQ(checked.Count().Total, 60);
        EXPECT_EQ(checked.Count().Passed, 59);
        EXPECT_FALSE(checked.AllPassed());
        const std::size_t pages = report.Pages.size();
        ASSERT_EQ(pages, 4u);
        EXPECT_EQ(output.MarksPerPage.size(), verify ? 1u : pages) << "verify " << verify;
        // The checked pages are not kept.
        for (const TReportedPage& page : report.Pages) EXPECT_TRUE(page.Symbols.empty());
    }
}

// Pages are read back on other threads while the next ones are composed:
// what is told, in what order, what is counted and handed on must be what
// checking and reading each page in turn gives. QR Codes of growing length
// outgrow their blocks, so that some overlap and fail, and one text is too
// long for any QR Code: the encoder's error goes with its line.
TEST(CheckedPages, TellsWhatReadingEachPageInTurnTells) {
    const TPageMetrics metrics{1000, 1500, 254, 254};
    TTxm txm;
    txm.Type = bcCodeQR;
    txm.Module = 3;
    txm.W = 300;
    txm.H = 180;
    txm.W2 = 20;
    txm.H2 = 20;
    txm.Cols = 3;
    txm.Rows = 8;
    std::vector<std::string> codes;
    for (int i = 0; i < 300; ++i)
        codes.push_back("TB" + std::string(static_cast<std::size_t>(i % 9) * 9, 'X') +
                        std::to_string(i));
    codes[100] = std::string(8000, '7');

    // Each page in turn: its layout checks, then reading its symbols back.
    TDocument pages;
    pages.setPageMetrics(metrics);
    TCompositionReport serial;
    TBarcode serialBarcode = NewPageBarcode();
    SilentProgress progress;
    ASSERT_TRUE(
        ComposePages(ComposeJob{txm, metrics, codes}, serialBarcode, {pages, progress, &serial}));
    std::vector<TSymbolReport> expected;
    std::int64_t passed = 0;
    for (int i = 0; i < pages.FinishedPages(); ++i) {
        TReportedPage& page = serial.Pages[static_cast<std::size_t>(i)];
        CheckPage(page, serial.Metrics);
        VerifyPage(pages.Page(i), page);
        for (const TSymbolReport& symbol : page.Symbols) {
            if (!symbol.Fails()) ++passed;
            if (!symbol.Findings.empty()) expected.push_back(symbol);
        }
    }
    ASSERT_GT(expected.size(), 1u);
    ASSERT_LT(passed, 300);

    CountingOutput output;
    TCompositionReport report;
    std::vector<TSymbolReport> told;
    CheckedPages checked(
        report, true, [&](const TSymbolReport& symbol) { told.push_back(symbol); }, &output);
    PageRecorder recorder(checked);
    recorder.setPageMetrics(metrics);
    TBarcode barcode = NewPageBarcode();
    ASSERT_TRUE(
        ComposePages(ComposeJob{txm, metrics, codes}, barcode, {recorder, progress, &report}));

    ASSERT_EQ(told.size(), expected.size());
    for (std::size_t i = 0; i < told.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(told[i].ListLine, expected[i].ListLine);
        EXPECT_EQ(told[i].Page, expected[i].Page);
        EXPECT_EQ(told[i].Copy, expected[i].Copy);
        EXPECT_EQ(told[i].EncoderMessage, expected[i].EncoderMessage);
        EXPECT_EQ(told[i].Findings, expected[i].Findings);
    }
    EXPECT_EQ(checked.Count().Total, 300);
    EXPECT_EQ(checked.Count().Passed, passed);
    // Pages before the first that fails go on, none after it.
    const auto firstFailing =
        std::find_if(expected.begin(), expected.end(),
                     [](const TSymbolReport& symbol) { return symbol.Fails(); });
    ASSERT_NE(firstFailing, expected.end());
    EXPECT_EQ(static_cast<int>(output.MarksPerPage.size()), firstFailing->Page - 1);
}

}  // namespace
