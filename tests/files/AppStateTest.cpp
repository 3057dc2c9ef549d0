#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "files/AppState.h"
#include "files/IniFile.h"
#include "text/IntegerText.h"

namespace {

class AppStateTest : public testing::Test {
protected:
    TempFolder folder;
    std::string fileName = folder.File("APP.INI");
};

TEST_F(AppStateTest, AFirstStartGetsTheDefaults) {
    TTxm txm;
    txm.W = 1;
    TAppState state;
    state.GeneratorInput.StartTxm = "leftover";
    state.Setup.ShowGrid = false;
    ReadAppState(fileName, txm, state);
    EXPECT_EQ(txm.W, 100);
    EXPECT_EQ(txm.DataFile, "");
    EXPECT_EQ(state.GeneratorInput.StartTxm, "");
    EXPECT_EQ(state.GeneratorInput.StartPos, 0);
    EXPECT_EQ(state.GeneratorInput.StopPos, 0);
    EXPECT_EQ(state.GeneratorInput.ChanShengSL, 100);
    EXPECT_EQ(state.GeneratorInput.ChangeType, 1);
    EXPECT_TRUE(state.Setup.ShowToolBar);
    EXPECT_TRUE(state.Setup.ShowGrid);
    EXPECT_TRUE(state.Setup.ShowTxm);
    EXPECT_FALSE(state.Setup.PerLineQuantity);
    EXPECT_EQ(state.StartPosition, 1);
}

TEST_F(AppStateTest, StartPositionAndQuantitySwitchComeBack) {
    TTxm txm;
    TAppState state;
    state.Setup.PerLineQuantity = true;
    state.StartPosition = 17;
    WriteAppState(fileName, txm, state);
    TAppState reread;
    ReadAppState(fileName, txm, reread);
    EXPECT_TRUE(reread.Setup.PerLineQuantity);
    EXPECT_EQ(reread.StartPosition, 17);

    WriteBytes(fileName, "[Setup]\r\nStartPosition=-3\r\n");
    ReadAppState(fileName, txm, reread);
    EXPECT_EQ(reread.StartPosition, 1);
}

TEST_F(AppStateTest, PrintOutlinesIsOffUntilTurnedOnAndThenKept) {
    TTxm txm;
    TAppState state;
    ReadAppState(fileName, txm, state);
    EXPECT_FALSE(state.Setup.PrintOutlines);
    WriteAppState(fileName, txm, state);
    EXPECT_EQ(ReadBytes(fileName).find("PrintOutlines"), std::string::npos);

    WriteBytes(fileName, "[Setup]\r\nPrintOutlines=1\r\n");
    ReadAppState(fileName, txm, state);
    EXPECT_TRUE(state.Setup.PrintOutlines);
    state.Setup.PrintOutlines = false;
    WriteAppState(fileName, txm, state);
    EXPECT_NE(ReadBytes(fileName).find("PrintOutlines=0\r\n"), std::string::npos);
    ReadAppState(fileName, txm, state);
    EXPECT_FALSE(state.Setup.PrintOutlines);
}

TEST_F(AppStateTest, AFirstCloseWritesTheSectionsAndKeysInOrder) {
    TTxm txm;
    txm.DataFile = "/home/u/列表.txt";
    TAppState state;
    state.GeneratorInput = {"  ABC0099X", 2, 4, 100, 0};
    state.Setup = {true, false, true};
    WriteAppState(fileName, txm, state);
    EXPECT_EQ(ReadBytes(fileName),
              "[Txm]\r\nHeight=50\r\nModule=2\r\nW=100\r\nW1=50\r\nW2=20\r\nH=100\r\nH1=50\r\n"
              "H2=20\r\nType=4\r\nTextJJ=2\r\nRows=0\r\nCols=0\r\nLeftChar=\r\nRightChar=\r\n"
              "ShowChar=\r\nNum=1\r\nDataFile=/home/u/列表.txt\r\n"
              "[TextFont]\r\nName=Arial\r\nSize=8\r\nBold=0\r\n"
              "[Input]\r\nStartTxm=\"  ABC0099X\"\r\nStartPos=2\r\nStopPos=4\r\nChangeType=0\r\n"
              "ChanShengSL=100\r\n"
              "[Setup]\r\nShowToolBar=1\r\nShowGrid=0\r\nShowTxm=1\r\nPerLineQuantity=0\r\n"
              "StartPosition=1\r\n");
}

TEST_F(AppStateTest, TheStateComesBackAndHandAddedKeysSurvive) {
    WriteBytes(fileName, "; notes by hand\r\n[Mine]\r\nKeep=me\r\n[Input]\r\nExtra=1\r\n");
    TTxm txm;
    txm.DataFile = "/data/a.txt";
    txm.Num = 4;
    TAppState state;
    state.GeneratorInput = {"SN-0001", 1, 4, 9999, 7};
    state.Setup = {false, true, false};
    WriteAppState(fileName, txm, state);

    TTxm rereadTxm;
    TAppState reread;
    ReadAppState(fileName, rereadTxm, reread);
    EXPECT_EQ(rereadTxm.DataFile, "/data/a.txt");
    EXPECT_EQ(rereadTxm.Num, 4);
    EXPECT_EQ(reread.GeneratorInput.StartTxm, "SN-0001");
    EXPECT_EQ(reread.GeneratorInput.StartPos, 1);
    EXPECT_EQ(reread.GeneratorInput.StopPos, 4);
    EXPECT_EQ(reread.GeneratorInput.ChanShengSL, 9999);
    EXPECT_EQ(reread.GeneratorInput.ChangeType, 7);
    EXPECT_FALSE(reread.Setup.ShowToolBar);
    EXPECT_TRUE(reread.Setup.ShowGrid);
    EXPECT_FALSE(reread.Setup.ShowTxm);
    const std::string bytes = ReadBytes(fileName);
    EXPECT_EQ(bytes.rfind("; notes by hand\r\n[Mine]\r\nKeep=me\r\n[Input]\r\nExtra=1\r\n", 0), 0u)
        << bytes;
}

TEST_F(AppStateTest, EachPrinterKeepsItsOwnCalibration) {
    WriteCalibration(fileName, "Office laser", {0.5, 1.5, 100});
    WriteCalibration(fileName, "Label printer", {-2, 0, 98.5});
    EXPECT_EQ(ReadCalibration(fileName, "office LASER"), (TCalibration{0.5, 1.5, 100}));
    EXPECT_EQ(ReadCalibration(fileName, "Label printer"), (TCalibration{-2, 0, 98.5}));
    EXPECT_EQ(ReadCalibration(fileName, "Another"), TCalibration{});
    EXPECT_NE(
        ReadBytes(fileName).find("[Printer:Office laser]\r\nShiftAcross=0.5\r\nShiftDown=1.5\r\n"
                                 "Scale=100\r\n"),
        std::string::npos);

    // Values typed wrong by hand: an unreadable one is skipped, one out of
    // range leaves the printer uncalibrated.
    const struct {
        const char* keys;
        TCalibration read;
    } cases[] = {
        {"ShiftAcross=1\r\nShiftDown=1,5", {1, 0, 100}},
        {"ShiftAcross=1\r\nScale=abc", {1, 0, 100}},
        {"ShiftAcross=1\r\nShiftDown=80", {}},
        {"ShiftAcross=1\r\nScale=0", {}},
        {"ShiftAcross=1\r\nScale=nan", {}},
        {"ShiftDown= -0.25 ", {0, -0.25, 100}},
    };
    for (const auto& [keys, read] : cases) {
        WriteBytes(fileName, std::string("[Printer:P]\r\n") + keys + "\r\n");
        EXPECT_EQ(ReadCalibration(fileName, "P"), read) << keys;
    }
}

// The headless run reads the layout, the state and the printer's keys from
// one reading of the file, which gives its decorations away; the window
// reads each from the file. Both must see the same values, and a save after
// reading keeps what the file holds beyond them.
TEST_F(AppStateTest, OneReadingGivesWhatSeparateReadingsGiveAndASaveKeepsForeignKeys) {
    const struct {
        const char* bytes;
        const char* left;
        const char* right;
        const char* resolution;
        TCalibration calibration;
    } cases[] = {
        {"[Txm]\r\nNotOurs=1\r\nLeftChar=\"  L  \"\r\nRightChar= R "
         "\r\nW=300\r\nDataFile=/d/list.txt\r\n"
         "[PrinterResolution]\r\nLabel=300dpi\r\n[Printer:Label]\r\nShiftAcross=0.5\r\nScale="
         "99\r\n",
         "  L  ",
         "R",
         "300dpi",
         {0.5, 0, 99}},
        {"[Txm]\r\nShowChar=**\r\nNotOurs=1\r\nRightChar=>\r\n", "**", ">", "", {}},
        {"[Txm]\r\nShowChar=*\r\n[printerresolution]\r\nlabel=600x300\r\n",
         "*",
         "*",
         "600x300",
         {}},
        {"[Txm]\r\nLeftChar=左\r\nRightChar=\r\nShowChar=右\r\n", "左", "右", "", {}},
        {"", "", "", "", {}},
    };
    for (const auto& c : cases) {
        const std::string foreign = "; by hand\r\n[Mine]\r\nKeep=me\r\n";
        WriteBytes(fileName, foreign + c.bytes);
        TTxm once;
        TAppState onceState;
        IniFile ini(fileName);
        ReadAppState(ini, once, onceState);
        EXPECT_EQ(once.LeftChar, c.left) << c.bytes;
        EXPECT_EQ(once.RightChar, c.right) << c.bytes;
        EXPECT_EQ(ReadPrinterResolution(ini, "Label"), c.resolution) << c.bytes;
        EXPECT_EQ(ReadCalibration(ini, "Label"), c.calibration) << c.bytes;

        TTxm separate;
        TAppState separateState;
        ReadAppState(fileName, separate, separateState);
        EXPECT_EQ(separate.LeftChar, c.left) << c.bytes;
        EXPECT_EQ(separate.RightChar, c.right) << c.bytes;
        EXPECT_EQ(separate.W, once.W) << c.bytes;
        EXPECT_EQ(separate.DataFile, once.DataFile) << c.bytes;
        EXPECT_EQ(ReadPrinterResolution(fileName, "Label"), c.resolution) << c.bytes;
        EXPECT_EQ(ReadCalibration(fileName, "Label"), c.calibration) << c.bytes;

        WriteAppState(fileName, separate, separateState);
        const std::string saved = ReadBytes(fileName);
        EXPECT_EQ(saved.rfind(foreign, 0), 0u) << saved;
        EXPECT_EQ(saved.find("NotOurs=1\r\n") != std::string::npos,
                  std::string_view(c.bytes).find("NotOurs=1") != std::string_view::npos)
            << saved;
        TTxm reread;
        TAppState rereadState;
        ReadAppState(fileName, reread, rereadState);
        EXPECT_EQ(reread.LeftChar, c.left) << saved;
        EXPECT_EQ(reread.RightChar, c.right) << saved;
        EXPECT_EQ(ReadPrinterResolution(fileName, "Label"), c.resolution) << saved;
        EXPECT_EQ(ReadCalibration(fileName, "Label"), c.calibration) << saved;
    }
}

TEST(CalibrationDots, ShiftsAreWholeDotsAtEachResolution) {
    TPageMetrics metrics;
    metrics.ResolutionX = 300;
    metrics.ResolutionY = 600;
    const TDotShift shift = CalibrationDots({-1.5, 1.5, 102}, metrics);
    EXPECT_EQ(shift.Across, -18);  // 17.7 dots
    EXPECT_EQ(shift.Down, 35);     // 35.4 dots
    EXPECT_DOUBLE_EQ(shift.Scale, 1.02);
    EXPECT_TRUE(CalibrationDots({}, metrics).IsIdentity());
    EXPECT_TRUE(CalibrationDots({0, 60, 100}, metrics).IsIdentity());
}

TEST(RuleIndexOfChangeType, SelectsNothingBelowOneAndTheLastItemAboveThree) {
    const std::pair<int, int> cases[] = {{-5, -1}, {0, -1}, {1, 0}, {2, 1}, {3, 2}, {7, 2}};
    for (const auto& [changeType, index] : cases) {
        EXPECT_EQ(RuleIndexOfChangeType(changeType), index) << changeType;
    }
}

TEST(GeneratorInputFromFields, TakesTheFieldsBackAsTheCloseDoes) {
    const TGeneratorInput previous{"OLD", 3, 5, 50, 2};
    const TGeneratorInput input = GeneratorInputFromFields(previous, {"  A1 ", " ", "2 ", "", -1});
    EXPECT_EQ(input.StartTxm, "  A1 ");  // trimmed only when the generator runs
    EXPECT_EQ(input.StartPos, 3);        // empty field: the value read at start-up
    EXPECT_EQ(input.StopPos, 2);
    EXPECT_EQ(input.ChanShengSL, 50);
    EXPECT_EQ(input.ChangeType, 0);
    EXPECT_EQ(GeneratorInputFromFields(previous, {"A", "1", "1", "1", 2}).ChangeType, 3);
}

TEST(GeneratorInputFromFields, AFieldThatIsNotAnIntegerStopsTheClose) {
    try {
        GeneratorInputFromFields(TGeneratorInput{}, {"A1", "1", "1 2", "5", 0});
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1 2' is not a valid integer value");
    }
}

}  // namespace
