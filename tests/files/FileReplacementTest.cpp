#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "files/WholeFile.h"

namespace {

TEST(FileReplacement, PiecesBecomeTheFileOnlyWhenCommitted) {
    TempFolder folder;
    const std::string fileName = folder.File("pages.pdf");
    WriteBytes(fileName, "old");
    {
        FileReplacement file(fileName);
        ASSERT_TRUE(file.IsOpen());
        file.Write("first ");
        file.Write("second");
        // Until the commit the old file is all there is under the name.
        EXPECT_EQ(ReadBytes(fileName), "old");
        EXPECT_EQ(file.Commit(), WriteOutcome::Written);
    }
    EXPECT_EQ(ReadBytes(fileName), "first second");
    EXPECT_EQ(FolderListing(folder.Path()), "pages.pdf;");
}

TEST(FileReplacement, AnAbandonedReplacementLeavesNoTrace) {
    TempFolder folder;
    const std::string fileName = folder.File("pages.pdf");
    WriteBytes(fileName, "old");
    {
        FileReplacement file(fileName);
        file.Write("half a file");
    }
    EXPECT_EQ(ReadBytes(fileName), "old");
    EXPECT_EQ(FolderListing(folder.Path()), "pages.pdf;");

    FileReplacement inFolder(folder.Path());
    EXPECT_FALSE(inFolder.IsOpen());
    EXPECT_EQ(inFolder.Commit(), WriteOutcome::CannotCreate);
}

TEST(FileReplacement, APipeIsWrittenIntoAndStaysAPipe) {
    TempFolder folder;
    const std::string fifo = folder.File("to-printer");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        std::ifstream in(fifo, std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    const WriteOutcome outcome = WriteWholeFile(fifo, "%PDF-1.4 pages");
    reader.join();
    EXPECT_EQ(outcome, WriteOutcome::Written);
    EXPECT_EQ(received, "%PDF-1.4 pages");
    struct stat status {};
    ASSERT_EQ(::stat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(FolderListing(folder.Path()), "to-printer;");
}

}  // namespace
