#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/LabelEntries.h"

namespace {

TTableRows Table(std::vector<std::string> header, std::vector<std::vector<std::string>> rows) {
    TTableRows table{std::move(header), {}, {}};
    std::int64_t line = table.Header.empty() ? 1 : 2;
    for (auto& cells : rows) table.Rows.push_back({line++, std::move(cells)});
    return table;
}

TTxm Layout(std::string code, std::string quantity, std::vector<std::string> captions = {}) {
    TTxm txm;
    txm.Type = bcCode128B;
    txm.CodeColumn = std::move(code);
    txm.QuantityColumn = std::move(quantity);
    for (std::size_t i = 0; i < captions.size(); ++i) txm.Captions[i].Template = captions[i];
    return txm;
}

struct Finding {
    std::int64_t line;
    std::int32_t column;
    std::string value;
    MessageKind reason;
    ListFindingKind kind;
};

void ExpectFindings(const std::vector<TListFinding>& actual, const std::vector<Finding>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].Line, expected[i].line) << i;
        EXPECT_EQ(actual[i].Column, expected[i].column) << i;
        EXPECT_EQ(actual[i].Value, expected[i].value) << i;
        EXPECT_EQ(actual[i].Reason.Kind, expected[i].reason) << i;
        EXPECT_EQ(actual[i].Kind, expected[i].kind) << i;
    }
}

TEST(TableLabels, RolesFillCodesQuantitiesAndCaptions) {
    const TTableRows table = Table(
        {"Aisle", "Shelf", "Bin", "Name", "Qty"},
        {{"A", "03", "7", "Widget, \"large\"", " 2 "}, {"B", "11", "1", "two\r\nlines", "1"}});
    const TTxm txm = Layout("{Aisle}-{Shelf}-{Bin}", "Qty",
                            {"{Name}", "Bin {{{3}}} of {Aisle}", "Literal {{only}}"});
    const TLabelList list = TableLabels(table, txm);
    EXPECT_TRUE(list.Findings.empty());
    ASSERT_EQ(list.Entries.size(), 2u);
    EXPECT_EQ(
        list.Entries[0],
        (TLabelEntry{"A-03-7", 2, 2, {"Widget, \"large\"", "Bin {7} of A", "Literal {only}"}}));
    EXPECT_EQ(list.Entries[1],
              (TLabelEntry{"B-11-1", 1, 3, {"two lines", "Bin {1} of B", "Literal {only}"}}));
}

TEST(TableLabels, TheCodeIsTheFirstColumnUnlessNamedWithOrWithoutBraces) {
    const TTableRows table = Table({"Name", "Code"}, {{"Nut", "N1"}});
    EXPECT_EQ(TableLabels(table, Layout("", "")).Entries.at(0).Code, "Nut");
    EXPECT_EQ(TableLabels(table, Layout("Code", "")).Entries.at(0).Code, "N1");
    EXPECT_EQ(TableLabels(table, Layout("2", "")).Entries.at(0).Code, "N1");
    EXPECT_EQ(TableLabels(table, Layout("{Code}", "")).Entries.at(0).Code, "N1");
    // Without a header only numbers name columns.
    const TTableRows bare = Table({}, {{"Nut", "N1"}});
    EXPECT_EQ(TableLabels(bare, Layout("{2}", "")).Entries.at(0).Code, "N1");
    EXPECT_EQ(TableLabels(bare, Layout("{2}", "")).Entries.at(0).Line, 1);
}

TEST(TableLabels, EveryBadRowIsReportedAndNoneIsLabelled) {
    const TTableRows table = Table({"Code", "Name", "Qty"}, {{"A1", "x", "1"},
                                                             {"A2", "x", "0"},
                                                             {"A3", "x", "10000"},
                                                             {"A4", "x", "two"},
                                                             {"A5", "x", ""},
                                                             {"A6", "x"},
                                                             {"A7"},
                                                             {"", "x", "3"},
                                                             {"A9", "x", "9999"}});
    const TLabelList list = TableLabels(table, Layout("Code", "Qty", {"{Name}"}));
    EXPECT_TRUE(list.HasErrors());
    using enum ListFindingKind;
    ExpectFindings(list.Findings, {{3, 3, "0", MessageKind::TableBadQuantity, Error},
                                   {4, 3, "10000", MessageKind::TableBadQuantity, Error},
                                   {5, 3, "two", MessageKind::TableBadQuantity, Error},
                                   {6, 3, "", MessageKind::TableBadQuantity, Error},
                                   {7, 3, "", MessageKind::TableMissingColumn, Error},
                                   {8, 3, "", MessageKind::TableMissingColumn, Error},
                                   {8, 2, "", MessageKind::TableMissingColumn, Error},
                                   {9, 1, "", MessageKind::ListEmptyCode, Warning}});
    ASSERT_EQ(list.Entries.size(), 3u);
    EXPECT_EQ(list.Entries[1].Copies, 3);
    EXPECT_EQ(list.Entries[2].Copies, 9999);
}

TEST(TableLabels, RolesNamingNoColumnAreOneErrorEach) {
    const TTableRows table = Table({"Code", "Name"}, {{"A1", "x"}, {"A2", "y"}});
    const TLabelList list =
        TableLabels(table, Layout("{Code}-{Bin}", "Count", {"{Name", "}{Name}", "{0}"}));
    using enum ListFindingKind;
    ExpectFindings(list.Findings, {{1, 0, "Count", MessageKind::TableUnknownColumn, Error},
                                   {1, 0, "Bin", MessageKind::TableUnknownColumn, Error},
                                   {1, 0, "{Name", MessageKind::TableBadTemplate, Error},
                                   {1, 0, "}{Name}", MessageKind::TableBadTemplate, Error},
                                   {1, 0, "0", MessageKind::TableUnknownColumn, Error}});
    EXPECT_TRUE(list.Entries.empty());
}

TEST(TableLabels, RefusedCodesAreListedAndStillLabelled) {
    TTxm txm = Layout("", "");
    txm.Type = bcCodeEAN13;
    const TTableRows table =
        Table({"EAN"}, {{"4006381333931"}, {"40063813339X1"}, {"4006381333932"}});
    const TLabelList list = TableLabels(table, txm);
    EXPECT_FALSE(list.HasErrors());
    using enum ListFindingKind;
    ExpectFindings(list.Findings,
                   {{3, 1, "40063813339X1", MessageKind::CodeNotNumeric, RefusedCode},
                    {4, 1, "4006381333932", MessageKind::CodeWrongCheckDigit, RefusedCode}});
    EXPECT_EQ(list.Entries.size(), 3u);
    // The encoder's own refusals count too: Code 39 has no lower case.
    txm.Type = bcCode39;
    const TLabelList lower = TableLabels(Table({}, {{"ab"}}), txm);
    ASSERT_EQ(lower.Findings.size(), 1u);
    EXPECT_EQ(lower.Findings[0].Kind, RefusedCode);
}

TEST(PlainLists, EveryBadQuantityIsFoundAndCaptionsSeeTheCode) {
    const std::vector<std::string> lines = {"A1\t2", "A2\t0", "", "A4\tx", "A5"};
    TTxm txm = Layout("", "", {"[{1}]"});
    using enum ListFindingKind;
    ExpectFindings(CheckPlainList(lines, txm, true),
                   {{2, 2, "0", MessageKind::TableBadQuantity, Error},
                    {4, 2, "x", MessageKind::TableBadQuantity, Error}});
    // Without quantities the tab is part of the code, which Code 128 B
    // cannot carry.
    ExpectFindings(CheckPlainList(lines, txm, false),
                   {{1, 0, "A1\t2", MessageKind::CodeBadCharacter, RefusedCode},
                    {2, 0, "A2\t0", MessageKind::CodeBadCharacter, RefusedCode},
                    {4, 0, "A4\tx", MessageKind::CodeBadCharacter, RefusedCode}});
    const TLabelList list = PlainLabels(lines, txm, false);
    ASSERT_EQ(list.Entries.size(), 5u);
    EXPECT_EQ(list.Entries[0], (TLabelEntry{"A1\t2", 1, 1, {"[A1\t2]", "", ""}}));
    EXPECT_EQ(list.Entries[2].Captions[0], "[]");
    const TLabelList counted = PlainLabels(lines, txm, true);
    EXPECT_EQ(counted.Entries.size(), 3u);
    EXPECT_EQ(counted.Entries[0], (TLabelEntry{"A1", 2, 1, {"[A1]", "", ""}}));
}

}  // namespace
