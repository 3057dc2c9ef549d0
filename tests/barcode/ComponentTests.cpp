// The component around the encoders: defaults, the Modul setter, the Ratio
// clamp and its persistence, element widths, and every failure message.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "barcode/Barcode.h"

namespace {

TEST(Barcode, StartsWithTheDocumentedValues) {
    const TBarcode barcode;
    EXPECT_EQ(barcode.Height(), 0);
    EXPECT_EQ(barcode.Text(), "");
    EXPECT_EQ(barcode.Top(), 0);
    EXPECT_EQ(barcode.Left(), 0);
    EXPECT_EQ(barcode.Modul(), 1);
    EXPECT_EQ(barcode.Ratio(), 2.0);
    EXPECT_EQ(barcode.Typ(), bcCodeEAN13);
    EXPECT_FALSE(barcode.Checksum());
    EXPECT_FALSE(barcode.ShowText());
    EXPECT_EQ(barcode.Angle(), 0.0);
    EXPECT_EQ(barcode.Color(), clWhite);
    EXPECT_EQ(barcode.ColorBar(), clBlack);
    EXPECT_EQ(barcode.TypeName(), "EAN13");
}

TEST(Barcode, ModulSetterIgnoresValuesOutsideOneToFortyNine) {
    TBarcode barcode;
    barcode.setModul(7);
    for (int ignored : {0, 50, -3, std::numeric_limits<int>::min()}) {
        barcode.setModul(ignored);
        EXPECT_EQ(barcode.Modul(), 7) << ignored;
    }
    barcode.setModul(49);
    EXPECT_EQ(barcode.Modul(), 49);
}

TEST(Barcode, RatioIsClampedByTheTypeAndWrittenBack) {
    struct Row {
        TBarcodeType Typ;
        double Given;
        double After;
    };
    const Row rows[] = {
        {bcCode39, 1.5, 2.0},          {bcCode39, 3.5, 3.0},
        {bcCode39, 2.5, 2.5},          {bcCodeEAN13, 1.0, 2.0},
        {bcCodeCodabar, 9.0, 3.0},     {bcCode128A, 1.5, 1.5},
        {bcCodeMSI, 3.5, 3.5},         {bcCode_2_5_matrix, 2.0, 2.25},
        {bcCode_2_5_matrix, 3.1, 3.0}, {bcCode39, std::nan(""), 2.0},
    };
    for (const Row& row : rows) {
        TBarcode barcode;
        barcode.setTyp(row.Typ);
        barcode.setChecksum(true);
        barcode.setText("1");
        barcode.setRatio(row.Given);
        barcode.Width();
        EXPECT_EQ(barcode.Ratio(), row.After) << barcode.TypeName() << " " << row.Given;
    }
}

TEST(Barcode, ClampedRatioStaysForLaterBuildsOfAnyType) {
    TBarcode barcode;
    barcode.setModul(3);
    barcode.setTyp(bcCode_2_5_matrix);
    barcode.setText("12");
    barcode.Width();
    barcode.setTyp(bcCode128B);
    barcode.setText("AB");
    barcode.Width();
    EXPECT_EQ(barcode.Ratio(), 2.25);
    EXPECT_EQ(barcode.ElementMetrics('6').Width, 7);  // 6.75 rounds to 7, not 2 modules
}

TEST(Barcode, ElementWidthsRoundHalvesToEvenAndStayTrueUpToModul49) {
    struct Row {
        int Modul;
        double Ratio;
        int W0, W1, W2, W3;
    };
    const Row rows[] = {
        {1, 2.0, 1, 2, 3, 4},       {1, 2.5, 1, 2, 3, 4},       {3, 2.5, 3, 8, 12, 16},
        {32, 2.0, 32, 64, 96, 128}, {22, 3.0, 22, 66, 99, 132}, {49, 3.0, 49, 147, 220, 294},
    };
    for (const Row& row : rows) {
        TBarcode barcode;
        barcode.setTyp(bcCode39);
        barcode.setModul(row.Modul);
        barcode.setRatio(row.Ratio);
        barcode.BuildPattern();
        EXPECT_EQ(barcode.ElementMetrics('0').Width, row.W0) << row.Modul << " x " << row.Ratio;
        EXPECT_EQ(barcode.ElementMetrics('6').Width, row.W1) << row.Modul << " x " << row.Ratio;
        EXPECT_EQ(barcode.ElementMetrics('C').Width, row.W2) << row.Modul << " x " << row.Ratio;
        EXPECT_EQ(barcode.ElementMetrics('8').Width, row.W3) << row.Modul << " x " << row.Ratio;
    }
    // One Code 39 character at Modul 49: (n + 2)(6 W0 + 3 W1) + (n + 1) W0.
    TBarcode wide;
    wide.setTyp(bcCode39);
    wide.setModul(49);
    wide.setText("A");
    EXPECT_EQ(wide.Width(), 3 * (6 * 49 + 3 * 98) + 2 * 49);
}

TEST(Barcode, ElementMetricsKnowsTheTwelveCodesOnly) {
    TBarcode barcode;
    barcode.setTyp(bcCode39);
    barcode.BuildPattern();
    const std::string spaces = "0123", bars = "5678", shortBars = "ABCD";
    const int widths[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(barcode.ElementMetrics(spaces[i]).Kind, ekSpace);
        EXPECT_EQ(barcode.ElementMetrics(bars[i]).Kind, ekBar);
        EXPECT_EQ(barcode.ElementMetrics(shortBars[i]).Kind, ekShortBar);
        EXPECT_EQ(barcode.ElementMetrics(spaces[i]).Width, widths[i]);
        EXPECT_EQ(barcode.ElementMetrics(bars[i]).Width, widths[i]);
        EXPECT_EQ(barcode.ElementMetrics(shortBars[i]).Width, widths[i]);
    }
    for (char code : {'4', '9', 'E', 'a', ' ', '\0'}) {
        try {
            barcode.ElementMetrics(code);
            ADD_FAILURE() << "code " << static_cast<int>(code) << " accepted";
        } catch (const EBarcodeError& error) {
            EXPECT_STREQ(error.what(), "TBarcode: internal Error");
        }
    }
}

// Each failure carries its message, leaves Text as it was (save the trim of
// numeric types, done before the check) and is raised by Width and drawing
// alike.
TEST(Barcode, FailuresCarryTheirMessagesAndKeepText) {
    struct Row {
        int Line;
        int Typ;
        std::string Text;
        bool Checksum;
        std::string Message;
        std::string TextAfter;
        // The same in the program's words.
        TMessage Said;
    };
    using K = MessageKind;
    const Row rows[] = {
        {__LINE__,
         25,
         "1",
         false,
         "TBarcode: wrong BarcodeType",
         "1",
         {K::CodeUnknownSymbology, {"25"}}},
        {__LINE__,
         255,
         "1",
         false,
         "TBarcode: wrong BarcodeType",
         "1",
         {K::CodeUnknownSymbology, {"255"}}},
        // libzint's own messages, after the symbology's name.
        {__LINE__,
         bcCodeUPCA,
         "12x",
         false,
         "TBarcode:UPC-A Error 284: Invalid character in data (digits and \"+\" only)",
         "12x",
         {K::CodeInvalidData, {"UPC-A"}}},
        {__LINE__,
         bcCode128Auto,
         "\xE4\xB8\xAD",
         false,
         "TBarcode:Code128 Auto Error 204: Invalid character in input data (ISO/IEC 8859-1 only)",
         "\xE4\xB8\xAD",
         {K::CodeInvalidData, {"Code128 Auto"}}},
        {__LINE__,
         bcCodeQR,
         "",
         false,
         "TBarcode:QR Code Error 778: No input data (segment 0 empty)",
         "",
         {K::CodeInvalidData, {"QR Code"}}},
        {__LINE__,
         bcCodeAztec,
         "\xFF\xFE",
         false,
         "TBarcode:Aztec Error 245: Invalid UTF-8 in input data",
         "\xFF\xFE",
         {K::CodeInvalidData, {"Aztec"}}},
        {__LINE__,
         bcCodeEAN13,
         " 12a ",
         true,
         "Barcode must be numeric",
         "12a",
         {K::CodeNotNumeric, {"EAN13"}}},
        {__LINE__,
         bcCode128C,
         "1 2",
         false,
         "Barcode must be numeric",
         "1 2",
         {K::CodeNotNumeric, {"Code128C"}}},
        {__LINE__,
         bcCodeCodabar,
         "1a",
         false,
         "TBarcode: internal Error",
         "1a",
         {K::CodeBadCharacter, {"Codebar", "“a”"}}},
        // A-D are Codabar's start and stop characters.
        {__LINE__,
         bcCodeCodabar,
         "1A2",
         false,
         "TBarcode: internal Error",
         "1A2",
         {K::CodeBadCharacter, {"Codebar", "“A”"}}},
        {__LINE__,
         bcCode39,
         "abc",
         false,
         "TBarcode:Code39 bad Data <abc>",
         "abc",
         {K::CodeBadCharacter, {"Code39", "“a”"}}},
        // "*" is the start/stop character.
        {__LINE__,
         bcCode39,
         "A*B",
         false,
         "TBarcode:Code39 bad Data <A*B>",
         "A*B",
         {K::CodeBadCharacter, {"Code39", "“*”"}}},
        {__LINE__,
         bcCode39Extended,
         "x\xC4y",
         false,
         "TBarcode:Code39 bad Data <x\xC4y>",
         "x\xC4y",
         {K::CodeBadCharacter, {"Code39", "0xC4"}}},
        {__LINE__,
         bcCode128A,
         "a",
         false,
         "TBarcode:Code128 bad Data <a>",
         "a",
         {K::CodeBadCharacter, {"Code128", "“a”"}}},
        {__LINE__,
         bcCode128A,
         "A\tB",
         false,
         "TBarcode:Code128 bad Data <A\tB>",
         "A\tB",
         {K::CodeBadCharacter, {"Code128", "0x09"}}},
        {__LINE__,
         bcCode128B,
         "caf\xE9",
         false,
         "TBarcode:Code128 bad Data <caf\xE9>",
         "caf\xE9",
         {K::CodeBadCharacter, {"Code128", "0xE9"}}},
        {__LINE__,
         bcCode128B,
         "\x7F",
         false,
         "TBarcode:Code128 bad Data <\x7F>",
         "\x7F",
         {K::CodeBadCharacter, {"Code128", "0x7F"}}},
        {__LINE__,
         bcCode93,
         "abc",
         false,
         "TBarcode:Code93 bad Data <abc>",
         "abc",
         {K::CodeBadCharacter, {"Code93", "“a”"}}},
        // The shift characters of Code 93 are not data.
        {__LINE__,
         bcCode93,
         "A[B",
         false,
         "TBarcode:Code93 bad Data <A[B>",
         "A[B",
         {K::CodeBadCharacter, {"Code93", "“[”"}}},
        {__LINE__,
         bcCode93,
         "}",
         false,
         "TBarcode:Code93 bad Data <}>",
         "}",
         {K::CodeBadCharacter, {"Code93", "“}”"}}},
        {__LINE__,
         bcCode93Extended,
         "\x80",
         false,
         "TBarcode:Code93 bad Data <\x80>",
         "\x80",
         {K::CodeBadCharacter, {"Code93", "0x80"}}},
        {__LINE__,
         bcCodeEAN8,
         "1234567",
         false,
         "Invalid Text len (EAN8)",
         "1234567",
         {K::CodeWrongDigitCount, {"EAN8", "8"}}},
        {__LINE__,
         bcCodeEAN13,
         "400638133393",
         false,
         "Invalid Text len (EAN13)",
         "400638133393",
         {K::CodeWrongDigitCount, {"EAN13", "13"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        TBarcode barcode;
        barcode.setTyp(static_cast<TBarcodeType>(row.Typ));
        barcode.setChecksum(row.Checksum);
        barcode.setText(row.Text);
        try {
            barcode.Width();
            ADD_FAILURE() << "no failure";
        } catch (const EBarcodeError& error) {
            EXPECT_EQ(error.what(), row.Message);
            EXPECT_EQ(error.Message(), row.Said);
        }
        EXPECT_EQ(barcode.Text(), row.TextAfter);
    }
}

// Inputs whose geometry cannot be expressed in canvas units fail cleanly
// instead of wrapping or overflowing.
TEST(Barcode, UnrepresentableGeometryFails) {
    struct Row {
        const char* Name;
        TBarcodeType Typ;
        double Ratio;
        std::string Message;
    };
    const Row rows[] = {
        {"huge free ratio", bcCode128B, 1e300, "TBarcode: Ratio out of range"},
        {"NaN free ratio", bcCode93, std::nan(""), "TBarcode: Ratio out of range"},
        {"infinite free ratio", bcCodeMSI, -INFINITY, "TBarcode: Ratio out of range"},
        {"sum beyond int", bcCode128B, 2e7, "TBarcode: Barcode out of range"},
    };
    for (const Row& row : rows) {
        TBarcode barcode;
        barcode.setTyp(row.Typ);
        barcode.setText("12345678");
        barcode.setModul(49);
        barcode.setRatio(row.Ratio);
        try {
            barcode.Width();
            ADD_FAILURE() << row.Name << ": no failure";
        } catch (const EBarcodeError& error) {
            EXPECT_EQ(error.what(), row.Message) << row.Name;
        }
    }
}

}  // namespace
