// Symbols encoded ahead on another thread are the symbols encoded on the
// spot, error for error, whatever is asked for and in whatever order.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "barcode/ZintAhead.h"

namespace {

bool SameGrid(const TModuleGrid& a, const TModuleGrid& b) {
    return a.Columns == b.Columns && a.Rows == b.Rows && a.Pattern == b.Pattern && a.Runs == b.Runs;
}

// What encoding on the spot gives: the grid, or the error's message.
struct Encoded {
    std::optional<TModuleGrid> Grid;
    std::string Error;
};

template <class Encode>
Encoded Try(Encode&& encode) {
    try {
        return {encode(), {}};
    } catch (const EBarcodeError& error) {
        return {std::nullopt, error.what()};
    }
}

std::function<std::optional<std::string>()> Texts(std::vector<std::string> texts) {
    return
        [texts = std::move(texts), next = std::size_t{0}]() mutable -> std::optional<std::string> {
            if (next == texts.size()) return std::nullopt;
            return texts[next++];
        };
}

void ExpectSame(const Encoded& ahead, const Encoded& spot, const std::string& text) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ahead.Error, spot.Error);
    ASSERT_EQ(ahead.Grid.has_value(), spot.Grid.has_value());
    if (ahead.Grid) {
        EXPECT_TRUE(SameGrid(*ahead.Grid, *spot.Grid));
    }
}

// Texts enough for several batches of the threads, refused ones on either
// side of where one batch ends and the next begins, and copies of one
// text running across it.
std::vector<std::string> ManyWithRefusals() {
    std::vector<std::string> texts;
    for (int i = 0; i < 200; ++i) {
        const bool refused = i % 32 == 31 || i % 32 == 0 || i == 99;
        texts.push_back(refused ? "no AI " + std::to_string(i) : "(10)LOT" + std::to_string(i));
    }
    texts.insert(texts.begin() + 62, 3, texts[62]);
    return texts;
}

}  // namespace

// The texts as composition asks for them, one of which the symbology
// refuses (GS1 element strings need an AI): the error is thrown where that
// text is asked for, and the texts after it still come.
TEST(ZintAhead, GivesWhatEncodingOnTheSpotGivesInOrder) {
    struct Row {
        TBarcodeType Typ;
        TZintOptions Options;
        std::vector<std::string> Texts;
    };
    const std::vector<Row> rows{
        {bcCodeQR,
         {qrLevelH, false},
         {"TB000001", "TB000002", "héllo", std::string(3000, '9'), "x"}},
        {bcCodeDataMatrix, {qrLevelM, true}, {"TB1", "TB2", "TB3"}},
        {bcCodeGS1_128, {}, {"(01)09501101530003", "no AI", "(00)395011015300000011"}},
        {bcCodeGS1_128, {}, ManyWithRefusals()},
    };
    for (const Row& row : rows) {
        TZintAhead ahead(row.Typ, row.Options, Texts(row.Texts));
        for (const std::string& text : row.Texts) {
            ExpectSame(Try([&] { return ahead.Encode(row.Typ, text, row.Options); }),
                       Try([&] { return EncodeWithZint(row.Typ, text, row.Options); }), text);
        }
    }
}

// Composition skips texts (a block off the page), asks for one twice or
// for one the thread never saw, or with other options: each is still the
// symbol of what is asked.
TEST(ZintAhead, TextsSkippedRepeatedOrUnknownAreEncodedAllTheSame) {
    const TZintOptions options{qrLevelM, false};
    std::vector<std::string> list;
    for (int i = 0; i < 200; ++i) list.push_back("CODE" + std::to_string(i));
    TZintAhead ahead(bcCodeQR, options, Texts(list));
    const std::vector<std::pair<std::string, TZintOptions>> asked{
        {"CODE0", options},   {"CODE5", options},           {"CODE5", options},
        {"CODE3", options},   {"not in the list", options}, {"CODE6", {qrLevelL, false}},
        {"CODE150", options}, {"CODE199", options},         {"CODE199", options},
    };
    for (const auto& item : asked) {
        // Named apart: a lambda may not take a structured binding in C++20.
        const std::string& text = item.first;
        const TZintOptions& asking = item.second;
        ExpectSame(Try([&] { return ahead.Encode(bcCodeQR, text, asking); }),
                   Try([&] { return EncodeWithZint(bcCodeQR, text, asking); }), text);
    }
    // Another symbology than the thread's is never taken from it.
    ExpectSame(Try([&] { return ahead.Encode(bcCodeAztec, "CODE200", options); }),
               Try([&] { return EncodeWithZint(bcCodeAztec, "CODE200", options); }), "Aztec");
}

// Dropped before the composition asked for anything, or while the thread
// waits for room: it stops without hanging.
TEST(ZintAhead, StopsWhenDroppedEarly) {
    std::vector<std::string> list(1000, "");
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = std::to_string(i);
    { TZintAhead unused(bcCodeQR, {}, Texts(list)); }
    TZintAhead ahead(bcCodeQR, {}, Texts(list));
    EXPECT_TRUE(SameGrid(ahead.Encode(bcCodeQR, "0", {}), EncodeWithZint(bcCodeQR, "0", {})));
}
