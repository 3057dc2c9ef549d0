#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "layout/Compose.h"
#include "layout/Progress.h"
#include "output/page/Document.h"
#include "output/pdf/PdfWriter.h"

namespace {

std::vector<std::string> Codes(int count, const std::string& suffix = {}) {
    std::vector<std::string> codes;
    for (int i = 0; i < count; ++i) codes.push_back("TB" + std::to_string(100000 + i) + suffix);
    return codes;
}

QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages of one composition composed again one at a time, in whatever
// order they are asked for, are the pages composed in one go: mark for mark,
// and in the PDF file written from them, byte for byte.
TEST(DocumentOnDemand, PagesComposedOneAtATimeAreThePagesComposedInOneGo) {
    const TPageMetrics metrics{1000, 1500, 254, 254};
    TTxm code128;
    code128.Type = bcCode128B;
    code128.LeftChar = "<";
    code128.RightChar = "> 尾";
    code128.Num = 2;
    const struct {
        const char* name;
        TTxm txm;
        std::vector<std::string> list;
        TComposeOptions options;
    } cases[] = {
        {"the window's default layout", TTxm{}, Codes(300), {}},
        {"Code 128, decorated, started late, copies per line",
         code128,
         Codes(200, "\t3"),
         {.StartPosition = 5, .PerLineQuantity = true}},
    };
    const QTemporaryDir dir;
    for (const auto& [name, txm, list, options] : cases) {
        SCOPED_TRACE(name);
        TDocument whole;
        whole.setPageMetrics(metrics);
        TBarcode barcode = NewPageBarcode();
        SilentProgress progress;
        TComposeOptions gridded = options;
        gridded.ShowGrid = true;
        ASSERT_TRUE(
            ComposePages(ComposeJob{txm, metrics, list, gridded}, barcode, {whole, progress}));
        ASSERT_GT(whole.PageCount(), 3);

        const TPagePlan plan(txm, metrics, list, gridded);
        auto onDemandBarcode = std::make_shared<TBarcode>(NewPageBarcode());
        TDocument onDemand;
        onDemand.setPageMetrics(metrics);
        onDemand.ComposeOnDemand(plan.PageCount(), [&](int index, VirtualPrinter& printer) {
            ComposePage(plan, index + 1, *onDemandBarcode, printer);
        });
        ASSERT_EQ(onDemand.PageCount(), whole.PageCount());
        ASSERT_EQ(onDemand.FinishedPages(), whole.FinishedPages());
        EXPECT_EQ(onDemand.Title(), whole.Title());

        for (int page = whole.PageCount() - 1; page >= 0; --page) {
            SCOPED_TRACE(page);
            const std::vector<PageMark>& expected = whole.Page(page).Marks;
            const std::vector<PageMark>& marks = onDemand.Page(page).Marks;
            ASSERT_EQ(marks.size(), expected.size());
            for (std::size_t k = 0; k < marks.size(); ++k) {
                ASSERT_EQ(marks[k].index(), expected[k].index()) << "mark " << k;
                if (const auto* text = std::get_if<TextMark>(&marks[k])) {
                    const auto& other = std::get<TextMark>(expected[k]);
                    EXPECT_EQ(text->Text, other.Text);
                    EXPECT_EQ(text->Font, other.Font);
                    EXPECT_EQ(std::tie(text->X, text->Y, text->Width, text->Height, text->TextX),
                              std::tie(other.X, other.Y, other.Width, other.Height, other.TextX));
                }
            }
        }

        const QString eager = dir.filePath(QStringLiteral("whole.pdf"));
        const QString lazy = dir.filePath(QStringLiteral("on-demand.pdf"));
        WritePdf(whole, eager);
        WritePdf(onDemand, lazy);
        const QByteArray expected = Contents(eager);
        EXPECT_GT(expected.size(), 1000);
        EXPECT_EQ(Contents(lazy), expected);
    }
}

// A page is composed when it is asked for and kept for a few more pages; a
// composition that fails at once leaves the document as it was.
TEST(DocumentOnDemand, ComposesOnlyThePagesAskedForAndKeepsAFew) {
    const TPageMetrics metrics{1000, 1500, 254, 254};
    TDocument document;
    document.setPageMetrics(metrics);
    std::vector<int> composed;
    const auto composer = [&](int index, VirtualPrinter& printer) {
        composed.push_back(index);
        printer.BeginDoc();
        printer.setTitle("打印条形码");
        printer.canvas().Rectangle(0, 0, index + 1, index + 1);
        printer.EndDoc();
    };
    QSignalSpy changed(&document, &TDocument::Changed);
    document.ComposeOnDemand(1000, composer);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(document.PageCount(), 1000);
    EXPECT_EQ(composed, std::vector<int>{0});

    EXPECT_EQ(std::get<RectangleMark>(document.Page(999).Marks.at(0)).Right, 1000);
    document.Page(0);
    document.Page(999);
    EXPECT_EQ(composed, (std::vector<int>{0, 999}));
    for (int page = 1; page <= 10; ++page) document.Page(page);
    document.Page(999);
    EXPECT_EQ(composed.size(), 13u);
    EXPECT_EQ(composed.back(), 999);
    EXPECT_THROW(document.Page(1000), std::out_of_range);
    EXPECT_THROW(document.Page(-1), std::out_of_range);

    EXPECT_THROW(document.ComposeOnDemand(
                     5, [](int, VirtualPrinter&) { throw std::runtime_error("no page"); }),
                 std::runtime_error);
    EXPECT_EQ(document.PageCount(), 1000);
    EXPECT_EQ(changed.count(), 1);
    composed.clear();
    document.Page(500);
    EXPECT_EQ(composed, std::vector<int>{500});

    // Composing into the document keeps every page again.
    document.BeginDoc();
    document.canvas().Rectangle(0, 0, 5, 5);
    document.EndDoc();
    EXPECT_EQ(document.PageCount(), 1);
    EXPECT_EQ(std::get<RectangleMark>(document.Page(0).Marks.at(0)).Right, 5);
    EXPECT_EQ(composed, std::vector<int>{500});
}

}  // namespace
