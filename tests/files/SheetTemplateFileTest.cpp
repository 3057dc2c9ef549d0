#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "files/FileError.h"
#include "files/SheetTemplateFile.h"
#include "layout/ChosenSheet.h"
#include "layout/LabelDatabase.h"

namespace {

TLabelSheet MySheet(const std::string& part) {
    TLabelSheet sheet;
    sheet.Brand = "My/Shop";
    sheet.Part = part;
    sheet.Name = "My/Shop " + part;
    sheet.Paper = "A4";
    sheet.PaperWidth = 210'000'000;
    sheet.PaperHeight = 297'000'000;
    sheet.Cols = 3;
    sheet.Rows = 8;
    sheet.Width = sheet.PitchX = 70'000'000;
    sheet.Height = sheet.PitchY = 37'000'000;
    sheet.Top = 500'000;
    return sheet;
}

TEST(SheetTemplateFile, TheUserFolderIsGlabelsOwn) {
    EXPECT_EQ(UserTemplateFolder("/x/conf", "/home/u"), "/x/conf/libglabels/templates");
    EXPECT_EQ(UserTemplateFolder("", "/home/u"), "/home/u/.config/libglabels/templates");
    EXPECT_EQ(UserTemplateFolder(nullptr, nullptr), "");
    // The folder the database reads first is the one sheets are saved in.
    EXPECT_EQ(LabelTemplateFolders("/x/conf", "/home/u", nullptr).front(),
              UserTemplateFolder("/x/conf", "/home/u"));
    EXPECT_EQ(SheetTemplateFileName(MySheet("../7 a")), "My_Shop_.._7_a.template");
    TLabelSheet dotted = MySheet("x");
    dotted.Brand = ".hidden";
    EXPECT_EQ(SheetTemplateFileName(dotted), "_hidden_x.template");
}

// Saved into a folder that does not exist yet, read back by the database
// reader; a second sheet of the same name replaces it only when asked.
TEST(SheetTemplateFile, ASavedSheetIsReadBackAndNeverReplacedUnasked) {
    const TempFolder home;
    const std::string folder = UserTemplateFolder(home.Path().c_str(), nullptr);
    std::string path;
    ASSERT_EQ(SaveSheetTemplate(MySheet("J-1"), folder, false, path), SheetSaveOutcome::Saved);
    EXPECT_EQ(path, folder + "/My_Shop_J-1.template");
    EXPECT_EQ(FolderListing(folder), "My_Shop_J-1.template;");

    const TLabelDatabase database = ReadLabelDatabase({folder});
    const TLabelSheet* read = FindSheetByPart(database.Sheets, "my/shop", "j-1");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(std::tuple(read->Cols, read->Rows, read->Width, read->Height, read->Top),
              std::tuple(3, 8, 70'000'000, 37'000'000, 500'000));

    const std::string before = ReadBytes(path);
    TLabelSheet changed = MySheet("J-1");
    changed.Rows = 7;
    EXPECT_EQ(SaveSheetTemplate(changed, folder, false, path), SheetSaveOutcome::Exists);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FolderListing(folder), "My_Shop_J-1.template;");  // no temporary left

    EXPECT_EQ(SaveSheetTemplate(changed, folder, true, path), SheetSaveOutcome::Saved);
    EXPECT_EQ(ReadLabelDatabase({folder}).Sheets.at(0).Rows, 7);
}

// A templates folder that is a file, or lies under one, cannot be made.
TEST(SheetTemplateFile, AFolderThatCannotBeMadeIsAnError) {
    const TempFolder home;
    const std::string file = home.File("templates");
    WriteBytes(file, "not a folder");
    std::string path;
    for (const std::string& folder : {file, file + "/sub"}) {
        try {
            SaveSheetTemplate(MySheet("J-1"), folder, false, path);
            ADD_FAILURE() << folder << ": no error";
        } catch (const EFileError& error) {
            EXPECT_EQ(error.Message().Kind, MessageKind::CannotCreateFile) << folder;
        }
    }
    EXPECT_EQ(ReadBytes(file), "not a folder");
    EXPECT_EQ(FolderListing(home.Path()), "templates;");
}

}  // namespace
