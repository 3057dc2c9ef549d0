#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "files/FileError.h"
#include "files/ListFile.h"

namespace {

struct LineBreakCase {
    std::string fileBytes;
    std::string listText;
    std::vector<std::string> lines;
    std::string writtenBytes;
};

class ListFileLineBreaks : public testing::TestWithParam<LineBreakCase> {
protected:
    TempFolder folder;
};

TEST_P(ListFileLineBreaks, ReadsEveryBreakAndWritesCrLf) {
    const LineBreakCase& c = GetParam();
    const std::string source = folder.File("in.txt");
    const std::string target = folder.File("out.txt");
    WriteBytes(source, c.fileBytes);

    const std::string text = ReadListText(source);
    EXPECT_EQ(text, c.listText);
    EXPECT_EQ(ListLines(text), c.lines);
    WriteListText(target, text);
    EXPECT_EQ(ReadBytes(target), c.writtenBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, ListFileLineBreaks,
    testing::Values(
        LineBreakCase{"A\r\nB\r\n", "A\nB\n", {"A", "B"}, "A\r\nB\r\n"},
        LineBreakCase{"A\nB\nC", "A\nB\nC", {"A", "B", "C"}, "A\r\nB\r\nC"},
        LineBreakCase{"A\rB\r", "A\nB\n", {"A", "B"}, "A\r\nB\r\n"},
        LineBreakCase{
            "A\n\r\nB\r\rC", "A\n\nB\n\nC", {"A", "", "B", "", "C"}, "A\r\n\r\nB\r\n\r\nC"},
        // Empty lines at the end are no codes; the file keeps them.
        LineBreakCase{"\n", "\n", {}, "\r\n"}, LineBreakCase{"", "", {}, ""},
        LineBreakCase{"  lead\ttrail  \r\n\r\n",
                      "  lead\ttrail  \n\n",
                      {"  lead\ttrail  "},
                      "  lead\ttrail  \r\n\r\n"},
        // A UTF-8 byte order mark is dropped; after a UTF-16 one the file is
        // UTF-16, and the list is written back as UTF-8.
        LineBreakCase{"\xEF\xBB\xBFX1\n", "X1\n", {"X1"}, "X1\r\n"},
        LineBreakCase{std::string("\xFF\xFE"
                                  "A\0\r\0\n\0\x61\x67",
                                  10),
                      "A\n条",
                      {"A", "条"},
                      "A\r\n条"},
        // GB18030 bytes of "条码1" and "条码2", as a Chinese Windows program saves them.
        LineBreakCase{"\xCC\xF5\xC2\xEB"
                      "1\r\n\xCC\xF5\xC2\xEB"
                      "2",
                      "条码1\n条码2",
                      {"条码1", "条码2"},
                      "条码1\r\n条码2"}));

// Text that did not come from a file (the window's list) splits at every
// kind of break as it stands.
TEST(ListFile, LinesSplitAtEveryKindOfBreak) {
    const struct {
        std::string Text;
        std::vector<std::string> Lines;
    } cases[] = {
        {"A\r\nB\rC\nD", {"A", "B", "C", "D"}},
        {"A\n\r\nB\r\rC\r", {"A", "", "B", "", "C"}},
        // Empty lines after the last code are none; those between stay.
        {"\r\n", {}},
        {"\r", {}},
        {"\n\n \n", {"", "", " "}},
        {"A\r\n\r", {"A"}},
        {"\nA\n\n\r\n\r", {"", "A"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ListLines(c.Text), c.Lines) << c.Text;
}

TEST(ListFile, AFileThatCannotBeReadNamesItself) {
    TempFolder folder;
    for (const std::string& name : {folder.File("missing.txt"), folder.Path()}) {
        try {
            ReadListText(name);
            ADD_FAILURE() << "no error for " << name;
        } catch (const EFileError& e) {
            EXPECT_EQ(e.what(), "Cannot open file " + name);
        }
    }
}

TEST(ListFile, ExportReplacesTheWholeOldFile) {
    TempFolder folder;
    const std::string fileName = folder.File("list.txt");
    WriteBytes(fileName, std::string(10000, 'x'));
    WriteListText(fileName, "A\nB");
    EXPECT_EQ(ReadBytes(fileName), "A\r\nB");
    EXPECT_EQ(FolderListing(folder.Path()), "list.txt;");
}

TEST(ListFile, ExportWritesThroughALinkAndKeepsThePermissions) {
    TempFolder folder;
    const std::string target = folder.File("real.txt");
    const std::string link = folder.File("link.txt");
    WriteBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);

    WriteListText(link, "new");
    EXPECT_EQ(ReadBytes(target), "new");
    struct stat status {};
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderListing(folder.Path()), "link.txt;real.txt;");
}

TEST(ListFile, ANameAtTheLengthLimitCanBeWritten) {
    TempFolder folder;
    const std::string fileName = folder.File(std::string(NAME_MAX - 4, 'n') + ".txt");
    WriteListText(fileName, "A");
    EXPECT_EQ(ReadBytes(fileName), "A");
}

TEST(SaveNames, AppendTheExtensionUnlessItIsThereInAnyCase) {
    const std::pair<const char*, const char*> listNames[] = {
        {"list", "list.txt"},
        {"list.TXT", "list.TXT"},
        {"list.Txt", "list.Txt"},
        {"list.csv", "list.csv.txt"},
        {"/a.txt/list", "/a.txt/list.txt"},
        {"list.txt.bak", "list.txt.bak.txt"},
    };
    for (const auto& [chosen, stored] : listNames) EXPECT_EQ(WithTxtExtension(chosen), stored);

    const std::pair<const char*, const char*> layoutNames[] = {
        {"layout", "layout.Txm"},
        {"layout.txm", "layout.txm"},
        {"layout.TXM", "layout.TXM"},
        {"layout.txt", "layout.txt.Txm"},
    };
    for (const auto& [chosen, stored] : layoutNames) EXPECT_EQ(WithTxmExtension(chosen), stored);
}

}  // namespace
