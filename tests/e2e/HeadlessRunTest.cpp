#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <sstream>

#include "app/HeadlessRun.h"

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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("CUPS_SERVER", "/nonexistent");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
