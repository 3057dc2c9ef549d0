#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/HeadlessRun.h"
#include "layout/ChosenSheet.h"

// The headless runs need no widgets: this suite has a GUI application only
// and does not link the window's library, so a widget made on the way would
// stop it.
namespace {

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

TEST(HeadlessRun, WritesAPdfWithAGuiApplicationOnly) {
    ASSERT_EQ(QCoreApplication::instance()->metaObject()->className(),
              std::string("QGuiApplication"));
    const QTemporaryDir dir;
    // Blocks roomy enough that the layout checks have nothing to say.
    WriteFile(dir, QStringLiteral("APP.INI"),
              "[Txm]\r\nType=5\r\nW=300\r\nW1=20\r\nW2=20\r\nH=150\r\nH1=60\r\nH2=30\r\n"
              "Cols=3\r\nRows=8\r\nHeight=70\r\nModule=2\r\n");
    const QString list = WriteFile(dir, QStringLiteral("list.txt"), "A1\r\nA2\r\nA3\r\n");
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    TCommandLine commandLine = ParseCommandLine({list, QStringLiteral("/pdf"), pdf});
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(RunHeadless(commandLine, dir.path() + u'/', output, errors), ExitDone)
        << errors.str();
    EXPECT_EQ(errors.str(), "");
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
}

TEST(HeadlessRun, AnEmptyListWritesNothingAndSaysSo) {
    const QTemporaryDir dir;
    const QString list = WriteFile(dir, QStringLiteral("list.txt"), "");
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(RunHeadless(ParseCommandLine({list, QStringLiteral("/pdf"), pdf}), dir.path() + u'/',
                          output, errors),
              ExitNothingToPrint);
    EXPECT_EQ(errors.str(), "条形码列表是空的，没有可打印的页面.\n");
    EXPECT_FALSE(QFile::exists(pdf));
}

// On this sheet every symbol's bars are 5 mm tall, short of Code 128's
// quarter inch, so every symbol gets a report line. The report is written in blocks: every line
// must still come whole and in order, before the count that ends it.
TEST(HeadlessRun, EveryReportLineComesInOrderBeforeTheCount) {
    const QTemporaryDir dir;
    WriteFile(dir, QStringLiteral("APP.INI"),
              "[Txm]\r\nType=5\r\nRows=8\r\nCols=3\r\nW=290\r\nH=155\r\nW2=20\r\nH2=20\r\n"
              "Height=50\r\nModule=2\r\n");
    // Codes that look like placeholders are reported as they are.
    QByteArray codes = "TB%1AAAA\r\nTB%3BBBB\r\n";
    const int count = 1000;
    const auto code = [](int i) { return "TB" + QByteArray::number(i).rightJustified(6, '0'); };
    for (int i = 3; i <= count; ++i) codes += code(i) + "\r\n";
    const QString list = WriteFile(dir, QStringLiteral("list.txt"), codes);
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(RunHeadless(ParseCommandLine({list, QStringLiteral("/verify")}), dir.path() + u'/',
                          output, errors),
              ExitDone)
        << errors.str();
    EXPECT_EQ(errors.str(), "");

    std::istringstream report(output.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(report, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), count + 1u) << output.str();
    const std::string warning = "\t警告：条高低于该码制标准的最小条高";
    EXPECT_EQ(lines[0], "1\tTB%1AAAA\t1\t1\t1" + warning);
    EXPECT_EQ(lines[1], "2\tTB%3BBBB\t1\t1\t2" + warning);
    // The 1000th code is the 16th block of page 42: row 6, column 1.
    EXPECT_EQ(lines[999], "1000\tTB001000\t42\t6\t1" + warning);
    for (int i = 3; i <= count; ++i)
        ASSERT_EQ(lines[i - 1].rfind(std::to_string(i) + "\t" + code(i).toStdString() + "\t", 0),
                  0u)
            << lines[i - 1];
    EXPECT_EQ(lines.back(), "1000 个条形码中有 1000 个校验通过");
}

// The user's templates: part X1 of two brands, and Y2 of one, a sheet of two
// labels one above the other.
const char* const SheetsOfTheRun = R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Acme" part="X1" size="A4" description="one">
    <Label-rectangle id="0" width="90mm" height="60mm"><Layout nx="2" ny="4" x0="10mm" y0="10mm" dx="100mm" dy="70mm"/></Label-rectangle>
  </Template>
  <Template brand="Beta" part="X1" size="A4" description="two">
    <Label-rectangle id="0" width="90mm" height="60mm"><Layout nx="2" ny="4" x0="10mm" y0="10mm" dx="100mm" dy="70mm"/></Label-rectangle>
  </Template>
  <Template brand="Acme" part="Y2" size="A4" description="three">
    <Label-rectangle id="0" width="100mm" height="100mm"><Layout nx="1" ny="2" x0="10mm" y0="10mm" dx="100mm" dy="120mm"/></Label-rectangle>
  </Template>
</Glabels-templates>
)";

TEST(HeadlessRun, SheetTakesTheNamedSheetOrListsTheCandidates) {
    const QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("conf/libglabels/templates"));
    WriteFile(dir, QStringLiteral("conf/libglabels/templates/mine.template"), SheetsOfTheRun);
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("conf")).toUtf8());
    qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("none")).toUtf8());
    ReloadInstalledLabelDatabase();
    // Bars of 50 dots are short for Code 128: every symbol is reported with
    // its page, row and column.
    WriteFile(dir, QStringLiteral("APP.INI"), "[Txm]\r\nType=5\r\nHeight=50\r\nModule=2\r\n");
    const QString list = WriteFile(dir, QStringLiteral("list.txt"), "A1\r\nA2\r\nA3\r\n");
    const auto run = [&](const char* name, std::string& output, std::string& errors) {
        std::ostringstream out;
        std::ostringstream err;
        const int status =
            RunHeadless(ParseCommandLine({list, QStringLiteral("/verify"), QStringLiteral("/sheet"),
                                          QString::fromUtf8(name)}),
                        dir.path() + u'/', out, err);
        output = out.str();
        errors = err.str();
        return status;
    };
    std::string output;
    std::string errors;
    EXPECT_EQ(run("x1", output, errors), ExitUsage);
    EXPECT_EQ(errors,
              "“x1”对应不止一种标签纸，请写明品牌和型号：\n"
              "  Acme X1　90 × 60 mm　每张 8 个\n"
              "  Beta X1　90 × 60 mm　每张 8 个\n");
    EXPECT_EQ(output, "");

    EXPECT_EQ(run("acme", output, errors), ExitUsage);
    EXPECT_EQ(errors.rfind("没有型号为“acme”的标签纸；相近的有：\n  Acme X1", 0), 0u) << errors;
    EXPECT_EQ(run("Z9", output, errors), ExitUsage);
    EXPECT_EQ(errors, "没有型号为“Z9”的标签纸\n");

    // Two labels a sheet: the third code goes to the second page.
    EXPECT_EQ(run("ACME Y2", output, errors), ExitDone) << errors;
    std::istringstream report(output);
    std::vector<std::string> places;
    for (std::string line; std::getline(report, line);)
        if (line.find('\t') != std::string::npos) places.push_back(line);
    // List line, code, page, row, column, then the warning.
    const std::string expected[] = {"1\tA1\t1\t1\t1\t", "2\tA2\t1\t2\t1\t", "3\tA3\t2\t1\t1\t"};
    ASSERT_EQ(places.size(), 3u) << output;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(places[i].rfind(expected[i], 0), 0u) << places[i];

    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_DIRS");
    ReloadInstalledLabelDatabase();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CUPS_SERVER", "/nonexistent");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
