#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>

#include "TempFolder.h"
#include "files/FileError.h"
#include "files/FileReplacement.h"
#include "files/IniFile.h"
#include "files/ListFile.h"
#include "files/TemporaryFiles.h"
#include "files/TextEncoding.h"

namespace {

using namespace std::string_literals;

// The kind of error reading the file gives, and how long it took.
struct Refusal {
    MessageKind Kind;
    std::chrono::milliseconds Took;
};

Refusal RefusalOf(const std::string& fileName) {
    const auto start = std::chrono::steady_clock::now();
    MessageKind kind = MessageKind::NotAnInteger;
    try {
        ReadListFile(fileName);
        ADD_FAILURE() << "read " << fileName;
    } catch (const EFileError& error) {
        kind = error.Message().Kind;
    }
    return {kind, std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)};
}

// A pipe nobody writes, a device without end, a folder and a file larger
// than any list: each an error at once, never a hang or a bad_alloc.
TEST(HostileInput, OnlyRegularFilesOfBoundedSizeAreRead) {
    TempFolder folder;
    const std::string fifo = folder.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string sparse = folder.File("sparse");
    WriteBytes(sparse, "");
    ASSERT_EQ(::truncate(sparse.c_str(), std::int64_t{2} << 30), 0);

    const struct {
        std::string File;
        MessageKind Kind;
    } cases[] = {
        {fifo, MessageKind::NotARegularFile},
        {"/dev/zero", MessageKind::NotARegularFile},
        {folder.Path(), MessageKind::CannotOpenFile},
        {sparse, MessageKind::FileTooLarge},
    };
    for (const auto& c : cases) {
        const Refusal refusal = RefusalOf(c.File);
        EXPECT_EQ(refusal.Kind, c.Kind) << c.File;
        EXPECT_LT(refusal.Took.count(), 2000) << c.File;
        // A layout file and APP.INI are read the same way.
        if (c.Kind != MessageKind::CannotOpenFile) {
            EXPECT_THROW(IniFile ini(c.File), EFileError) << c.File;
        }
    }
}

TEST(HostileInput, TheMessagesNameTheFileAndTheBound) {
    EXPECT_EQ(std::string(NotARegularFile("/dev/zero").what()),
              "无法读取 /dev/zero：它不是普通文件（而是管道、设备或套接字）");
    EXPECT_EQ(std::string(FileTooLarge("big.txt", MaxReadBytes).what()),
              "无法读取 big.txt：文件超过了 1073741824 字节的上限");
}

// "-" reads standard input, here a pipe, to its end.
TEST(HostileInput, ADashReadsStandardInput) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const std::string bytes = "A1\r\n\r\nB2\r\n\r\n";
    ASSERT_EQ(::write(pipeEnds[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::close(pipeEnds[1]);
    const int savedInput = ::dup(STDIN_FILENO);
    ::dup2(pipeEnds[0], STDIN_FILENO);
    ::close(pipeEnds[0]);
    const TListFile list = ReadListFile("-");
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);
    EXPECT_EQ(list.Lines, (std::vector<std::string>{"A1", "", "B2"}));
    EXPECT_EQ(list.BlankLines, std::vector<std::int64_t>{2});
}

TEST(HostileInput, OnlyBlankLinesAreNoList) {
    TempFolder folder;
    WriteBytes(folder.File("blank.txt"), "\r\n\r\n\n\r");
    EXPECT_TRUE(ReadListFile(folder.File("blank.txt")).Lines.empty());
}

// A UTF-8 list with one bad byte among more than a hundred lines keeps its
// good lines exact and tells the bad one; more bad lines make it GB18030.
TEST(HostileInput, AFewBadBytesInUtf8AreToldByLine) {
    TempFolder folder;
    std::string bytes;
    for (int i = 1; i <= 150; ++i)
        bytes += (i == 77 ? "条码\xFF一"s : "条码" + std::to_string(i)) + "\r\n";
    WriteBytes(folder.File("utf8.txt"), bytes);
    const TListFile list = ReadListFile(folder.File("utf8.txt"));
    ASSERT_EQ(list.Lines.size(), 150u);
    EXPECT_EQ(list.Lines[0], "条码1");
    EXPECT_EQ(list.Lines[75], "条码76");
    EXPECT_EQ(list.Lines[76], "条码\xEF\xBF\xBD一");
    EXPECT_EQ(list.Lines[149], "条码150");
    EXPECT_EQ(list.BadLines, std::vector<std::int64_t>{77});

    // Two bad lines of a hundred: 2 %, so the file is GB18030 after all.
    std::string gb;
    for (int i = 0; i < 98; ++i) gb += "A\n";
    gb += "\xCC\xF5\n\xC2\xEB\n";
    const TDecodedList decoded = DecodeListBytes(gb);
    EXPECT_TRUE(decoded.BadLines.empty());
    EXPECT_TRUE(decoded.Text.ends_with("条\n码\n"));
}

TEST(HostileInput, Utf16WithoutAMarkIsToldByItsZeros) {
    const struct {
        std::string Bytes;
        std::string Text;
    } cases[] = {
        {"A\0001\0\r\0\n\0\x61\x67"s, "A1\r\n条"},
        {"\0A\0001\0\n\x67\x61"s, "A1\n条"},
        // U+4E00 "一" has a zero byte on the other side.
        {"\0\x4E\x41\0\x42\0\x43\0\x31\0"s, "一ABC1"},
        // Zeros on both sides, or too few of them, are no UTF-16.
        {"A\0\0B"s, "A\0\0B"s},
        {"\x61\x67\x01\x78\x61\x67\x01\x78\x61\x67\x01\x78\x41\0"s,
         "\x61\x67\x01\x78\x61\x67\x01\x78\x61\x67\x01\x78\x41\0"s},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeListText(c.Bytes), c.Text) << c.Bytes;
}

// A list holding a U+0000 that is written and read again stays that list,
// never taken for UTF-16 by its zero bytes.
TEST(HostileInput, AListWithAZeroCharacterReadsBackAsWritten) {
    TempFolder folder;
    const std::string file = folder.File("zero.txt");
    for (const std::string& text : {"\xE4\x87\xBF\0\n"s, "A\0B\0C\0\n"s, "\0"s}) {
        WriteListText(file, text);
        EXPECT_EQ(ReadListText(file), text) << text;
    }
}

// A writer killed with SIGKILL leaves its temporary file; the next write
// into the folder removes it, but not one of a process that still runs, nor
// a file of the pattern that is not a regular file.
TEST(HostileInput, TemporaryFilesOfEndedWritersAreRemoved) {
    TempFolder folder;
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string ended = ".tarrowby-" + std::to_string(child) + "-0.tmp";
    const std::string running = ".tarrowby-" + std::to_string(::getppid()) + "-3.tmp";
    const std::string folderOfPattern = ".tarrowby-" + std::to_string(child) + "-1.tmp";
    WriteBytes(folder.File(ended), "half a PDF");
    WriteBytes(folder.File(running), "being written");
    ASSERT_EQ(::mkdir(folder.File(folderOfPattern).c_str(), 0700), 0);
    WriteBytes(folder.File(".tarrowby-x-0.tmp"), "not ours");

    WriteWholeFile(folder.File("out.pdf"), "%PDF");
    std::set<std::string> kept{running, folderOfPattern, ".tarrowby-x-0.tmp", "out.pdf"};
    std::string expected;
    for (const std::string& name : kept) expected += name + ";";
    EXPECT_EQ(FolderListing(folder.Path()), expected);
}

}  // namespace
