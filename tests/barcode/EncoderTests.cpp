// Patterns, widths, check characters and write-backs of every symbology.
// Widths at Modul 1 and Ratio 2.0 unless a row says otherwise.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "barcode/Barcode.h"
#include "tests/barcode/PatternCases.h"

namespace {

struct EncodeCase {
    int Line;
    TBarcodeType Typ;
    std::string Text;
    bool Checksum;
    int Modul;
    std::string Pattern;  // spaced; empty: not checked
    int Width;
    std::string TextAfter;  // Text as the build leaves it
};

void CheckEncoding(const EncodeCase& c) {
    SCOPED_TRACE("row at line " + std::to_string(c.Line));
    TBarcode barcode;
    barcode.setTyp(c.Typ);
    barcode.setText(c.Text);
    barcode.setChecksum(c.Checksum);
    barcode.setModul(c.Modul);
    EXPECT_EQ(barcode.Width(), c.Width);
    if (!c.Pattern.empty()) {
        EXPECT_EQ(barcode.BuildPattern(), Packed(c.Pattern));
    }
    EXPECT_EQ(barcode.Text(), c.TextAfter);
}

TEST(Code39, PatternsWidthsAndCheckCharacter) {
    const EncodeCase cases[] = {
        {__LINE__, bcCode39, "1", false, 2, "515060605 0 605150506 0 515060605", 76, "1"},
        {__LINE__, bcCode39, "", false, 1, "515060605 0 515060605", 25, ""},
        // Check value 10 + 11 + 12 = 33 is "X".
        {__LINE__, bcCode39, "ABC", true, 1,
         "515060605 0 605051506 0 506051506 0 606051505 0 515060506 0 515060605", 77, "ABC"},
        // Sum 43: check value 0 is the row of "0", not "*".
        {__LINE__, bcCode39, "Z8", true, 1,
         "515060605 0 516060505 0 605150605 0 505160605 0 515060605", 64, "Z8"},
        {__LINE__, bcCode39Extended, "a", false, 1, "515060605 0 515051515 0 605051506 0 515060605",
         51, "a"},
        // The start/stop character in the data travels as its shift pair "/J".
        {__LINE__, bcCode39Extended, "*", false, 1, "515060605 0 515150515 0 505061605 0 515060605",
         51, "*"},
    };
    for (const EncodeCase& c : cases) CheckEncoding(c);
}

TEST(Code128, PatternsWidthsCheckValuesAndSetCPadding) {
    const EncodeCase cases[] = {
        // Values 33 and 34, check (104 + 33 + 68) mod 103 = 102.
        {__LINE__, bcCode128B, "AB", false, 1, "605153 505262 525062 805070 6270506", 57, "AB"},
        // Pairs 01 23 45, check (105 + 1 + 46 + 135) mod 103 = 81.
        {__LINE__, bcCode128C, "12345", false, 1, "605171 616061 706070 507062 515081 6270506", 68,
         "012345"},
        {__LINE__, bcCode128C, "012345", false, 1, "", 68, "012345"},
        // Empty: start, check value = start value mod 103, stop.
        {__LINE__, bcCode128A, "", false, 1, "605351 606161 6270506", 35, ""},
        {__LINE__, bcCode128B, "", false, 1, "605153 616061 6270506", 35, ""},
        {__LINE__, bcCode128C, "", false, 1, "605171 616160 6270506", 35, ""},
        // Set A holds the upper-case range up to "_".
        {__LINE__, bcCode128A, "_ ", false, 1, "", 11 * 4 + 13, "_ "},
        {__LINE__, bcCode128B, "~", false, 1, "", 11 * 3 + 13, "~"},
    };
    for (const EncodeCase& c : cases) CheckEncoding(c);
}

TEST(Code93, PatternsWidthsAndCheckCharacters) {
    const EncodeCase cases[] = {
        // Check characters "+" (41) and "6" (6).
        {__LINE__, bcCode93, "TEST93", false, 1,
         "505080 605160 615150 605061 605160 535050 505350 507060 515250 5050805", 91, "TEST93"},
        {__LINE__, bcCode93, "", false, 1, "505080 525051 525051 5050805", 37, ""},
        // "a" travels as "}A"; Text keeps the letter.
        {__LINE__, bcCode93Extended, "a", false, 1, "", 9 * 5 + 10, "a"},
        {__LINE__, bcCode93Extended, "ab", false, 1, "", 9 * 7 + 10, "ab"},
    };
    for (const EncodeCase& c : cases) CheckEncoding(c);
}

TEST(TwoOfFiveFamily, PatternsAndWidths) {
    const EncodeCase cases[] = {
        {__LINE__, bcCode_2_5_interleaved, "1234", false, 1, "5050 6051505061 6060515051 605", 36,
         "1234"},
        // An odd count gains a leading zero instead of losing its last digit.
        {__LINE__, bcCode_2_5_interleaved, "123", false, 1, "5050 5150606051 5161505060 605", 36,
         "0123"},
        {__LINE__, bcCode_2_5_interleaved, "", false, 1, "5050 605", 8, ""},
        {__LINE__, bcCode_2_5_industrial, "12", false, 1, "", 40, "12"},
        {__LINE__, bcCode_2_5_industrial, "", false, 1, "606050 605060", 16, ""},
        {__LINE__, bcCode_2_5_matrix, "12", false, 1, "705050 60506 0 51506 0 70505", 31, "12"},
        {__LINE__, bcCode_2_5_matrix, "", false, 1, "705050 70505", 15, ""},
        // Numeric types are trimmed of blanks and control characters first.
        {__LINE__, bcCode_2_5_industrial, " \t12\r\n ", false, 1, "", 40, "12"},
    };
    for (const EncodeCase& c : cases) CheckEncoding(c);
}

TEST(CodabarMsiPostNet, PatternsWidthsAndCheckDigits) {
    const EncodeCase cases[] = {
        {__LINE__, bcCodeCodabar, "123", false, 1, "", 51, "123"},
        {__LINE__, bcCodeCodabar, "", false, 1, "5061515 0 5151506", 21, ""},
        {__LINE__, bcCodeCodabar, "-$:/.+", false, 1, "", 85, "-$:/.+"},
        // Check digits 4, 5 and 4 end the data, before "515".
        {__LINE__, bcCodeMSI, "1234", false, 1,
         "60 51515160 51516051 51516060 51605151 51605151 515", 67, "1234"},
        {__LINE__, bcCodeMSI, "12345", false, 1, "", 79, "12345"},
        {__LINE__, bcCodeMSI, "80523", false, 1,
         "60 60515151 51515151 51605160 51516051 51516060 51605151 515", 79, "80523"},
        {__LINE__, bcCodeMSI, "", false, 1, "60 51515151 515", 19, ""},
        {__LINE__, bcCodePostNet, "12345", false, 1, "", 79, "12345"},
        {__LINE__, bcCodePostNet, "", false, 1, "51 5", 4, ""},
        {__LINE__, bcCodePostNet, "0", false, 1, "51 5151A1A1A1 5", 19, "0"},
    };
    for (const EncodeCase& c : cases) CheckEncoding(c);
}

TEST(Ean, PatternsWidthsAndCheckDigits) {
    const std::string ean13 =
        "505 2605 0517 0508 0805 2515 0616 05050 5350 5350 5350 7051 5350 6160 505";
    const EncodeCase cases[] = {
        {__LINE__, bcCodeEAN13, "400638133393", true, 1, ean13, 95, "400638133393"},
        {__LINE__, bcCodeEAN13, "400638133393", true, 2, ean13, 190, "400638133393"},
        {__LINE__, bcCodeEAN13, "4006381333931", false, 1, ean13, 95, "4006381333931"},
        {__LINE__, bcCodeEAN8, "9638507", true, 1,
         "505 2506 0508 0805 0607 05050 5170 7150 5251 5071 505", 67, "9638507"},
    };
    for (const EncodeCase& c : cases) CheckEncoding(c);
}

// With Checksum set, Text is padded or cut to the digits before the check
// digit; the symbol equals that of the full number given with Checksum off.
TEST(Ean, ChecksumPadsOrCutsTheNumber) {
    struct Row {
        int Line;
        TBarcodeType Typ;
        std::string Text;
        std::string Number;
    };
    const Row rows[] = {
        {__LINE__, bcCodeEAN8, "123", "00001236"},
        {__LINE__, bcCodeEAN8, "12345678901", "56789010"},
        {__LINE__, bcCodeEAN8, "", "00000000"},
        {__LINE__, bcCodeEAN13, "", "0000000000000"},
        {__LINE__, bcCodeEAN13, "12345678901234", "3456789012340"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        TBarcode computed;
        computed.setTyp(row.Typ);
        computed.setChecksum(true);
        computed.setText(row.Text);
        TBarcode given;
        given.setTyp(row.Typ);
        given.setText(row.Number);
        EXPECT_EQ(computed.BuildPattern(), given.BuildPattern());
    }
}

}  // namespace
