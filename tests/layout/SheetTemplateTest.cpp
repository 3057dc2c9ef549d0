#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "layout/LabelDatabase.h"
#include "layout/PageGrid.h"
#include "layout/SheetTemplate.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

TLabelDatabase ReadBack(const std::string& xml) {
    TLabelTemplateReader reader(
        {{"A4", 210'000'000, 297'000'000}, {"US-Letter", 215'900'000, 279'400'000}});
    reader.Read(xml, "saved.template");
    return reader.Finish();
}

// A4 at 600 dpi, printable from 1/4 inch across and 1/2 inch down.
TPageMetrics A4At600() {
    TPageMetrics metrics;
    metrics.ResolutionX = metrics.ResolutionY = 600;
    metrics.PaperWidth = 4961;
    metrics.PaperHeight = 7016;
    metrics.PrintableLeft = 150;
    metrics.PrintableTop = 300;
    metrics.PageWidth = metrics.PaperWidth - 300;
    metrics.PageHeight = metrics.PaperHeight - 600;
    return metrics;
}

TEST(SheetTemplate, ALayoutsGridReadsBackAsTheSameSheet) {
    TTxm txm;
    txm.W = 1653;  // 69.98 mm
    txm.H = 874;   // 37.0 mm
    txm.W1 = -150;
    txm.H1 = -288;
    txm.W2 = 0;
    txm.H2 = 0;
    txm.Cols = 3;
    txm.Rows = 0;  // as many as fit, the margin below as wide as the one above
    const TLabelSheet sheet =
        SheetOfLayout(txm, A4At600(), {"Kitchen & <Co>", "Jar \"7\"", "Spice jars"});
    EXPECT_EQ(sheet.Paper, "A4");
    EXPECT_EQ(sheet.Left, 0);
    EXPECT_EQ(sheet.Top, 12 * 25'400'000 / 600);
    EXPECT_EQ(std::pair(sheet.Cols, sheet.Rows), std::pair(3, 8));

    const TLabelDatabase database = ReadBack(SheetTemplateXml(sheet));
    for (const TMessage& m : database.Messages) ADD_FAILURE() << MessageText(m);
    ASSERT_THAT(database.Sheets, SizeIs(1));
    const TLabelSheet& read = database.Sheets[0];
    EXPECT_EQ(read.Brand, "Kitchen & <Co>");
    EXPECT_EQ(read.Part, "Jar \"7\"");
    EXPECT_EQ(read.Description, "Spice jars");
    EXPECT_EQ(read.Paper, "A4");
    EXPECT_EQ(std::tuple(read.Cols, read.Rows, read.Width, read.Height),
              std::tuple(sheet.Cols, sheet.Rows, sheet.Width, sheet.Height));
    EXPECT_EQ(std::tuple(read.Left, read.Top, read.PitchX, read.PitchY),
              std::tuple(sheet.Left, sheet.Top, sheet.PitchX, sheet.PitchY));
}

TEST(SheetTemplate, APaperThatIsNeitherA4NorLetterKeepsItsSize) {
    TPageMetrics metrics;  // 100 x 150 mm at 10 dots per millimetre
    TTxm txm;
    txm.W = 480;
    txm.H = 300;
    txm.W1 = 10;
    txm.H1 = 0;
    txm.W2 = 20;
    txm.H2 = 0;
    txm.Cols = 2;
    txm.Rows = 5;
    const TLabelSheet sheet = SheetOfLayout(txm, metrics, {"", "Roll 48", ""});
    EXPECT_EQ(sheet.Paper, "Other");
    const TLabelDatabase database = ReadBack(SheetTemplateXml(sheet));
    ASSERT_THAT(database.Sheets, SizeIs(1));
    const TLabelSheet& read = database.Sheets[0];
    EXPECT_EQ(read.PaperWidth, 100'000'000);
    EXPECT_EQ(read.PaperHeight, 150'000'000);
    EXPECT_EQ(read.Width, 48'000'000);
    EXPECT_EQ(read.PitchX, 50'000'000);
    EXPECT_EQ(read.Left, 1'000'000);
}

TEST(SheetTemplate, AGridThatCannotBePlannedOrRunsOffThePaperIsRefused) {
    TTxm txm;
    txm.W = 0;
    txm.W2 = 0;
    EXPECT_THROW(SheetOfLayout(txm, TPageMetrics{}, {"A", "B", ""}), ELayoutError);
    // Three labels of 70.02 mm are wider than A4.
    txm.W = 1654;
    txm.W1 = -150;
    txm.Cols = 3;
    try {
        SheetOfLayout(txm, A4At600(), {"A", "B", ""});
        ADD_FAILURE() << "no error";
    } catch (const ELayoutError& error) {
        EXPECT_EQ(error.Message().Kind, MessageKind::SheetOffPaper);
    }
    // Overlapping labels are no sheet either.
    txm.W = 1000;
    txm.W2 = -10;
    EXPECT_THROW(SheetOfLayout(txm, A4At600(), {"A", "B", ""}), ELayoutError);
}

}  // namespace
