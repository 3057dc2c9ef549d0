#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "layout/LabelDatabase.h"
#include "layout/SheetSearch.h"

namespace {

using testing::Contains;
using testing::ElementsAreArray;

std::vector<std::string> Names(const std::vector<const TLabelSheet*>& sheets) {
    std::vector<std::string> names;
    for (const TLabelSheet* sheet : sheets) names.push_back(sheet->Name);
    return names;
}

TEST(SheetSearch, FindsBuiltInSheetsBySizeAndWords) {
    const struct {
        const char* Query;
        std::vector<std::string> Found;
    } table[] = {
        {"70x37", {"A4 3×8 70×37 mm"}},
        {"70 X 37.4", {"A4 3×8 70×37 mm"}},  // within the tolerance
        {"70x37.6", {}},                     // just beyond it
        {"63.5 × 38.1", {"A4 3×7 63.5×38.1 mm"}},
        {"38,1*63,5mm", {"A4 3×7 63.5×38.1 mm"}},  // either way round, decimal comma
        {"2.625 x 1", {"Letter 3×10 2⅝×1 in"}},    // inches without saying so
        {"2.625 x 1 mm", {}},
        {"4\" x 2\"", {"Letter 2×5 4×2 in"}},
        {"letter 4 x 2", {"Letter 2×5 4×2 in"}},
        {"a4 99.1x38.1", {"A4 2×7 99.1×38.1 mm"}},
        {"Letter 1¾", {"Letter 4×20 1¾×½ in"}},
        {"a4 105", {"A4 2×8 105×37 mm", "A4 2×5 105×57 mm", "A4 2×2 105×148.5 mm"}},
        {"nosuch", {}},
    };
    for (const auto& row : table)
        EXPECT_THAT(Names(FindSheets(LabelSheets(), row.Query)), ElementsAreArray(row.Found))
            << row.Query;
    EXPECT_EQ(FindSheets(LabelSheets(), "  ").size(), LabelSheets().size());
}

TEST(SheetSearch, AnEntryShowsBrandPartSizeAndCount) {
    TLabelSheet avery;
    avery.Name = "Avery 5160";
    avery.Brand = "Avery";
    avery.Part = "5160";
    avery.Cols = 3;
    avery.Rows = 10;
    avery.Width = 66'675'000;
    avery.Height = NanometresPerInch;
    avery.Inches = true;
    EXPECT_EQ(MessageText(SheetEntry(avery)), "Avery 5160　2.625 × 1 in　每张 30 个");

    TLabelSheet round = avery;
    round.Round = true;
    round.Width = round.Height = NanometresPerInch * 4 / 3;
    EXPECT_EQ(LabelSizeText(round), "Ø 1.3333 in");

    const TLabelSheet* builtIn = FindLabelSheet("A4 3×7 63.5×38.1 mm");
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(MessageText(SheetEntry(*builtIn)), "A4 3×7 63.5×38.1 mm　63.5 × 38.1 mm　每张 21 个");
}

// The sheets a user holding a box of labels finds in the installed database.
TEST(InstalledSheetSearch, FindsSheetsTheWayTheyAreSold) {
    const std::string folder = "/usr/share/libglabels-3.0/templates";
    if (!std::filesystem::exists(folder + "/paper-sizes.xml"))
        GTEST_SKIP() << "glabels-data is not installed (no " << folder << ")";
    const TLabelDatabase database = ReadLabelDatabase({folder});
    const struct {
        const char* Query;
        const char* MustFind;
    } table[] = {
        {"L7160", "Avery L7160"},
        {"avery 5160", "Avery 5160"},
        {"AVERY l7163", "Avery L7163"},
        {"70x37", "Zweckform 3474"},
        {"2.625 x 1", "Avery 5160"},
        {"63.5 × 38.1", "Avery L7160"},
        {"zweckform 3474", "Zweckform 3474"},
        {"4 x 2 in", "Avery 5163"},
    };
    for (const auto& row : table) {
        const std::vector<const TLabelSheet*> found = FindSheets(database.Sheets, row.Query);
        std::cout << "\"" << row.Query << "\": " << found.size() << " sheets:";
        for (std::size_t i = 0; i < found.size() && i < 8; ++i)
            std::cout << " [" << MessageText(SheetEntry(*found[i])) << "]";
        std::cout << (found.size() > 8 ? " …\n" : "\n");
        EXPECT_THAT(Names(found), Contains(row.MustFind)) << row.Query;
    }
    for (const TLabelSheet* sheet : FindSheets(database.Sheets, "avery 5160"))
        EXPECT_EQ(sheet->Brand, "Avery") << sheet->Name;
    for (const TLabelSheet* sheet : FindSheets(database.Sheets, "70x37")) {
        const bool upright = std::llabs(sheet->Width - 70'000'000) <= SheetSizeTolerance &&
                             std::llabs(sheet->Height - 37'000'000) <= SheetSizeTolerance;
        const bool turned = std::llabs(sheet->Height - 70'000'000) <= SheetSizeTolerance &&
                            std::llabs(sheet->Width - 37'000'000) <= SheetSizeTolerance;
        EXPECT_TRUE(upright || turned) << sheet->Name;
    }
}

}  // namespace

namespace {

TLabelSheet Sold(const std::string& brand, const std::string& part) {
    TLabelSheet sheet;
    sheet.Brand = brand;
    sheet.Part = part;
    sheet.Name = brand + " " + part;
    return sheet;
}

// What "/sheet" takes: a part number or brand and part in full, never a
// part of one.
TEST(SheetSearch, ANameStandsForTheSheetsOfThatPartNumber) {
    std::vector<TLabelSheet> sheets = {Sold("Avery", "L7160"), Sold("Herma", "4678"),
                                       Sold("Avery Zweckform", "4678"), Sold("Avery", "5160")};
    sheets.push_back(*FindLabelSheet("A4 3×8 70×37 mm"));
    const struct {
        const char* Name;
        std::vector<std::string> Found;
    } table[] = {
        {"L7160", {"Avery L7160"}},
        {" avery   l7160 ", {"Avery L7160"}},
        {"4678", {"Herma 4678", "Avery Zweckform 4678"}},  // ambiguous
        {"avery zweckform 4678", {"Avery Zweckform 4678"}},
        {"a4 3×8 70×37 MM", {"A4 3×8 70×37 mm"}},
        {"L716", {}},
        {"Avery", {}},
        {"", {}},
    };
    for (const auto& row : table)
        EXPECT_THAT(Names(SheetsNamed(sheets, row.Name)), ElementsAreArray(row.Found)) << row.Name;
}

}  // namespace
