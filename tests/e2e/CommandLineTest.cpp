#include <gtest/gtest.h>

#include "app/CommandLine.h"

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
        {{"list.txt", "/pcx"}, RunMode::Interactive, false, "list.txt"},
        {{"list.txt", "/ p"}, RunMode::Interactive, false, "list.txt"},
        {{"list.txt", "/Pdf", "out.pdf"}, RunMode::PrintAndExit, true, "list.txt"},
    };
    for (const ArgumentsCase& c : cases) {
        const TCommandLine commandLine = ParseCommandLine(c.Arguments);
        EXPECT_EQ(commandLine.Mode, c.Mode) << c.Arguments.join(' ').toStdString();
        EXPECT_EQ(commandLine.WritePdf, c.WritePdf) << c.Arguments.join(' ').toStdString();
        EXPECT_EQ(commandLine.ListArgument, QString::fromUtf8(c.ListArgument));
    }
}

TEST(CommandLine, PdfTakesTheOutputAndAnOptionalLayout) {
    const TCommandLine withLayout =
        ParseCommandLine({"list.txt", "/pdf", "out.pdf", "sheet.TXM", "ignored"});
    EXPECT_EQ(withLayout.PdfFile, "out.pdf");
    EXPECT_EQ(withLayout.LayoutFile, "sheet.TXM");
    EXPECT_TRUE(RunsWithoutWindow(withLayout));

    const TCommandLine bare = ParseCommandLine({"list.txt", "/pdf"});
    EXPECT_TRUE(bare.WritePdf);
    EXPECT_TRUE(bare.PdfFile.isEmpty());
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

}  // namespace
