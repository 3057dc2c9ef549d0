#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/CommandLine.h"

namespace {

struct ArgumentsCase {
    QStringList Arguments;
    RunMode Mode;
    bool WritePdf;
    const char* ListArgument;
};

TEST(CommandLine, TheSecondArgumentChoosesTheRunMode) {
    const ArgumentsCase cases[] = {
        {{}, RunMode::Interactive, false, ""},
        {{"list.txt"}, RunMode::Interactive, false, "list.txt"},
        {{"list.txt", "/PC"}, RunMode::PrintAndExit, false, "list.txt"},
        {{"list.txt", " /p "}, RunMode::PrintThenShow, false, "list.txt"},
        {{"list.txt", "\t/Pc\n"}, RunMode::PrintAndExit, false, "list.txt"},
        {{"/pc"}, RunMode::Interactive, false, "/pc"},
        {{"-platform"}, RunMode::Interactive, false, "-platform"},
        {{"-platform", "/pdf", "out.pdf"}, RunMode::PrintAndExit, true, "-platform"},
        {{"list.txt", "pdf"}, RunMode::Interactive, false, "list.txt"},
        {{"list.txt", "/Pdf", "out.pdf"}, RunMode::PrintAndExit, true, "list.txt"},
    };
    for (const ArgumentsCase& c : cases) {
        const TCommandLine commandLine = ParseCommandLine(c.Arguments);
        const std::string shown = c.Arguments.join(' ').toStdString();
        EXPECT_EQ(commandLine.Answer, CommandLineAnswer::Run) << shown;
        EXPECT_EQ(commandLine.Mode, c.Mode) << shown;
        EXPECT_EQ(commandLine.WritePdf, c.WritePdf) << shown;
        EXPECT_EQ(commandLine.ListArgument, QString::fromUtf8(c.ListArgument));
    }
}

TEST(CommandLine, PdfTakesTheOutputAndAnOptionalLayout) {
    const TCommandLine withLayout =
        ParseCommandLine({"list.txt", "/pdf", "out.pdf", "sheet.TXM", "ignored"});
    EXPECT_EQ(withLayout.PdfFile, "out.pdf");
    EXPECT_EQ(withLayout.LayoutFile, "sheet.TXM");
    EXPECT_TRUE(RunsWithoutWindow(withLayout));
    EXPECT_FALSE(RunsWithoutWindow(ParseCommandLine({"list.txt", "/p"})));
}

TEST(CommandLine, VerifyStandsAloneOrAfterTheOtherArguments) {
    const TCommandLine alone = ParseCommandLine({"list.txt", "/Verify", "sheet.TXM"});
    EXPECT_TRUE(alone.VerifyOnly);
    EXPECT_EQ(alone.LayoutFile, "sheet.TXM");
    EXPECT_TRUE(RunsWithoutWindow(alone));

    const TCommandLine pdf = ParseCommandLine({"list.txt", "/pdf", "out.pdf", "/verify"});
    EXPECT_TRUE(pdf.VerifyFirst);
    EXPECT_EQ(pdf.PdfFile, "out.pdf");
    EXPECT_TRUE(pdf.LayoutFile.isEmpty());

    const TCommandLine pdfLayout =
        ParseCommandLine({"list.txt", "/pdf", "out.pdf", "sheet.TXM", " /VERIFY"});
    EXPECT_TRUE(pdfLayout.VerifyFirst);
    EXPECT_EQ(pdfLayout.LayoutFile, "sheet.TXM");

    EXPECT_TRUE(ParseCommandLine({"list.txt", "/pc", "/verify"}).VerifyFirst);
    EXPECT_FALSE(ParseCommandLine({"list.txt", "/pc"}).VerifyFirst);
    // "/verify" is an output file name here, not a switch.
    const TCommandLine named = ParseCommandLine({"list.txt", "/pdf", "/verify"});
    EXPECT_FALSE(named.VerifyFirst);
    EXPECT_EQ(named.PdfFile, "/verify");
}

TEST(CommandLine, StartTakesItsNumberFromAnywhereAfterTheList) {
    const TCommandLine pdf =
        ParseCommandLine({"list.txt", "/START", "5", "/pdf", "out.pdf", "sheet.TXM"});
    EXPECT_EQ(pdf.StartPosition, 5);
    EXPECT_TRUE(pdf.WritePdf);
    EXPECT_EQ(pdf.PdfFile, "out.pdf");
    EXPECT_EQ(pdf.LayoutFile, "sheet.TXM");

    const TCommandLine print = ParseCommandLine({"list.txt", "/pc", "/start", " 24 "});
    EXPECT_EQ(print.Mode, RunMode::PrintAndExit);
    EXPECT_EQ(print.StartPosition, 24);
    EXPECT_EQ(ParseCommandLine({"list.txt", "/pc"}).StartPosition, 1);
    for (const char* bad : {"0", "-2", "x", "1.5"})
        EXPECT_EQ(ParseCommandLine({"list.txt", "/pc", "/start", bad}).StartPosition, 0) << bad;
    EXPECT_EQ(ParseCommandLine({"list.txt", "/pc", "/start"}).StartPosition, 0);

    const TCommandLine calibrated =
        ParseCommandLine({"list.txt", "/pdf", "out.pdf", "/Calibrated", "/start", "2"});
    EXPECT_TRUE(calibrated.Calibrated);
    EXPECT_EQ(calibrated.PdfFile, "out.pdf");
    EXPECT_TRUE(calibrated.LayoutFile.isEmpty());
    EXPECT_EQ(calibrated.StartPosition, 2);
    EXPECT_FALSE(ParseCommandLine({"list.txt", "/pdf", "out.pdf"}).Calibrated);
}

struct AnswerCase {
    QStringList Arguments;
    bool HasDisplay;
    std::optional<int> Status;
    const char* Out;     // in standard output, or "" for nothing there
    const char* Errors;  // in standard error, or "" for nothing there
};

TEST(CommandLine, HelpVersionAndMistakesAreAnsweredBeforeRunning) {
    const std::string usage = UsageText().toStdString();
    const AnswerCase cases[] = {
        {{"--help"}, false, ExitDone, "/pdf", ""},
        {{"-h"}, true, ExitDone, "4  ", ""},
        {{"--version"}, false, ExitDone, "Tarrowby " TARROWBY_VERSION "\n", ""},
        {{"list.txt", "-pdf", "out.pdf"}, false, ExitUsage, "", "-pdf"},
        {{"list.txt", "--pdf", "out.pdf"}, false, ExitUsage, "", "--pdf"},
        {{"list.txt", "/pdf.", "out.pdf"}, false, ExitUsage, "", "/pdf."},
        {{"list.txt", "/verify"}, false, std::nullopt, "", ""},
        {{"list.txt", "--help"}, true, ExitUsage, "", "--help"},
        {{"list.txt", "/pdf"}, false, ExitUsage, "", "/pdf 之后缺少输出的 PDF 文件名"},
        {{"list.txt", "/pdf", ""}, false, ExitUsage, "", "PDF 文件名"},
        {{"list.txt"}, false, ExitError, "", "没有显示器"},
        {{"list.txt", "/p"}, false, ExitError, "", "没有显示器"},
        {{"list.txt", "/pc"}, false, std::nullopt, "", ""},
        {{"list.txt", "/pdf", "out.pdf"}, false, std::nullopt, "", ""},
        {{"list.txt", "pdf"}, true, std::nullopt, "", ""},
        {{}, true, std::nullopt, "", ""},
    };
    for (const AnswerCase& c : cases) {
        const std::string shown = c.Arguments.join(' ').toStdString();
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(AnswerBeforeRunning(ParseCommandLine(c.Arguments), c.HasDisplay, out, errors),
                  c.Status)
            << shown;
        const std::string expectedOut = c.Out;
        const std::string expectedErrors = c.Errors;
        if (expectedOut.empty()) {
            EXPECT_EQ(out.str(), "") << shown;
        } else {
            EXPECT_NE(out.str().find(expectedOut), std::string::npos) << shown << ": " << out.str();
        }
        if (expectedErrors.empty()) {
            EXPECT_EQ(errors.str(), "") << shown;
        } else {
            EXPECT_NE(errors.str().find(expectedErrors), std::string::npos) << shown;
        }
        // A usage error shows the usage after the problem.
        if (c.Status == ExitUsage) {
            EXPECT_NE(errors.str().find(usage), std::string::npos) << shown;
        }
    }
}

TEST(CommandLine, TheUsageShowsEveryModeWithAnExampleAndEveryExitStatus) {
    const QString usage = UsageText();
    for (const char* example :
         {"tarrowby codes.txt\n", "tarrowby codes.txt /p\n", "tarrowby codes.txt /pc\n",
          "tarrowby codes.txt /pdf codes.pdf", "--help", "--version"})
        EXPECT_TRUE(usage.contains(QString::fromUtf8(example))) << example;
    for (const char* status :
         {"0  完成", "1  出错", "2  命令行用法错误", "3  校验失败", "4  列表是空的"})
        EXPECT_TRUE(usage.contains(QString::fromUtf8(status))) << status;
}

TEST(CommandLine, ArgumentsAreReadAsTheSystemHandsThemOver) {
    char program[] = "tarrowby";
    char list[] = "-platform";
    char name[] = "列表.txt";
    char* argv[] = {program, list, name, nullptr};
    EXPECT_EQ(ReadOwnArguments(3, argv), (QStringList{"-platform", "列表.txt"}));
}

}  // namespace
