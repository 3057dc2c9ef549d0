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
        ParseCommandLine({"list.txt", "/pdf", "out.pdf", "/home/me/sheet.TXM"});
    EXPECT_EQ(withLayout.PdfFile, "out.pdf");
    EXPECT_EQ(withLayout.LayoutFile, "/home/me/sheet.TXM");
    EXPECT_TRUE(RunsWithoutWindow(withLayout));
    const TCommandLine print = ParseCommandLine({"list.txt", "/pc", "sheet.TXM", "/verify"});
    EXPECT_EQ(print.Mode, RunMode::PrintAndExit);
    EXPECT_EQ(print.LayoutFile, "sheet.TXM");
    EXPECT_TRUE(print.VerifyFirst);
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
        {{"list.txt", "pdf"}, true, ExitUsage, "", "多余的参数：pdf"},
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

TEST(CommandLine, PaperAndDpiChooseThePageOfPdfAndVerify) {
    const TCommandLine pdf =
        ParseCommandLine({"list.txt", "/PAPER", " letter ", "/pdf", "out.pdf", "/Dpi", "300"});
    EXPECT_EQ(pdf.Paper, "Letter");
    EXPECT_EQ(pdf.Dpi, 300);
    EXPECT_EQ(pdf.PdfFile, "out.pdf");
    EXPECT_TRUE(pdf.LayoutFile.isEmpty());
    const TCommandLine verify = ParseCommandLine({"list.txt", "/verify", "a.Txm", "/paper", "a4"});
    EXPECT_EQ(verify.Paper, "A4");
    EXPECT_EQ(verify.Dpi, 0);
    EXPECT_EQ(verify.LayoutFile, "a.Txm");
    for (const char* dpi : {"72", "2400"})
        EXPECT_EQ(ParseCommandLine({"l", "/verify", "/dpi", dpi}).Answer, CommandLineAnswer::Run)
            << dpi;
}

TEST(CommandLine, SheetIsTakenAsGivenForEveryRunWithoutAWindow) {
    for (const char* mode : {"/pc", "/pdf", "/verify"}) {
        QStringList arguments = {"list.txt", mode};
        if (QString(mode) == u"/pdf") arguments.append("out.pdf");
        arguments.append({"/Sheet", " Avery 5160 ", "a.Txm"});
        const TCommandLine commandLine = ParseCommandLine(arguments);
        EXPECT_EQ(commandLine.Answer, CommandLineAnswer::Run) << mode;
        EXPECT_EQ(commandLine.Sheet, "Avery 5160") << mode;
        EXPECT_EQ(commandLine.LayoutFile, "a.Txm") << mode;
    }
}

// Every argument is understood, or the run is refused with what is wrong.
TEST(CommandLine, WhatIsNotUnderstoodIsAUsageError) {
    const struct {
        QStringList Arguments;
        const char* Problem;
    } cases[] = {
        {{"list.txt", "extra"}, "多余的参数：extra"},
        {{"list.txt", "/p", "extra"}, "多余的参数：extra"},
        {{"list.txt", "/pc", "a.Txm", "b.Txm"}, "多余的参数：b.Txm"},
        {{"list.txt", "/pdf", "o.pdf", "l.Txm", "/bogus"}, "未知的开关：/bogus"},
        {{"list.txt", "/pdf", "o.pdf", "l.Txm", "x"}, "多余的参数：x"},
        {{"list.txt", "/pdf", "o.pdf", "/verify", "/verify"}, "开关 /verify 不能用在这里"},
        {{"list.txt", "/verify", "l.Txm", "/verify"}, "开关 /verify 不能用在这里"},
        {{"list.txt", "/verify", "/pc"}, "开关 /pc 不能用在这里"},
        {{"list.txt", "/pc", "-x"}, "未知的开关：-x"},
        {{"--help", "extra"}, "多余的参数：extra"},
        {{"--version", "/pc"}, "多余的参数：/pc"},
        {{"list.txt", "/pc", "/start"}, "/start 之后缺少它的值"},
        {{"list.txt", "/pc", "/start", "0"}, "/start 之后应为从 1 起的整数，而不是“0”"},
        {{"list.txt", "/pc", "/start", "1.5"}, "/start 之后应为从 1 起的整数"},
        {{"list.txt", "/pc", "/start", "2", "/start", "3"}, "/start 只能给一次"},
        {{"list.txt", "/start", "2"}, "/start 只用于 /pc、/pdf 和 /verify"},
        {{"list.txt", "/p", "/start", "2"}, "/start 只用于 /pc、/pdf 和 /verify"},
        {{"list.txt", "/pc", "/calibrated"}, "/calibrated 只用于 /pdf"},
        {{"list.txt", "/pc", "/paper", "A4"}, "/paper 只用于 /pdf 和 /verify"},
        {{"list.txt", "/pc", "/dpi", "600"}, "/dpi 只用于 /pdf 和 /verify"},
        {{"list.txt", "/pdf", "o.pdf", "/paper", "B5"}, "未知的纸张“B5”；可用的纸张：A4, Letter"},
        {{"list.txt", "/pdf", "o.pdf", "/paper"}, "/paper 之后缺少它的值"},
        {{"list.txt", "/pdf", "o.pdf", "/dpi", "71"}, "/dpi 之后应为 72 到 2400 之间的整数"},
        {{"list.txt", "/pdf", "o.pdf", "/dpi", "2401"}, "/dpi 之后应为 72 到 2400 之间的整数"},
        {{"list.txt", "/pdf", "o.pdf", "/dpi", "x"}, "/dpi 之后应为 72 到 2400 之间的整数"},
        {{"list.txt", "/p", "/sheet", "L7160"}, "/sheet 只用于 /pc、/pdf 和 /verify"},
        {{"list.txt", "/sheet", "L7160"}, "/sheet 只用于 /pc、/pdf 和 /verify"},
        {{"list.txt", "/pc", "/sheet"}, "/sheet 之后缺少它的值"},
        {{"list.txt", "/pc", "/sheet", " "}, "/sheet 之后缺少标签纸的型号"},
        {{"list.txt", "/verify", "/sheet", "a", "/SHEET", "b"}, "/sheet 只能给一次"},
    };
    for (const auto& c : cases) {
        const std::string shown = c.Arguments.join(' ').toStdString();
        const TCommandLine commandLine = ParseCommandLine(c.Arguments);
        EXPECT_EQ(commandLine.Answer, CommandLineAnswer::UsageError) << shown;
        EXPECT_TRUE(commandLine.Problem.startsWith(QString::fromUtf8(c.Problem)))
            << shown << ": " << commandLine.Problem.toStdString();
    }
}

TEST(CommandLine, TheUsageShowsEveryModeWithAnExampleAndEveryExitStatus) {
    const QString usage = UsageText();
    for (const char* example : {"tarrowby codes.txt\n", "tarrowby codes.txt /p\n",
                                "tarrowby codes.txt /pc\n", "tarrowby codes.txt /pdf codes.pdf",
                                "/paper A4 /dpi 600", "/pc labels.Txm", "--help", "--version"})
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
