#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "files/FileError.h"
#include "files/LayoutFile.h"

namespace {

const char kDefaultLayoutFile[] =
    "[Txm]\r\nHeight=50\r\nModule=2\r\nW=100\r\nW1=50\r\nW2=20\r\nH=100\r\nH1=50\r\nH2=20\r\n"
    "Type=4\r\nTextJJ=2\r\nRows=0\r\nCols=0\r\nLeftChar=\r\nRightChar=\r\nShowChar=\r\nNum=1\r\n"
    "[TextFont]\r\nName=Arial\r\nSize=8\r\nBold=0\r\n";

void ExpectSameLayout(const TTxm& actual, const TTxm& expected) {
    EXPECT_EQ(actual.DataFile, expected.DataFile);
    EXPECT_EQ(actual.Height, expected.Height);
    EXPECT_EQ(actual.Module, expected.Module);
    EXPECT_EQ(actual.W, expected.W);
    EXPECT_EQ(actual.W1, expected.W1);
    EXPECT_EQ(actual.W2, expected.W2);
    EXPECT_EQ(actual.H, expected.H);
    EXPECT_EQ(actual.H1, expected.H1);
    EXPECT_EQ(actual.H2, expected.H2);
    EXPECT_EQ(actual.Type, expected.Type);
    EXPECT_EQ(actual.TextJJ, expected.TextJJ);
    EXPECT_EQ(actual.Rows, expected.Rows);
    EXPECT_EQ(actual.Cols, expected.Cols);
    EXPECT_EQ(actual.FontName, expected.FontName);
    EXPECT_EQ(actual.FontSize, expected.FontSize);
    EXPECT_EQ(actual.Bold, expected.Bold);
    EXPECT_EQ(actual.LeftChar, expected.LeftChar);
    EXPECT_EQ(actual.RightChar, expected.RightChar);
    EXPECT_EQ(actual.Num, expected.Num);
    EXPECT_EQ(actual.QRLevel, expected.QRLevel);
    EXPECT_EQ(actual.DMRectangular, expected.DMRectangular);
    EXPECT_EQ(actual.Sheet, expected.Sheet);
}

TTxm Unusual() {
    TTxm txm;
    txm.DataFile = "/lists/kept.txt";
    txm.Height = -7, txm.Module = 0, txm.W = 2147483647, txm.W1 = -2147483648, txm.W2 = 3;
    txm.H = 4, txm.H1 = 5, txm.H2 = 6, txm.Type = bcCode128C, txm.TextJJ = -1;
    txm.Rows = 7, txm.Cols = 8, txm.FontName = "文泉驿 微米黑", txm.FontSize = 12;
    txm.Bold = 1, txm.LeftChar = " <", txm.RightChar = "号 ", txm.Num = 3;
    txm.QRLevel = qrLevelH, txm.DMRectangular = true;
    return txm;
}

class LayoutFileTest : public testing::Test {
protected:
    TTxm Read(const std::string& bytes) {
        const std::string fileName = folder.File("layout.Txm");
        WriteBytes(fileName, bytes);
        TTxm txm = Unusual();
        ReadLayout(fileName, txm);
        return txm;
    }

    TempFolder folder;
};

TEST_F(LayoutFileTest, AMissingOrForeignFileGivesTheDefaultsAndKeepsTheListFile) {
    TTxm expected;
    expected.DataFile = Unusual().DataFile;

    TTxm fromMissing = Unusual();
    ReadLayout(folder.File("missing.Txm"), fromMissing);
    ExpectSameLayout(fromMissing, expected);

    ExpectSameLayout(Read("[Other]\r\nHeight=1\r\nanything at all\r\n"), expected);
    ExpectSameLayout(Read("[Txm]\r\nDataFile=/elsewhere.txt\r\n"), expected);
}

TEST_F(LayoutFileTest, AWrittenFileHoldsTheKeysInOrder) {
    const std::string fileName = folder.File("default.Txm");
    WriteLayout(fileName, TTxm{});
    EXPECT_EQ(ReadBytes(fileName), kDefaultLayoutFile);
}

TEST_F(LayoutFileTest, EveryFieldSurvivesARoundTrip) {
    const std::string fileName = folder.File("unusual.Txm");
    WriteLayout(fileName, Unusual());
    TTxm reread;
    ReadLayout(fileName, reread);
    TTxm expected = Unusual();
    expected.DataFile.clear();  // never stored in a layout file
    ExpectSameLayout(reread, expected);
}

TEST_F(LayoutFileTest, TheSheetKeyIsWrittenOnlyForASheet) {
    const std::string fileName = folder.File("old.Txm");
    const std::string old = "[Txm]\r\nW=826\r\n; by hand\r\n[TextFont]\r\nName=Arial\r\n";
    WriteBytes(fileName, old);
    TTxm txm;
    ReadLayout(fileName, txm);
    EXPECT_EQ(txm.Sheet, "");
    WriteLayout(fileName, txm);
    const std::string saved = ReadBytes(fileName);
    EXPECT_EQ(saved.find("Sheet"), std::string::npos) << saved;

    txm.Sheet = "A4 3×8 70×37 mm";
    WriteLayout(fileName, txm);
    EXPECT_NE(ReadBytes(fileName).find("Num=1\r\nSheet=A4 3×8 70×37 mm\r\n"), std::string::npos);
    TTxm reread;
    ReadLayout(fileName, reread);
    EXPECT_EQ(reread.Sheet, "A4 3×8 70×37 mm");

    // Back to custom lengths: the file forgets the sheet.
    txm.Sheet.clear();
    WriteLayout(fileName, txm);
    EXPECT_NE(ReadBytes(fileName).find("Sheet=\r\n"), std::string::npos);
    ReadLayout(fileName, reread);
    EXPECT_EQ(reread.Sheet, "");
}

TEST_F(LayoutFileTest, SheetPartAndResolutionAreKeptOnlyOnceUsed) {
    const std::string fileName = folder.File("old.Txm");
    WriteBytes(fileName, kDefaultLayoutFile);
    TTxm txm;
    ReadLayout(fileName, txm);
    EXPECT_EQ(std::tuple(txm.SheetBrand, txm.SheetPart, txm.Resolution), std::tuple("", "", 0));
    WriteLayout(fileName, txm);
    EXPECT_EQ(ReadBytes(fileName), kDefaultLayoutFile);

    txm.Sheet = "Avery L7160";
    txm.SheetBrand = "Avery";
    txm.SheetPart = "L7160";
    txm.Resolution = 600;
    WriteLayout(fileName, txm);
    EXPECT_NE(ReadBytes(fileName).find(
                  "Sheet=Avery L7160\r\nSheetBrand=Avery\r\nSheetPart=L7160\r\nResolution=600\r\n"),
              std::string::npos)
        << ReadBytes(fileName);
    TTxm reread;
    ReadLayout(fileName, reread);
    EXPECT_EQ(std::tuple(reread.SheetBrand, reread.SheetPart, reread.Resolution),
              std::tuple("Avery", "L7160", 600));

    // A resolution no printer has reads as none: the dots are kept as they are.
    for (const char* stored : {"0", "-300", "dpi"}) {
        const TTxm read = Read(std::string("[Txm]\r\nResolution=") + stored + "\r\n");
        EXPECT_EQ(read.Resolution, 0) << stored;
    }
}

TEST_F(LayoutFileTest, UnreadableIntegersGiveTheirDefaultsAndPresentTextsStay) {
    const TTxm txm = Read(
        "[Txm]\r\nHeight=abc\r\nModule=\r\nW=1.5\r\nW1=$10\r\nNum=-2\r\n"
        "[TextFont]\r\nName=\r\nSize= 11 \r\n");
    EXPECT_EQ(txm.Height, 50);
    EXPECT_EQ(txm.Module, 2);
    EXPECT_EQ(txm.W, 100);
    EXPECT_EQ(txm.W1, 16);
    EXPECT_EQ(txm.Num, -2);
    EXPECT_EQ(txm.FontName, "");
    EXPECT_EQ(txm.FontSize, 11);
}

TEST_F(LayoutFileTest, TypePassesThroughTheSymbologyMapping) {
    const std::pair<const char*, TBarcodeType> cases[] = {
        {"0", bcCode_2_5_interleaved},
        {"6", bcCode128B},
        {"7", bcCode128C},
        {"14", bcCodeEAN13},
        {"15", bcCodeQR},
        {"19", bcCodeAztec},
        {"24", bcCode128Auto},
        {"25", bcCode39},
        {"-1", bcCode39},
        {"256", bcCode39},
        {"x", bcCode39Extended},
    };
    for (const auto& [stored, expected] : cases) {
        EXPECT_EQ(Read(std::string("[Txm]\r\nType=") + stored + "\r\n").Type, expected) << stored;
    }
}

TEST_F(LayoutFileTest, SymbolOptionsReadWithoutCaseAndFallBackToTheirDefaults) {
    struct Case {
        const char* keys;
        TQRLevel level;
        bool rectangular;
    };
    const Case cases[] = {
        {"QRLevel=L\r\nDMShape=Rectangular", qrLevelL, true},
        {"QRLevel=q\r\nDMShape=rectangular", qrLevelQ, true},
        {"QRLevel= H \r\nDMShape=Square", qrLevelH, false},
        {"QRLevel=X\r\nDMShape=Round", qrLevelM, false},
        {"QRLevel=\r\nDMShape=", qrLevelM, false},
    };
    for (const Case& c : cases) {
        const TTxm txm = Read(std::string("[Txm]\r\n") + c.keys + "\r\n");
        EXPECT_EQ(txm.QRLevel, c.level) << c.keys;
        EXPECT_EQ(txm.DMRectangular, c.rectangular) << c.keys;
    }
}

// Options at their defaults add no key, so a file of the fifteen older
// symbologies saved unchanged keeps every byte; a key once in the file
// follows the record.
TEST_F(LayoutFileTest, OptionKeysAreWrittenOnlyWhenNeeded) {
    const std::string fileName = folder.File("old.Txm");
    const std::string old =
        std::string("; made by hand\r\n") + kDefaultLayoutFile + "[Extra]\r\nX=1";
    for (int type = 0; type <= 14; type += 7) {
        std::string bytes = old;
        bytes.replace(bytes.find("Type=4"), 6, "Type=" + std::to_string(type));
        WriteBytes(fileName, bytes);
        TTxm txm;
        ReadLayout(fileName, txm);
        WriteLayout(fileName, txm);
        EXPECT_EQ(ReadBytes(fileName), bytes) << type;
    }

    TTxm txm;
    txm.Type = bcCodeQR;
    txm.QRLevel = qrLevelQ;
    WriteLayout(fileName, txm);
    std::string bytes = ReadBytes(fileName);
    EXPECT_NE(bytes.find("Type=15\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("Num=1\r\nQRLevel=Q\r\n[TextFont]"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("DMShape"), std::string::npos) << bytes;

    txm.QRLevel = qrLevelM;
    WriteLayout(fileName, txm);
    bytes = ReadBytes(fileName);
    EXPECT_NE(bytes.find("Num=1\r\nQRLevel=M\r\n[TextFont]"), std::string::npos) << bytes;
}

TEST_F(LayoutFileTest, BoldKeepsItsMeaningInTheEightBitFlag) {
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"256", 1}, {"-1", 1}};
    for (const auto& [stored, expected] : cases) {
        EXPECT_EQ(Read(std::string("[TextFont]\r\nBold=") + stored + "\r\n").Bold, expected)
            << stored;
    }
}

TEST_F(LayoutFileTest, ShowCharFillsOnlyTheEmptyDecorations) {
    struct Case {
        const char* keys;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {"ShowChar=*", "*", "*"},
        {"LeftChar=A\r\nRightChar=\r\nShowChar=*", "A", "*"},
        {"RightChar=B\r\nShowChar=*", "*", "B"},
        {"LeftChar=A\r\nRightChar=B\r\nShowChar=*", "A", "B"},
        {"LeftChar=A\r\nShowChar=", "A", ""},
    };
    for (const Case& c : cases) {
        const TTxm txm = Read(std::string("[Txm]\r\n") + c.keys + "\r\n");
        EXPECT_EQ(txm.LeftChar, c.left) << c.keys;
        EXPECT_EQ(txm.RightChar, c.right) << c.keys;
    }
}

TEST_F(LayoutFileTest, SavingAnOldFileMovesShowCharIntoBothDecorations) {
    const std::string fileName = folder.File("old.Txm");
    WriteBytes(fileName, "[Txm]\r\nShowChar=*\r\n");
    TTxm txm;
    ReadLayout(fileName, txm);
    WriteLayout(fileName, txm);
    const std::string bytes = ReadBytes(fileName);
    EXPECT_NE(bytes.find("ShowChar=\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("LeftChar=*\r\nRightChar=*\r\n"), std::string::npos) << bytes;
}

TEST_F(LayoutFileTest, SavingOverAFileKeepsItsOtherSectionsAndKeys) {
    const std::string fileName = folder.File("shared.ini");
    WriteBytes(fileName, "[Input]\r\nStartTxm=A1\r\n[Txm]\r\nDataFile=/a.txt\r\nHeight=1\r\n");
    WriteLayout(fileName, TTxm{});
    const std::string bytes = ReadBytes(fileName);
    EXPECT_EQ(bytes.rfind("[Input]\r\nStartTxm=A1\r\n[Txm]\r\nDataFile=/a.txt\r\nHeight=50\r\n", 0),
              0u)
        << bytes;
}

TEST_F(LayoutFileTest, ChineseTextFromAGb18030FileIsRead) {
    const TTxm txm =
        Read("[Txm]\r\nLeftChar=\xCC\xF5\xC2\xEB\r\n[TextFont]\r\nName=\xCB\xCE\xCC\xE5\r\n");
    EXPECT_EQ(txm.LeftChar, "条码");
    EXPECT_EQ(txm.FontName, "宋体");
}

// A file that is there but cannot be read is not taken for a missing one.
// Root reads any file, so the reading runs in a child that is not root.
TEST_F(LayoutFileTest, AFileThatCannotBeReadIsAnError) {
    const std::string fileName = folder.File("locked.Txm");
    WriteBytes(fileName, "[Txm]\r\nW=5\r\n");
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(fileName.c_str(), 0), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) ::_exit(2);
        TTxm txm = Unusual();
        try {
            ReadLayout(fileName, txm);
            ::_exit(3);
        } catch (const EFileError& e) {
            const bool named = e.what() == "Cannot open file " + fileName;
            ::_exit(named && txm.W == Unusual().W ? 0 : 4);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: cannot leave root, 3: no error, 4: wrong error";
}

TEST_F(LayoutFileTest, FilesWithoutTableKeysSaveUnchanged) {
    const std::string fileName = folder.File("old.Txm");
    std::vector<std::string> files = {std::string("; made by hand\r\n") + kDefaultLayoutFile};
    for (const char* example : {"a4-3x8-600dpi.Txm", "letter-3x10-600dpi.Txm", "no-printer.Txm"})
        files.push_back(ReadBytes(std::string(TARROWBY_EXAMPLES) + "/" + example));
    for (const std::string& bytes : files) {
        WriteBytes(fileName, bytes);
        TTxm txm;
        ReadLayout(fileName, txm);
        WriteLayout(fileName, txm);
        TTxm again;
        ReadLayout(fileName, again);
        WriteLayout(fileName, again);
        // The examples lack keys every save writes; a second save changes
        // nothing, and no table or caption key appears.
        const std::string saved = ReadBytes(fileName);
        EXPECT_EQ(saved.find("Caption"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("Table"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("Column"), std::string::npos) << saved;
        if (bytes.starts_with("; made")) {
            EXPECT_EQ(saved, bytes);
        }
    }
}

TEST_F(LayoutFileTest, TableAndCaptionKeysSurviveARoundTripAndGoWhenUnused) {
    const std::string fileName = folder.File("table.Txm");
    TTxm txm;
    txm.Table = "CSV";
    txm.TableHeader = false;
    txm.CodeColumn = "{Aisle}-{Shelf}";
    txm.QuantityColumn = "Qty";
    txm.Captions[0] = {"{Name}", false, 8, false, TCaptionAlign::Centre};
    txm.Captions[2] = {"Price: {{{3}}}", true, 12, true, TCaptionAlign::Right};
    WriteLayout(fileName, txm);
    const std::string bytes = ReadBytes(fileName);
    EXPECT_NE(bytes.find("Caption1={Name}\r\n"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("Caption1Place"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("Caption2"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("Caption3Place=Above\r\nCaption3Size=12\r\nCaption3Bold=1\r\n"
                         "Caption3Align=Right\r\n"),
              std::string::npos)
        << bytes;
    TTxm read;
    ReadLayout(fileName, read);
    EXPECT_EQ(read.Table, "CSV");
    EXPECT_FALSE(read.TableHeader);
    EXPECT_EQ(read.CodeColumn, txm.CodeColumn);
    EXPECT_EQ(read.QuantityColumn, "Qty");
    EXPECT_EQ(read.Captions, txm.Captions);

    // Keys the file holds are kept, with their default values, when the
    // layout stops using them.
    WriteLayout(fileName, TTxm{});
    TTxm cleared;
    cleared.Captions[2].FontSize = 99;
    ReadLayout(fileName, cleared);
    EXPECT_EQ(cleared.Captions, TTxm{}.Captions);
    EXPECT_TRUE(cleared.TableHeader);
}

}  // namespace
