#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "output/pdf/PdfWriter.h"
#include "output/print/PageMetricsReader.h"
#include "output/print/Printing.h"

namespace {

// Five pages, page n holding n small squares.
void RecordFivePages(TDocument& recorder) {
    recorder.BeginDoc();
    for (int page = 1; page <= 5; ++page) {
        if (page > 1) recorder.NewPage();
        for (int square = 0; square < page; ++square)
            recorder.canvas().Rectangle(100 + 50 * square, 100, 140 + 50 * square, 140);
    }
    recorder.EndDoc();
}

// What poppler's pdfinfo says about a file.
QString PdfInfo(const QString& fileName) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {fileName});
    pdfinfo.waitForFinished();
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

int PdfPages(const QString& info) {
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

TEST(Printing, WithoutAPrinterTheNoPrinterPageIsUsed) {
    ASSERT_FALSE(PrinterInstalled());
    QPrinter printer(QPrinter::HighResolution);
    const TPrinterReading reading = ReadPageMetrics(printer);
    EXPECT_EQ(reading.Metrics, TPageMetrics{});
    EXPECT_EQ(reading.StatusText, QStringLiteral("当前无打印机，需要打印请安装打印机！"));
}

TEST(Printing, APdfFileHasThePagesAndThePageSizeOfTheMetrics) {
    QTemporaryDir dir;
    TDocument recorder;
    recorder.setPageMetrics(TPageMetrics{2100, 2970, 254, 254});  // A4 at 10 dots per mm
    recorder.setTitle("打印条形码");
    RecordFivePages(recorder);
    const QString fileName = dir.filePath(QStringLiteral("pages.pdf"));
    WritePdf(recorder, fileName);

    const QString info = PdfInfo(fileName);
    EXPECT_EQ(PdfPages(info), 5);
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts")) ||
                info.contains(QStringLiteral("595.276 x 841.89 pts")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("打印条形码"))) << info.toStdString();
}

TEST(Printing, NothingRecordedWritesNoFile) {
    QTemporaryDir dir;
    TDocument recorder;
    const QString fileName = dir.filePath(QStringLiteral("none.pdf"));
    WritePdf(recorder, fileName);
    EXPECT_FALSE(QFile::exists(fileName));
}

TEST(Printing, AnUnwritableFileIsReported) {
    TDocument recorder;
    RecordFivePages(recorder);
    EXPECT_THROW(WritePdf(recorder, QStringLiteral("/nonexistent/folder/pages.pdf")), EPrintError);
    recorder.setPageMetrics(TPageMetrics{1000, 1500, 0, 254});
    QTemporaryDir dir;
    EXPECT_THROW(WritePdf(recorder, dir.filePath(QStringLiteral("x.pdf"))), EPrintError);
}

TEST(Printing, APageRangePrintsExactlyThosePages) {
    QTemporaryDir dir;
    TDocument recorder;
    RecordFivePages(recorder);
    const struct {
        int From;
        int To;
        int Sheets;
    } ranges[] = {{2, 3, 2}, {1, 5, 5}, {0, 99, 5}, {5, 5, 1}};
    for (const auto& range : ranges) {
        const QString fileName =
            dir.filePath(QStringLiteral("range-%1-%2.pdf").arg(range.From).arg(range.To));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        PrintPageRange(recorder, printer, range.From, range.To);
        EXPECT_EQ(PdfPages(PdfInfo(fileName)), range.Sheets) << range.From << ".." << range.To;
    }
}

TEST(Printing, PrintAllWithoutPagesOpensNoJob) {
    QTemporaryDir dir;
    TDocument recorder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString fileName = dir.filePath(QStringLiteral("empty.pdf"));
    printer.setOutputFileName(fileName);
    PrintAll(recorder, printer);
    EXPECT_FALSE(QFile::exists(fileName));
}

TEST(Printing, PrintingWithoutAPrinterFails) {
    TDocument recorder;
    RecordFivePages(recorder);
    QPrinter printer(QPrinter::HighResolution);
    SelectDefaultPrinter(printer);
    EXPECT_THROW(PrintAll(recorder, printer), EPrintError);
}

}  // namespace
