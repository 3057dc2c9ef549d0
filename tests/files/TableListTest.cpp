#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "files/FileError.h"
#include "files/LayoutFile.h"
#include "files/TableList.h"

namespace {

using Cells = std::vector<std::string>;

struct RowCase {
    const char* name;
    std::string text;
    TableFormat format;
    bool header;
    Cells expectedHeader;
    std::vector<std::pair<std::int64_t, Cells>> rows;
};

class TableRowsRead : public testing::TestWithParam<RowCase> {};

TEST_P(TableRowsRead, CellsAndTheLinesTheyBeginOn) {
    const RowCase& c = GetParam();
    const TTableRows table = ParseTable(c.text, c.format, c.header);
    EXPECT_EQ(table.Header, c.expectedHeader);
    ASSERT_EQ(table.Rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(table.Rows[i].Line, c.rows[i].first) << i;
        EXPECT_EQ(table.Rows[i].Cells, c.rows[i].second) << i;
    }
    EXPECT_TRUE(table.Findings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableRowsRead,
    testing::Values(RowCase{"QuotedCommasQuotesAndBreaks",
                            "Code,Name\nA1,\"Widget, large\"\n\"B,2\",\"say "
                            "\"\"hi\"\"\"\nC3,\"two\nlines\"\nD4,x\n",
                            TableFormat::Csv,
                            true,
                            {"Code", "Name"},
                            {{2, {"A1", "Widget, large"}},
                             {3, {"B,2", "say \"hi\""}},
                             {4, {"C3", "two\nlines"}},
                             {6, {"D4", "x"}}}},
                    RowCase{"SemicolonsDetectedCommasKept",
                            "Code;Price\r\nA1;3,50\r\n\r\nB2;\"1;2\"\r\n",
                            TableFormat::Csv,
                            true,
                            {"Code", "Price"},
                            {{2, {"A1", "3,50"}}, {4, {"B2", "1;2"}}}},
                    RowCase{"MoreCommasThanSemicolonsIsComma",
                            "a,b;c,d\n",
                            TableFormat::Csv,
                            false,
                            {},
                            {{1, {"a", "b;c", "d"}}}},
                    RowCase{"BlanksAndEmptyCellsKept",
                            " A1 ,,x\n",
                            TableFormat::Csv,
                            false,
                            {},
                            {{1, {" A1 ", "", "x"}}}},
                    RowCase{"TabSeparatedWithoutHeaderAndNoFinalBreak",
                            "A1\tWidget, large\t2\nB2\t\"tab\there\"\t1",
                            TableFormat::Tsv,
                            false,
                            {},
                            {{1, {"A1", "Widget, large", "2"}}, {2, {"B2", "tab\there", "1"}}}},
                    RowCase{"LoneCarriageReturnsBreakLines",
                            "Code\rA1\rB2\r",
                            TableFormat::Csv,
                            true,
                            {"Code"},
                            {{2, {"A1"}}, {3, {"B2"}}}}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST(TableRows, AnUnterminatedQuoteIsAnErrorOnTheRowAndColumnItOpensIn) {
    const TTableRows table =
        ParseTable("Code,Name,Qty\nA1,x,1\nB2,\"open,1\nC3,y,1\n", TableFormat::Csv, true);
    ASSERT_EQ(table.Findings.size(), 1u);
    EXPECT_EQ(table.Findings[0].Line, 3);
    EXPECT_EQ(table.Findings[0].Column, 2);
    EXPECT_EQ(table.Findings[0].Kind, ListFindingKind::Error);
    EXPECT_EQ(table.Findings[0].Reason.Kind, MessageKind::TableUnterminatedQuote);
    ASSERT_EQ(table.Rows.size(), 2u);
    EXPECT_EQ(table.Rows[1].Cells, (Cells{"B2"}));
}

TEST(TableRows, AStrayQuoteInsideACellStaysAQuote) {
    const TTableRows table = ParseTable("5\" pipe,x\n", TableFormat::Csv, false);
    ASSERT_EQ(table.Rows.size(), 1u);
    EXPECT_EQ(table.Rows[0].Cells, (Cells{"5\" pipe", "x"}));
    EXPECT_TRUE(table.Findings.empty());
}

TEST(TableFiles, ReadInEveryEncodingListsTake) {
    TempFolder folder;
    const std::string utf8 = "Code,名称\nA1,苹果\n";
    // "名称" and "苹果" in GB18030, and the same text in UTF-16 LE with a mark.
    const std::string gb = "Code,\xC3\xFB\xB3\xC6\nA1,\xC6\xBB\xB9\xFB\n";
    std::string utf16 = "\xFF\xFE";
    for (const char16_t unit : std::u16string(u"Code,名称\nA1,苹果\n")) {
        utf16 += static_cast<char>(unit & 0xFF);
        utf16 += static_cast<char>(unit >> 8);
    }
    for (const std::string& bytes : {utf8, gb, utf16}) {
        WriteBytes(folder.File("t.csv"), bytes);
        const TTableRows table = ReadTableFile(folder.File("t.csv"), TableFormat::Csv, true);
        EXPECT_EQ(table.Header, (Cells{"Code", "名称"}));
        ASSERT_EQ(table.Rows.size(), 1u);
        EXPECT_EQ(table.Rows[0].Cells, (Cells{"A1", "苹果"}));
    }
    EXPECT_THROW(ReadTableFile(folder.File("missing.csv"), TableFormat::Csv, true), EFileError);
}

TEST(TableFiles, TheFormatComesFromTheLayoutElseTheName) {
    struct Case {
        const char* key;
        const char* file;
        std::optional<TableFormat> format;
    };
    for (const Case& c :
         {Case{"", "list.csv", TableFormat::Csv}, Case{"", "LIST.TSV", TableFormat::Tsv},
          Case{"", "list.txt", std::nullopt}, Case{"", "csv", std::nullopt},
          Case{"", "-", std::nullopt}, Case{"CSV", "-", TableFormat::Csv},
          Case{"tsv", "list.txt", TableFormat::Tsv}, Case{"None", "list.csv", std::nullopt}}) {
        TTxm txm;
        txm.Table = c.key;
        EXPECT_EQ(ListTableFormat(txm, c.file), c.format) << c.key << " " << c.file;
    }
}

}  // namespace
