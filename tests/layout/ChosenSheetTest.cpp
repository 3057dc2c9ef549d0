#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RecordingFakes.h"
#include "layout/ChosenSheet.h"
#include "layout/Compose.h"
#include "layout/SheetTemplate.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

TLabelSheet DatabaseSheet(const std::string& brand, const std::string& part, std::int32_t cols) {
    TLabelSheet sheet;
    sheet.Name = brand + " " + part;
    sheet.Brand = brand;
    sheet.Part = part;
    sheet.Paper = "A4";
    sheet.PaperWidth = 210'000'000;
    sheet.PaperHeight = 297'000'000;
    sheet.Cols = cols;
    sheet.Rows = 2;
    sheet.Width = sheet.PitchX = 50'000'000;
    sheet.Height = sheet.PitchY = 30'000'000;
    sheet.Left = 5'000'000;
    sheet.Top = 10'000'000;
    return sheet;
}

TEST(ChosenSheet, BrandAndPartFirstThenTheBuiltInName) {
    const std::vector<TLabelSheet> database = {DatabaseSheet("Avery", "L7160", 3),
                                               DatabaseSheet("Herma", "L7160", 4)};
    const struct {
        const char* Case;
        const char* Sheet;
        const char* Brand;
        const char* Part;
        std::optional<std::string> Found;
    } cases[] = {
        {"brand and part, without case", "", "herma", "l7160", "Herma L7160"},
        {"the brand tells two parts apart", "", "Avery", "L7160", "Avery L7160"},
        {"a part the database lacks: the built-in name", "A4 3×8 70×37 mm", "Avery", "X1",
         "A4 3×8 70×37 mm"},
        {"an old layout: the built-in name alone", "A4 3×8 70×37 mm", "", "", "A4 3×8 70×37 mm"},
        {"neither", "Avery X1", "Avery", "X1", std::nullopt},
        {"no sheet", "", "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        TTxm txm;
        txm.Sheet = c.Sheet;
        txm.SheetBrand = c.Brand;
        txm.SheetPart = c.Part;
        const std::optional<TLabelSheet> sheet = ChosenSheet(txm, database);
        EXPECT_EQ(sheet ? std::optional(sheet->Name) : std::nullopt, c.Found) << c.Case;
    }
}

TEST(ChosenSheet, NamingASheetSetsAllThreeKeysOrOnlyTheName) {
    TTxm txm;
    NameSheet(txm, DatabaseSheet("Avery", "L7160", 3));
    EXPECT_EQ(std::tuple(txm.Sheet, txm.SheetBrand, txm.SheetPart),
              std::tuple("Avery L7160", "Avery", "L7160"));
    NameSheet(txm, *FindLabelSheet("A4 3×8 70×37 mm"));
    EXPECT_EQ(std::tuple(txm.Sheet, txm.SheetBrand, txm.SheetPart),
              std::tuple("A4 3×8 70×37 mm", "", ""));
}

// A sheet of the user's templates folder is found by composition through
// the installed database, and its outlines reach the page only when asked.
TEST(ChosenSheet, CompositionPutsTheBlocksOnADatabaseSheet) {
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / ("chosen-sheet-" + std::to_string(getpid()));
    fs::create_directories(home / "libglabels/templates");
    const TLabelSheet saved = DatabaseSheet("Mine", "M-3", 3);
    std::ofstream(home / "libglabels/templates/Mine_M-3.template") << SheetTemplateXml(saved);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("XDG_DATA_DIRS", (home / "none").c_str(), 1);
    ReloadInstalledLabelDatabase();

    TTxm txm;
    txm.SheetBrand = "Mine";
    txm.SheetPart = "M-3";
    TPageMetrics metrics;
    metrics.ResolutionX = metrics.ResolutionY = 254;  // 10 dots per millimetre
    metrics.PageWidth = 2100;
    metrics.PageHeight = 2970;
    const std::vector<std::string> list(6, "1");
    for (const bool outlines : {true, false}) {
        TBarcode barcode = NewPageBarcode();
        FakePrinter printer;
        FakeProgress progress;
        progress.Calls = &printer.Calls;
        ASSERT_TRUE(ComposePages(
            ComposeJob{txm, metrics, list, {.ShowGrid = true, .OutlinesOnSheet = outlines}},
            barcode, {printer, progress}));
        std::vector<std::string> frames;
        for (const std::string& mark : printer.Pages.at(0).Marks)
            if (mark.rfind("rect ", 0) == 0) frames.push_back(mark);
        if (outlines) {
            ASSERT_THAT(frames, SizeIs(6));
            EXPECT_EQ(frames.front(), "rect 50,100 550,400");
            EXPECT_EQ(frames.back(), "rect 1050,400 1550,700");
        } else {
            EXPECT_THAT(frames, IsEmpty());
        }
    }
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_DIRS");
    ReloadInstalledLabelDatabase();
    fs::remove_all(home);
}

}  // namespace
