// Symbols drawn by the engine, read back by ZXing-cpp: a reader that no one
// here wrote is the proof that bars, widths and check characters are right.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "barcode/Barcode.h"
#include "tests/support/RasterCanvas.h"
#include "tests/support/ZxingDecode.h"

namespace {

constexpr int Modul = 2;
constexpr int BarHeight = 40;
constexpr int QuietZone = 20 * Modul;
constexpr int TextsPerSymbology = 300;

std::optional<DecodedSymbol> DrawAndDecode(TBarcode& barcode, const DecodeOptions& options) {
    barcode.setModul(Modul);
    barcode.setHeight(BarHeight);
    barcode.setLeft(QuietZone);
    barcode.setTop(QuietZone);
    const int width = barcode.Width();
    RasterCanvas canvas(width + 2 * QuietZone, BarHeight + 2 * QuietZone);
    barcode.PaintBarcode(canvas);
    return DecodeSymbol(canvas.Image(), options);
}

std::string RandomText(std::mt19937& random, std::string_view alphabet, int minLength,
                       int maxLength) {
    std::uniform_int_distribution<int> length(minLength, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : text) c = alphabet[pick(random)];
    return text;
}

std::string AsciiRange(int first, int last) {
    std::string characters;
    for (int c = first; c <= last; ++c) characters += static_cast<char>(c);
    return characters;
}

const std::string Digits = "0123456789";
const std::string Code39Data = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
const std::string Code93Data = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
const std::string CodabarData = "0123456789-$:/.+";

struct RoundTripCase {
    const char* Name;
    TBarcodeType Typ;
    bool Checksum;
    DecodeOptions Options;
    std::function<std::string(std::mt19937&)> MakeText;
    // What the reader should return for the text as it stands after drawing.
    std::function<std::string(const std::string&)> Expected;
};

std::string Same(const std::string& text) {
    return text;
}

// The GS1 check digit: weights 3, 1, 3, ... from the rightmost digit.
std::string WithEanCheckDigit(const std::string& digits) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int weight = (digits.size() - i) % 2 == 1 ? 3 : 1;
        sum += (digits[i] - '0') * weight;
    }
    return digits + static_cast<char>('0' + (10 - sum % 10) % 10);
}

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ReaderReturnsTheText) {
    const RoundTripCase& c = GetParam();
    std::mt19937 random(20261215u + c.Typ);
    int failures = 0;
    for (int i = 0; i < TextsPerSymbology; ++i) {
        TBarcode barcode;
        barcode.setTyp(c.Typ);
        barcode.setChecksum(c.Checksum);
        barcode.setText(c.MakeText(random));
        const std::optional<DecodedSymbol> decoded = DrawAndDecode(barcode, c.Options);
        const std::string expected = c.Expected(barcode.Text());
        if (!decoded || decoded->Text != expected) {
            ADD_FAILURE() << c.Name << ": text <" << barcode.Text() << "> read as <"
                          << (decoded ? decoded->Text : std::string("nothing")) << ">";
            if (++failures > 5) return;
        }
    }
}

// Turned symbols read the same: the rotation keeps every element's width.
TEST(RoundTripTurned, QuarterTurnsReadAsTheText) {
    for (double angle : {90.0, 180.0, 270.0, -90.0}) {
        TBarcode barcode;
        barcode.setTyp(bcCode128B);
        barcode.setText("Tarrowby-42");
        barcode.setModul(Modul);
        barcode.setHeight(BarHeight);
        barcode.setAngle(angle);
        const int side = 2 * (barcode.Width() + BarHeight + QuietZone);
        barcode.setLeft(side / 2);
        barcode.setTop(side / 2);
        RasterCanvas canvas(side, side);
        barcode.PaintBarcode(canvas);
        const std::optional<DecodedSymbol> decoded = DecodeSymbol(canvas.Image(), {"Code128"});
        ASSERT_TRUE(decoded) << angle;
        EXPECT_EQ(decoded->Text, "Tarrowby-42") << angle;
    }
}

// The reader appends nothing and drops the Code 39 check character only
// when told to validate it.
std::vector<RoundTripCase> Cases() {
    DecodeOptions code39{"Code39", false};
    DecodeOptions code39Full{"Code39", true};
    DecodeOptions code39Checked{"Code39", false, true};
    return {
        {"Code39", bcCode39, false, code39,
         [](std::mt19937& r) { return RandomText(r, Code39Data, 1, 20); }, Same},
        {"Code39Checked", bcCode39, true, code39Checked,
         [](std::mt19937& r) { return RandomText(r, Code39Data, 1, 20); }, Same},
        {"Code39Extended", bcCode39Extended, false, code39Full,
         [](std::mt19937& r) { return RandomText(r, AsciiRange(0, 127), 1, 12); }, Same},
        {"Code93",
         bcCode93,
         false,
         {"Code93"},
         [](std::mt19937& r) { return RandomText(r, Code93Data, 1, 40); },
         Same},
        {"Code93Extended",
         bcCode93Extended,
         false,
         {"Code93"},
         [](std::mt19937& r) { return RandomText(r, AsciiRange(0, 127), 1, 20); },
         Same},
        {"Code128A",
         bcCode128A,
         false,
         {"Code128"},
         [](std::mt19937& r) { return RandomText(r, AsciiRange(32, 95), 1, 20); },
         Same},
        {"Code128B",
         bcCode128B,
         false,
         {"Code128"},
         [](std::mt19937& r) { return RandomText(r, AsciiRange(32, 126), 1, 20); },
         Same},
        {"Code128C",
         bcCode128C,
         false,
         {"Code128"},
         [](std::mt19937& r) { return RandomText(r, Digits, 1, 30); },
         Same},
        {"Codabar",
         bcCodeCodabar,
         false,
         {"Codabar"},
         [](std::mt19937& r) { return RandomText(r, CodabarData, 2, 20); },
         Same},
        {"EAN8",
         bcCodeEAN8,
         true,
         {"EAN-8"},
         [](std::mt19937& r) { return RandomText(r, Digits, 7, 7); },
         WithEanCheckDigit},
        {"EAN13",
         bcCodeEAN13,
         true,
         {"EAN-13"},
         [](std::mt19937& r) { return RandomText(r, Digits, 12, 12); },
         WithEanCheckDigit},
        {"Interleaved25",
         bcCode_2_5_interleaved,
         false,
         {"ITF"},
         [](std::mt19937& r) { return RandomText(r, Digits, 5, 30); },
         Same},
    };
}

INSTANTIATE_TEST_SUITE_P(Symbologies, RoundTrip, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<RoundTripCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
