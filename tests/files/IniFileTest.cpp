#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TempFolder.h"
#include "files/FileError.h"
#include "files/IniFile.h"

namespace {

class IniFileTest : public testing::Test {
protected:
    std::string Write(const std::string& bytes) {
        const std::string fileName = folder.File("test.ini");
        WriteBytes(fileName, bytes);
        return fileName;
    }

    TempFolder folder;
};

TEST_F(IniFileTest, ReadsWithTheProfileConventions) {
    const IniFile ini(
        Write("Orphan=outside any section\r\n"
              "[Txm]\r\n"
              "; Height=1 is a comment\r\n"
              "  height = 75  \r\n"
              "Height=99\r\n"
              "Quoted=\"  padded  \"\r\n"
              "HalfQuoted=\"open\r\n"
              "Empty=\r\n"
              "Hex=$20\r\n"
              "Bad=12abc\r\n"
              "Blank=   \r\n"
              "[ textfont ]\n"
              "Name=宋体\r"
              "[TXM]\r\n"
              "Later=second section of the same name\r\n"));

    struct Case {
        const char* section;
        const char* key;
        std::string text;
    };
    const Case texts[] = {
        {"Txm", "Orphan", "<default>"},
        {"Txm", "HEIGHT", "75"},
        {"Txm", "Quoted", "  padded  "},
        {"Txm", "HalfQuoted", "\"open"},
        {"Txm", "Empty", ""},
        {"Txm", "Missing", "<default>"},
        {"TextFont", "Name", "宋体"},
        {"Txm", "Later", "<default>"},
        {"Nowhere", "Height", "<default>"},
    };
    for (const Case& c : texts) {
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.text)
            << c.section << "/" << c.key;
    }

    EXPECT_EQ(ini.ReadInteger("Txm", "Height", -1), 75);
    EXPECT_EQ(ini.ReadInteger("Txm", "Hex", -1), 32);
    for (const char* key : {"Bad", "Empty", "Blank", "Quoted", "Missing"}) {
        EXPECT_EQ(ini.ReadInteger("Txm", key, -1), -1) << key;
    }
}

TEST_F(IniFileTest, AWriteChangesOneValueAndKeepsEveryOtherByte) {
    const std::string fileName = Write(
        "; kept comment\r\n"
        "[Txm]\r\n"
        "W = 100\r\n"
        "Foreign=yes\r\n"
        "\r\n"
        "[Other]\r\n"
        "W=7\r\n");
    IniFile ini(fileName);
    ini.WriteInteger("TXM", "w", -5);
    ini.WriteString("Txm", "NewKey", "value");
    ini.WriteString("Added", "Key", "x");
    EXPECT_EQ(ReadBytes(fileName),
              "; kept comment\r\n"
              "[Txm]\r\n"
              "W =-5\r\n"
              "Foreign=yes\r\n"
              "NewKey=value\r\n"
              "\r\n"
              "[Other]\r\n"
              "W=7\r\n"
              "[Added]\r\n"
              "Key=x\r\n");
}

TEST_F(IniFileTest, KeepsTheFileLineBreaksAndEndsAnUnfinishedLastLine) {
    const std::string fileName = Write("[A]\nX=1");
    IniFile ini(fileName);
    ini.WriteString("A", "Y", "2");
    EXPECT_EQ(ReadBytes(fileName), "[A]\nX=1\nY=2\n");
}

// A very long line amid short ones, with both kinds of line break and an
// unfinished last line: each line reads and writes back as it was.
TEST_F(IniFileTest, ALongLineAmidShortOnesKeepsItsNeighbours) {
    const std::string value(5000, '7');
    const std::string fileName =
        Write("\xEF\xBB\xBF[Txm]\r\nLeftChar=" + value + "\r\nW=1\n\n[B]\nX=2");
    IniFile ini(fileName);
    EXPECT_EQ(ini.ReadString("Txm", "LeftChar", ""), value);
    EXPECT_EQ(ini.ReadInteger("Txm", "W", 0), 1);
    ini.WriteInteger("B", "X", 3);
    EXPECT_EQ(ReadBytes(fileName),
              "\xEF\xBB\xBF[Txm]\r\nLeftChar=" + value + "\r\nW=1\n\n[B]\nX=3");
}

TEST_F(IniFileTest, TheFirstWriteCreatesTheFile) {
    const std::string fileName = folder.File("new.ini");
    IniFile ini(fileName);
    ini.WriteString("S", "K", "v");
    ini.WriteInteger("S", "N", 3);
    EXPECT_EQ(ReadBytes(fileName), "[S]\r\nK=v\r\nN=3\r\n");
    EXPECT_EQ(FolderListing(folder.Path()), "new.ini;");
}

TEST_F(IniFileTest, ValuesThatReadingWouldChangeSurviveARoundTrip) {
    const std::string fileName = folder.File("values.ini");
    const std::string values[] = {" leading", "trailing\t", "  both  ", "\"quoted\"",
                                  "\"",       "a=b;c",      "条码 ",    ""};
    {
        IniFile ini(fileName);
        for (std::size_t i = 0; i < std::size(values); ++i) {
            ini.WriteString("S", "K" + std::to_string(i), values[i]);
        }
    }
    const IniFile reread(fileName);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(reread.ReadString("S", "K" + std::to_string(i), "<absent>"), values[i]);
    }
}

TEST_F(IniFileTest, AFileFromAChineseWindowsProgramIsReadAsGb18030AndWrittenAsUtf8) {
    // "Name=宋体" and "LeftChar=条码" in GB18030.
    const std::string fileName =
        Write("[TextFont]\r\nName=\xCB\xCE\xCC\xE5\r\n[Txm]\r\nLeftChar=\xCC\xF5\xC2\xEB\r\n");
    IniFile ini(fileName);
    EXPECT_EQ(ini.ReadString("TextFont", "Name", ""), "宋体");
    ini.WriteInteger("Txm", "W", 1);
    EXPECT_EQ(ReadBytes(fileName), "[TextFont]\r\nName=宋体\r\n[Txm]\r\nLeftChar=条码\r\nW=1\r\n");
}

TEST_F(IniFileTest, AValueWithALineBreakIsRefusedAndTheFileKept) {
    const std::string fileName = Write("[S]\r\nK=old\r\n");
    IniFile ini(fileName);
    for (const char* value : {"two\r\nlines", "a\nb", "c\r"}) {
        try {
            ini.WriteString("S", "K", value);
            ADD_FAILURE() << "no error";
        } catch (const EFileError& e) {
            EXPECT_EQ(e.what(), "Unable to write to " + fileName);
        }
    }
    EXPECT_EQ(ReadBytes(fileName), "[S]\r\nK=old\r\n");
    EXPECT_EQ(ini.ReadString("S", "K", ""), "old");
}

TEST_F(IniFileTest, AByteOrderMarkIsNotPartOfTheFirstSection) {
    const std::string fileName = Write("\xEF\xBB\xBF[Txm]\r\nW=5\r\n");
    IniFile ini(fileName);
    EXPECT_EQ(ini.ReadInteger("Txm", "W", 0), 5);
    ini.WriteInteger("Txm", "W", 6);
    EXPECT_EQ(ReadBytes(fileName), "\xEF\xBB\xBF[Txm]\r\nW=6\r\n");
}

TEST_F(IniFileTest, ATakenValueReadsAsReadStringWouldAndLeavesTheOtherKeys) {
    const std::string fileName = Write(
        "[Txm]\r\nLeftChar= \"  <<  \" \r\nRightChar = >> "
        "\r\nHeight=75\r\n[Other]\r\nLeftChar=x\r\n");
    const std::string before = ReadBytes(fileName);
    IniFile ini(fileName);
    EXPECT_EQ(ini.TakeString("txm", "leftchar", "<default>"), "  <<  ");
    EXPECT_EQ(ini.TakeString("Txm", "RightChar", "<default>"), ">>");
    EXPECT_EQ(ini.TakeString("Txm", "Missing", "<default>"), "<default>");
    // Taken once: the key is gone from what was read, nothing else is.
    EXPECT_EQ(ini.ReadString("Txm", "LeftChar", "<default>"), "<default>");
    EXPECT_EQ(ini.ReadInteger("Txm", "Height", -1), 75);
    EXPECT_EQ(ini.ReadString("Other", "LeftChar", "<default>"), "x");
    // A file missing what was taken must never replace the one on disk.
    EXPECT_THROW(ini.Save(), std::logic_error);
    EXPECT_THROW(ini.WriteString("Txm", "Height", "80"), std::logic_error);
    EXPECT_EQ(ReadBytes(fileName), before);
}

}  // namespace
