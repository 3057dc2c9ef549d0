// Writes that cannot succeed must raise their message and leave the file that
// was there byte for byte as it was. Root ignores permission bits, so the
// faults are made with means that bind root too: an immutable folder or file,
// a parent that is a regular file, and a file size limit standing in for a
// full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "TempFolder.h"
#include "files/AppState.h"
#include "files/FileError.h"
#include "files/IniFile.h"
#include "files/LayoutFile.h"
#include "files/ListFile.h"

namespace {

const std::string kOldLayout = "[Txm]\r\nHeight=77\r\n; comment\r\n[Mine]\r\nKeep=1\r\n";

template <typename Write>
void ExpectFailure(Write write, const std::string& message) {
    try {
        write();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const EFileError& e) {
        EXPECT_EQ(e.what(), message);
    }
}

// Sets the immutable attribute for the life of the object; Applied() is false
// where the file system or the privileges do not allow it.
class Immutable {
public:
    explicit Immutable(std::string path) : path_(std::move(path)) {
        applied_ = std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) == 0;
    }
    ~Immutable() {
        if (applied_) std::system(("chattr -i '" + path_ + "'").c_str());
    }
    bool Applied() const { return applied_; }
    // Why it could not be applied: only root may set the attribute.
    static std::string WhyNot() {
        return ::geteuid() != 0 ? "needs root: makes a file immutable"
                                : "the file system here has no immutable attribute";
    }

private:
    std::string path_;
    bool applied_ = false;
};

TEST(WriteFault, AReadOnlyFolderKeepsTheOldLayoutFile) {
    TempFolder folder;
    const std::string fileName = folder.File("layout.Txm");
    WriteBytes(fileName, kOldLayout);
    const Immutable readOnly(folder.Path());
    if (!readOnly.Applied()) GTEST_SKIP() << Immutable::WhyNot();

    ExpectFailure([&] { WriteLayout(fileName, TTxm{}); }, "Unable to write to " + fileName);
    EXPECT_EQ(ReadBytes(fileName), kOldLayout);
    ExpectFailure([&] { WriteListText(folder.File("new.txt"), "A"); },
                  "Cannot create file " + folder.File("new.txt"));
    EXPECT_EQ(FolderListing(folder.Path()), "layout.Txm;");
}

TEST(WriteFault, AReadOnlyFileIsNotReplaced) {
    TempFolder folder;
    const std::string fileName = folder.File("APP.INI");
    WriteBytes(fileName, kOldLayout);
    const Immutable readOnly(fileName);
    if (!readOnly.Applied()) GTEST_SKIP() << Immutable::WhyNot();

    ExpectFailure([&] { WriteAppState(fileName, TTxm{}, TAppState{}); },
                  "Unable to write to " + fileName);
    ExpectFailure([&] { WriteListText(fileName, "A"); }, "Cannot create file " + fileName);
    EXPECT_EQ(ReadBytes(fileName), kOldLayout);
    EXPECT_EQ(FolderListing(folder.Path()), "APP.INI;");
}

TEST(WriteFault, AFolderThatIsAFileCannotHoldTheFile) {
    TempFolder folder;
    const std::string notAFolder = folder.File("plain");
    WriteBytes(notAFolder, "x");
    const std::string fileName = notAFolder + "/APP.INI";
    ExpectFailure([&] { IniFile(fileName).WriteInteger("Txm", "W", 1); },
                  "Unable to write to " + fileName);
    ExpectFailure([&] { WriteListText(fileName, "A"); }, "Cannot create file " + fileName);
    EXPECT_EQ(ReadBytes(notAFolder), "x");
}

TEST(WriteFault, AFullDiskKeepsTheOldFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const std::string layoutName = folder.File("layout.Txm");
    const std::string listName = folder.File("list.txt");
    WriteBytes(layoutName, kOldLayout);
    WriteBytes(listName, "old\r\n");
    const std::string large(64 * 1024, 'x');

    // The file size limit binds root as well; writes past it fail with EFBIG.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedSignal = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

    ExpectFailure([&] { IniFile(layoutName).WriteString("Txm", "LeftChar", large); },
                  "Unable to write to " + layoutName);
    ExpectFailure([&] { WriteListText(listName, large); }, "Unable to write to " + listName);

    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, savedSignal);
    EXPECT_EQ(ReadBytes(layoutName), kOldLayout);
    EXPECT_EQ(ReadBytes(listName), "old\r\n");
    EXPECT_EQ(FolderListing(folder.Path()), "layout.Txm;list.txt;");
}

TEST(WriteFault, AFailedSaveLeavesTheWholeOldFile) {
    TempFolder folder;
    const std::string fileName = folder.File("layout.Txm");
    WriteBytes(fileName, kOldLayout);
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedSignal = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

    TTxm txm;
    txm.Height = 61;
    txm.LeftChar = std::string(8192, 'x');  // too large for the file as a whole
    ExpectFailure([&] { WriteLayout(fileName, txm); }, "Unable to write to " + fileName);
    ExpectFailure([&] { WriteAppState(fileName, txm, TAppState{}); },
                  "Unable to write to " + fileName);

    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, savedSignal);
    EXPECT_EQ(ReadBytes(fileName), kOldLayout);
    EXPECT_EQ(FolderListing(folder.Path()), "layout.Txm;");
}

}  // namespace
