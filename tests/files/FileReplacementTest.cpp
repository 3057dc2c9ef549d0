#include <gtest/gtest.h>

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

}  // namespace
