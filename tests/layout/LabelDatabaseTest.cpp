#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "layout/LabelDatabase.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

const std::string SystemTemplates = "/usr/share/libglabels-3.0/templates";

constexpr std::int64_t Mm(double mm) {
    return static_cast<std::int64_t>(mm * 1e6 + 0.5);
}
constexpr std::int64_t In(double in) {
    return static_cast<std::int64_t>(in * 25.4e6 + 0.5);
}

const TLabelSheet* Find(const TLabelDatabase& database, std::string_view brand,
                        std::string_view part) {
    for (const TLabelSheet& sheet : database.Sheets)
        if (sheet.Brand == brand && sheet.Part == part) return &sheet;
    return nullptr;
}

std::vector<std::string> Parts(const TLabelDatabase& database) {
    std::vector<std::string> parts;
    for (const TLabelSheet& sheet : database.Sheets) parts.push_back(sheet.Part);
    return parts;
}

TEST(LabelDatabase, ReadsTheShapesLayoutsAndEquivalentsOfATemplatesFile) {
    const TLabelDatabase database = ReadLabelDatabase({TARROWBY_TEMPLATE_FIXTURES});
    EXPECT_THAT(Parts(database), ElementsAre("R1", "C1", "G1", "P1", "R2", "R3"));
    EXPECT_THAT(database.LeftOutShapes, ElementsAre(Pair("Label-cd", 2), Pair("Label-ellipse", 1)));
    EXPECT_EQ(database.LeftOutLayouts, 1);
    EXPECT_EQ(database.LeftOutInvalid, 5);

    const TLabelSheet* r1 = Find(database, "Shop", "R1");
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(r1->Name, "Shop R1");
    EXPECT_EQ(r1->Description, "Plain labels");
    EXPECT_THAT(r1->Equivalents, ElementsAre("R1A", "Other X9", "R2"));
    EXPECT_EQ(r1->Paper, "A4");
    EXPECT_EQ(r1->PaperWidth, Mm(210));
    EXPECT_EQ(r1->Width, Mm(50));  // the first reading, not the later "shop r1"
    EXPECT_EQ(r1->Height, Mm(30));
    EXPECT_EQ(std::tuple(r1->Cols, r1->Rows, r1->Left, r1->Top, r1->PitchX, r1->PitchY),
              std::tuple(3, 5, Mm(10), Mm(20), Mm(60), Mm(40)));
    EXPECT_FALSE(r1->Inches);
    EXPECT_FALSE(r1->Round);

    const TLabelSheet* r3 = Find(database, "Shop", "R3");
    ASSERT_NE(r3, nullptr);
    EXPECT_EQ(std::tuple(r3->Width, r3->Cols, r3->Left), std::tuple(Mm(50), 3, Mm(10)));
    EXPECT_EQ(r3->Description, "Same as R1");  // inherited through R2
    EXPECT_THAT(r3->Equivalents, ElementsAre("R2"));

    const TLabelSheet* c1 = Find(database, "Shop", "C1");
    ASSERT_NE(c1, nullptr);
    EXPECT_TRUE(c1->Round);
    EXPECT_EQ(c1->Description, "Dots");
    EXPECT_EQ(c1->Paper, "Letter");
    EXPECT_EQ(std::tuple(c1->Width, c1->Height, c1->Left, c1->PitchX),
              std::tuple(In(1), In(1), In(1), In(2)));

    const TLabelSheet* g1 = Find(database, "Shop", "G1");
    ASSERT_NE(g1, nullptr);
    EXPECT_EQ(std::tuple(g1->Cols, g1->Rows, g1->Top, g1->PitchY),
              std::tuple(2, 4, Mm(10), Mm(20)));

    const TLabelSheet* p1 = Find(database, "Shop", "P1");
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(std::tuple(p1->Paper, p1->PaperWidth, p1->PaperHeight, p1->PitchX, p1->PitchY),
              std::tuple(std::string("Other"), Mm(100), Mm(150), Mm(90), Mm(140)));
}

TEST(LabelDatabase, SkipsAMalformedFileWholeAndNamesEveryTemplateLeftOut) {
    const std::string folder = TARROWBY_TEMPLATE_FIXTURES;
    const TLabelDatabase database = ReadLabelDatabase({folder});
    EXPECT_EQ(Find(database, "Broken", "B1"), nullptr);
    std::vector<std::vector<std::string>> messages;
    for (const TMessage& m : database.Messages) {
        std::vector<std::string> line{MessageFormat(m.Kind)};
        line.insert(line.end(), m.Args.begin(), m.Args.end());
        messages.push_back(line);
    }
    const std::string shop = folder + "/shop-templates.xml";
    const auto invalid = [&](const char* name) {
        return std::vector<std::string>{MessageFormat(MessageKind::TemplateInvalid), shop, name};
    };
    EXPECT_THAT(messages,
                ElementsAre(ElementsAre(MessageFormat(MessageKind::TemplateFileMalformed),
                                        folder + "/broken-templates.xml", "10", "mismatched tag"),
                            invalid("Shop BadLength"), invalid("Shop OffPaper"),
                            invalid("Shop Overlap"), invalid("Shop NoPaper"),
                            ElementsAre(MessageFormat(MessageKind::TemplateNoEquivalent),
                                        "Shop Lost", "Nowhere")));
}

TEST(LabelDatabase, AFolderReadTwiceOrMissingAddsNothing) {
    const TLabelDatabase once = ReadLabelDatabase({TARROWBY_TEMPLATE_FIXTURES});
    const TLabelDatabase twice = ReadLabelDatabase(
        {"/nonexistent/folder", TARROWBY_TEMPLATE_FIXTURES, TARROWBY_TEMPLATE_FIXTURES});
    EXPECT_EQ(Parts(twice), Parts(once));
    EXPECT_EQ(twice.LeftOutShapes, once.LeftOutShapes);
    EXPECT_EQ(twice.LeftOutInvalid, once.LeftOutInvalid);
}

TEST(LabelDatabase, LooksInTheUserFolderFirstThenEveryDataFolder) {
    EXPECT_THAT(LabelTemplateFolders("/c", "/h", "/a::/b/"),
                ElementsAre("/c/libglabels/templates", "/a/libglabels-3.0/templates",
                            "/b//libglabels-3.0/templates"));
    EXPECT_THAT(
        LabelTemplateFolders("", "/h", nullptr),
        ElementsAre("/h/.config/libglabels/templates", "/usr/local/share/libglabels-3.0/templates",
                    "/usr/share/libglabels-3.0/templates"));
}

TEST(LabelDatabase, ReadsPaperSizesInAnyUnit) {
    const std::vector<TLabelPaper> papers = ReadLabelPapers(
        R"(<Glabels-paper-sizes><Paper-size id="A4" width="210mm" height="297mm"/>
           <Paper-size id="L" width="8.5in" height="792pt"/>
           <Paper-size id="bad" width="" height="1in"/></Glabels-paper-sizes>)");
    ASSERT_EQ(papers.size(), 2u);
    EXPECT_EQ(std::tuple(papers[1].Id, papers[1].Width, papers[1].Height),
              std::tuple(std::string("L"), In(8.5), In(11)));
    EXPECT_TRUE(ReadLabelPapers("<Glabels-paper-sizes>").empty());
}

// The package's whole database: every file reads, and what is left out is
// only what the program cannot print on.
TEST(InstalledLabelDatabase, ReadsEveryTemplateOfThePackage) {
    if (!std::filesystem::exists(SystemTemplates + "/paper-sizes.xml"))
        GTEST_SKIP() << "glabels-data is not installed (no " << SystemTemplates << ")";
    const TLabelDatabase database = ReadLabelDatabase({SystemTemplates});
    int templates = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SystemTemplates)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (std::size_t at = text.str().find("<Template "); at != std::string::npos;
             at = text.str().find("<Template ", at + 1))
            ++templates;
    }
    int shapes = 0;
    std::ostringstream log;
    log << templates << " templates: " << database.Sheets.size() << " sheets read; left out: ";
    for (const auto& [shape, count] : database.LeftOutShapes) {
        log << count << " " << shape << ", ";
        shapes += count;
    }
    log << database.LeftOutLayouts << " with layouts that are not one grid, "
        << database.LeftOutInvalid << " invalid";
    for (const TMessage& m : database.Messages) log << "\n  " << MessageText(m);
    std::cout << log.str() << "\n";
    RecordProperty("LabelDatabase", log.str());

    EXPECT_EQ(static_cast<int>(database.Sheets.size()) + shapes + database.LeftOutLayouts +
                  database.LeftOutInvalid,
              templates);
    for (const TMessage& m : database.Messages)
        EXPECT_NE(m.Kind, MessageKind::TemplateFileMalformed) << MessageText(m);
    EXPECT_GT(database.Sheets.size(), 1000u);
    for (const TLabelSheet& sheet : database.Sheets) {
        EXPECT_FALSE(sheet.Brand.empty() || sheet.Part.empty()) << sheet.Name;
        EXPECT_LE(sheet.Left + (sheet.Cols - 1) * sheet.PitchX + sheet.Width,
                  sheet.PaperWidth + 1'000)
            << sheet.Name;
    }
}

// Well-known sheets against the figures their makers publish. Where the
// database gives another figure, the row says so; the test then shows the
// difference and fails once the database agrees, so the note cannot go stale.
TEST(InstalledLabelDatabase, WellKnownSheetsHaveTheirPublishedDimensions) {
    if (!std::filesystem::exists(SystemTemplates + "/paper-sizes.xml"))
        GTEST_SKIP() << "glabels-data is not installed (no " << SystemTemplates << ")";
    const TLabelDatabase database = ReadLabelDatabase({SystemTemplates});
    struct TPublished {
        const char* Brand;
        const char* Part;
        const char* Paper;
        int Cols, Rows;
        std::int64_t Width, Height, Top, Left, PitchX, PitchY;
        std::vector<std::string> DatabaseDiffers;
    };
    const std::vector<TPublished> table = {
        {"Avery",
         "L7160",
         "A4",
         3,
         7,
         Mm(63.5),
         Mm(38.1),
         Mm(15.15),
         Mm(7.25),
         Mm(66),
         Mm(38.1),
         {"Width", "Top", "Left"}},
        {"Avery",
         "L7163",
         "A4",
         2,
         7,
         Mm(99.1),
         Mm(38.1),
         Mm(15.15),
         Mm(4.65),
         Mm(101.6),
         Mm(38.1),
         {"Left", "PitchX"}},
        {"Avery",
         "L7651",
         "A4",
         5,
         13,
         Mm(38.1),
         Mm(21.2),
         Mm(10.9),
         Mm(4.75),
         Mm(40.6),
         Mm(21.2),
         {}},
        {"Avery",
         "5160",
         "Letter",
         3,
         10,
         In(2.625),
         In(1),
         In(0.5),
         In(0.1875),
         In(2.75),
         In(1),
         {"Left", "PitchX"}},
        {"Avery", "5163", "Letter", 2, 5, In(4), In(2), In(0.5), In(0.1625), In(4.1875), In(2), {}},
        {"Avery",
         "5167",
         "Letter",
         4,
         20,
         In(1.75),
         In(0.5),
         In(0.5),
         In(0.28125),
         In(2.0625),
         In(0.5),
         {}},
        {"Zweckform", "3474", "A4", 3, 8, Mm(70), Mm(37), Mm(0.5), Mm(0), Mm(70), Mm(37), {"Top"}},
    };
    constexpr std::int64_t Agrees = 100'000;  // 0.1 mm
    for (const TPublished& row : table) {
        SCOPED_TRACE(std::string(row.Brand) + " " + row.Part);
        const TLabelSheet* sheet = Find(database, row.Brand, row.Part);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->Paper, row.Paper);
        EXPECT_EQ(std::pair(sheet->Cols, sheet->Rows), std::pair(row.Cols, row.Rows));
        const std::vector<std::tuple<const char*, std::int64_t, std::int64_t>> lengths = {
            {"Width", sheet->Width, row.Width},    {"Height", sheet->Height, row.Height},
            {"Top", sheet->Top, row.Top},          {"Left", sheet->Left, row.Left},
            {"PitchX", sheet->PitchX, row.PitchX}, {"PitchY", sheet->PitchY, row.PitchY}};
        for (const auto& [what, read, published] : lengths) {
            const bool differs = std::find(row.DatabaseDiffers.begin(), row.DatabaseDiffers.end(),
                                           what) != row.DatabaseDiffers.end();
            if (differs)
                std::cout << row.Brand << " " << row.Part << " " << what << ": database "
                          << read / 1e6 << " mm, published " << published / 1e6 << " mm\n";
            EXPECT_EQ(std::llabs(read - published) > Agrees, differs)
                << what << ": database " << read / 1e6 << " mm, published " << published / 1e6
                << " mm";
        }
    }
}

}  // namespace
