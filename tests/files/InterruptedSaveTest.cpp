// A save killed at any moment leaves the file as it was before that save or
// as it is after it, never half of each, and the keys the program does not
// know stay in both. A child process saves two layouts in turn, as fast as it
// can, and is killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>

#include "TempFolder.h"
#include "files/AppState.h"
#include "files/LayoutFile.h"

namespace {

constexpr int kKills = 40;

const std::string kHandWritten =
    "; kept by hand\r\n[Txm]\r\nMine=1\r\nHeight=9\r\n[Foreign]\r\nKey=value\r\n";

TTxm LayoutNumber(int n) {
    TTxm txm;
    txm.Height = 10 * n, txm.Module = n, txm.W = 100 * n, txm.W1 = 11 * n, txm.W2 = 12 * n;
    txm.H = 200 * n, txm.H1 = 13 * n, txm.H2 = 14 * n, txm.Type = static_cast<TBarcodeType>(n);
    txm.TextJJ = n, txm.Rows = n, txm.Cols = n + 1, txm.Num = n;
    txm.LeftChar = std::string(n, '<'), txm.RightChar = std::string(n, '>');
    txm.FontName = "Font " + std::to_string(n), txm.FontSize = 8 + n, txm.Bold = n % 2;
    txm.DataFile = "/lists/" + std::to_string(n) + ".txt";
    return txm;
}

TAppState StateNumber(int n) {
    TAppState state;
    state.GeneratorInput = {"SN" + std::to_string(n), n, n + 2, 100 * n, n};
    state.Setup = {n % 2 == 0, n % 2 == 1, n % 2 == 0};
    return state;
}

// Saves `save(1)`, `save(2)`, ... over the hand-written file in a child and
// kills it at random moments; after every kill the file must be one whole
// save.
void ExpectEveryKillLeavesOneWholeSave(const std::function<void(const std::string&, int)>& save) {
    TempFolder folder;
    const std::string fileName = folder.File("saved.ini");
    WriteBytes(fileName, kHandWritten);
    save(fileName, 1);
    const std::string first = ReadBytes(fileName);
    save(fileName, 2);
    const std::string second = ReadBytes(fileName);
    ASSERT_NE(first.find("[Foreign]\r\nKey=value\r\n"), std::string::npos) << first;
    ASSERT_NE(second.find("Mine=1\r\n"), std::string::npos) << second;

    std::mt19937 random(12);
    std::uniform_int_distribution<int> microseconds(200, 30000);
    int foundFirst = 0;
    int foundSecond = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (;;) {
                    save(fileName, 1);
                    save(fileName, 2);
                }
            } catch (...) {
                ::_exit(1);
            }
        }
        ::usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";

        const std::string found = ReadBytes(fileName);
        if (found == first) {
            ++foundFirst;
        } else if (found == second) {
            ++foundSecond;
        } else {
            FAIL() << "after kill " << kill << " the file is neither save:\n" << found;
        }
    }
    // Both saves must have been caught at least once, or the kills missed the
    // saves altogether.
    EXPECT_GT(foundFirst, 0);
    EXPECT_GT(foundSecond, 0);
}

TEST(InterruptedSave, ALayoutSaveLeavesTheOldOrTheNewLayoutWhole) {
    ExpectEveryKillLeavesOneWholeSave(
        [](const std::string& fileName, int n) { WriteLayout(fileName, LayoutNumber(n)); });
}

TEST(InterruptedSave, AStateSaveLeavesTheOldOrTheNewStateWhole) {
    ExpectEveryKillLeavesOneWholeSave([](const std::string& fileName, int n) {
        WriteAppState(fileName, LayoutNumber(n), StateNumber(n));
    });
}

}  // namespace
