#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/cli/RunPage.h"
#include "app/cli/StateFolder.h"

namespace {

// A printer's A4 page at 600 dpi with margins of 1/4 inch across and 1/2
// inch down: 150 and 300 dots. Its right and bottom margins are what its
// whole-dot page leaves, a little wider than asked; on another paper or
// resolution they stay that wide, so the page loses a dot rather than reach
// where the printer cannot print.
TPrinterReading PrinterA4() {
    TPrinterReading reading;
    reading.Metrics.ResolutionX = reading.Metrics.ResolutionY = 600;
    reading.Paper =
        PlaceOnDots(595.276, 841.89, 18, 36, 595.276 - 18, 841.89 - 36, reading.Metrics);
    return reading;
}

TEST(RunPage, ThePaperAndResolutionOfTheRunReplaceThePrintersPage) {
    const std::string a4Sheet = "A4 3×8 70×37 mm";
    const struct {
        const char* Case;
        TPrinterReading Printer;
        bool Installed;
        const char* Paper;
        int Dpi;
        std::string Sheet;
        TPageMetrics Metrics;  // width, height, resolutions, printable left, top
        double PaperWidth;
    } cases[] = {
        {"no printer, nothing named: the 100 x 150 mm page",
         {},
         false,
         "",
         0,
         "",
         {1000, 1500, 254, 254, 0, 0},
         283.46},
        {"no printer, a sheet: its paper at 600 dpi",
         {},
         false,
         "",
         0,
         a4Sheet,
         {4960, 7015, 600, 600, 0, 0},
         595.28},
        {"no printer, a resolution: the 100 x 150 mm page at it",
         {},
         false,
         "",
         300,
         "",
         {1181, 1771, 300, 300, 0, 0},
         283.46},
        {"no printer, a paper and a resolution",
         {},
         false,
         "Letter",
         300,
         a4Sheet,
         {2550, 3300, 300, 300, 0, 0},
         612},
        {"a printer, a sheet: the printer's page",
         PrinterA4(),
         true,
         "",
         0,
         a4Sheet,
         {4660, 6415, 600, 600, 150, 300},
         595.28},
        {"a printer, a paper: the printer's margins on it",
         PrinterA4(),
         true,
         "Letter",
         0,
         "",
         {4799, 5999, 600, 600, 150, 300},
         612},
        {"a printer, a resolution: its page at it",
         PrinterA4(),
         true,
         "",
         300,
         "",
         {2330, 3207, 300, 300, 75, 150},
         595.28},
    };
    for (const auto& c : cases) {
        const TPrinterReading page = RunPage(c.Printer, c.Installed, QString::fromUtf8(c.Paper),
                                             c.Dpi, FindLabelSheet(c.Sheet));
        // The paper in dots follows from the paper in points, checked below.
        TPageMetrics metrics = page.Metrics;
        metrics.PaperWidth = metrics.PaperHeight = 0;
        EXPECT_EQ(metrics, c.Metrics)
            << c.Case << ": " << metrics.PageWidth << " x " << metrics.PageHeight;
        EXPECT_NEAR(page.Paper.PaperWidth, c.PaperWidth, 0.01) << c.Case;
        EXPECT_EQ(page.Paper.OffsetX, c.Metrics.PrintableLeft) << c.Case;
        EXPECT_EQ(page.Paper.OffsetY, c.Metrics.PrintableTop) << c.Case;
    }
}

// "/sheet" brings its paper also to a run with a printer, whose margins stay;
// "/paper" still has the last word.
TEST(RunPage, TheRunsSheetBringsItsPaperUnlessAPaperIsNamed) {
    const TLabelSheet* letterSheet = FindLabelSheet("Letter 3×10 2⅝×1 in");
    ASSERT_NE(letterSheet, nullptr);
    const TPrinterReading onSheet = RunPage(PrinterA4(), true, QString(), 0, letterSheet, true);
    EXPECT_NEAR(onSheet.Paper.PaperWidth, 612, 0.01);
    EXPECT_EQ(onSheet.Metrics.PageWidth, 4799);
    EXPECT_EQ(onSheet.Metrics.PrintableLeft, 150);
    const TPrinterReading named =
        RunPage(PrinterA4(), true, QStringLiteral("A4"), 0, letterSheet, true);
    EXPECT_NEAR(named.Paper.PaperWidth, 595.28, 0.01);
}

TEST(StateFolder, BesideTheProgramOnlyInItsBuildFolderOrWhenPortable) {
    const QTemporaryDir dir;
    const QString build = dir.filePath(QStringLiteral("build"));
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString portable = dir.filePath(QStringLiteral("portable"));
    for (const QString& folder : {build, bin, portable}) QDir().mkpath(folder);
    QFile(portable + QStringLiteral("/tarrowby.portable")).open(QIODevice::WriteOnly);
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    const QString config = dir.filePath(QStringLiteral("config/tarrowby/"));

    EXPECT_EQ(StateFolder(build, build), build + u'/');
    EXPECT_EQ(StateFolder(build + u'/', build), build + u'/');
    EXPECT_EQ(StateFolder(portable, build), portable + u'/');
    // Writable (the test may well run as root) and still not the place.
    EXPECT_EQ(StateFolder(bin, build), config);
    EXPECT_EQ(StateFolder(bin, QString()), config);
}

}  // namespace
