// Codes of the retail and GS1 symbologies as their standards have them: each
// one either prints, and a reader the program does not use reads back what
// its caption shows, or is refused with the reason.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "barcode/Barcode.h"
#include "barcode/NormalisedCode.h"
#include "tests/support/RasterCanvas.h"
#include "tests/support/ZxingDecode.h"

namespace {

constexpr int Margin = 60;
constexpr int Modul = 3;

// The symbol of the normalised code, drawn by the component.
RasterCanvas Drawn(TBarcodeType typ, const std::string& code) {
    TBarcode barcode;
    barcode.setTyp(typ);
    barcode.setText(code);
    barcode.setModul(Modul);
    barcode.setHeight(120);
    barcode.setLeft(Margin);
    barcode.setTop(Margin);
    RasterCanvas canvas(barcode.Width() + 2 * Margin, barcode.SymbolHeight() + 2 * Margin);
    barcode.PaintBarcode(canvas);
    return canvas;
}

// What zbar reads from the picture, "" when it reads nothing.
std::string ZbarRead(const GrayImage& image) {
    char name[] = "/tmp/tarrowby-codes-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return "mkstemp failed";
    close(fd);
    const std::string pgm = std::string(name) + ".pgm";
    std::rename(name, pgm.c_str());
    {
        std::ofstream out(pgm, std::ios::binary);
        WritePgm(out, image);
    }
    const std::string command = "zbarimg --quiet --raw -Supca.enable " + pgm + " 2>/dev/null";
    std::string read;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) read += buffer;
        pclose(pipe);
    }
    std::remove(pgm.c_str());
    while (!read.empty() && (read.back() == '\n' || read.back() == '\r')) read.pop_back();
    return read;
}

// ZXing writes an add-on after a space and a GS1 element string without
// its parentheses, separators as GS; both say the same as the caption then.
std::string AsCaption(std::string read) {
    std::replace(read.begin(), read.end(), ' ', '+');
    read.erase(std::remove(read.begin(), read.end(), '\x1d'), read.end());
    return read;
}

std::string WithoutParentheses(std::string text) {
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return c == '(' || c == ')'; }),
        text.end());
    return text;
}

std::optional<TMessage> RefusalOf(TBarcodeType typ, const std::string& text) {
    try {
        NormalisedCode(typ, text);
    } catch (const EBarcodeError& error) {
        return error.Message();
    }
    return std::nullopt;
}

}  // namespace

TEST(NormalisedCode, PrintsWhatTheCaptionShows) {
    struct Row {
        int Line;
        TBarcodeType Typ;
        const char* Given;
        const char* Shown;  // the caption, and what a reader must read
        const char* Format;
        // What zbar reads, where it reads the symbology: it gives UPC-E as
        // the UPC-A number it stands for, and knows number system 0 only.
        const char* Zbar;
    };
    // zbar reads the caption itself.
    constexpr const char* Same = "";
    const Row rows[] = {
        {__LINE__, bcCodeEAN13, "400638133393", "4006381333931", "EAN-13", Same},
        {__LINE__, bcCodeEAN13, "4006381333931", "4006381333931", "EAN-13", Same},
        {__LINE__, bcCodeEAN13, " 4006381333931\t", "4006381333931", "EAN-13", Same},
        {__LINE__, bcCodeEAN13, "4006381333931+12", "4006381333931+12", "EAN-13", nullptr},
        {__LINE__, bcCodeEAN13, "400638133393+12345", "4006381333931+12345", "EAN-13", nullptr},
        {__LINE__, bcCodeEAN8, "9638507", "96385074", "EAN-8", Same},
        {__LINE__, bcCodeEAN8, "96385074", "96385074", "EAN-8", Same},
        {__LINE__, bcCodeEAN8, "96385074+05", "96385074+05", "EAN-8", nullptr},
        {__LINE__, bcCodeUPCA, "03600029145", "036000291452", "UPC-A", Same},
        {__LINE__, bcCodeUPCA, "036000291452", "036000291452", "UPC-A", Same},
        {__LINE__, bcCodeUPCA, "036000291452+12", "036000291452+12", "UPC-A", nullptr},
        {__LINE__, bcCodeUPCA, "036000291452+52495", "036000291452+52495", "UPC-A", nullptr},
        // UPC-E: six digits (number system 0), seven, or all eight.
        {__LINE__, bcCodeUPCE, "425261", "04252614", "UPC-E", "042100005264"},
        {__LINE__, bcCodeUPCE, "0425261", "04252614", "UPC-E", "042100005264"},
        {__LINE__, bcCodeUPCE, "04252614", "04252614", "UPC-E", "042100005264"},
        {__LINE__, bcCodeUPCE, "1123456", "11234562", "UPC-E", nullptr},
        {__LINE__, bcCodeUPCE, "04252614+12", "04252614+12", "UPC-E", nullptr},
        {__LINE__, bcCodeITF14, "1234567890123", "12345678901231", "ITF", Same},
        {__LINE__, bcCodeITF14, "12345678901231", "12345678901231", "ITF", Same},
        // GS1's own examples of element strings.
        {__LINE__, bcCodeGS1_128, "(01)09501101530003(17)140704(10)AB-123",
         "(01)09501101530003(17)140704(10)AB-123", "Code128", nullptr},
        {__LINE__, bcCodeGS1_128, "(00)106141411234567897", "(00)106141411234567897", "Code128",
         nullptr},
        {__LINE__, bcCodeGS1_128, "(01)0950110153000(3103)000189", "(01)09501101530003(3103)000189",
         "Code128", nullptr},
        {__LINE__, bcCodeGS1_128, "(414)061414100001(17)260100", "(414)0614141000012(17)260100",
         "Code128", nullptr},
        {__LINE__, bcCodeGS1DataMatrix, "(01)09501101530003(17)240229(21)aZ\"!%&'*+,-./:;<=>?",
         "(01)09501101530003(17)240229(21)aZ\"!%&'*+,-./:;<=>?", "DataMatrix", nullptr},
        {__LINE__, bcCodeGS1DataMatrix, "(8003)03870585000552987", "(8003)03870585000552987",
         "DataMatrix", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        const std::string code = NormalisedCode(row.Typ, row.Given).value_or("");
        EXPECT_EQ(code, row.Shown);
        const RasterCanvas canvas = Drawn(row.Typ, code);
        const auto read = DecodeSymbol(canvas.Image(), {.Formats = row.Format, .EanAddOn = true});
        ASSERT_TRUE(read.has_value());
        const bool gs1 = row.Typ == bcCodeGS1_128 || row.Typ == bcCodeGS1DataMatrix;
        EXPECT_EQ(AsCaption(read->Text), gs1 ? WithoutParentheses(row.Shown) : row.Shown);
        if (row.Zbar) {
            EXPECT_EQ(ZbarRead(canvas.Image()), *row.Zbar ? row.Zbar : row.Shown);
        }
    }
}

// The component encodes a 13-digit EAN-13 as it always has; only the
// step before it changed.
TEST(NormalisedCode, AnEan13WithItsRightCheckDigitIsLeftAsItIs) {
    for (const char* code : {"4006381333931", "5901234123457", "0000000000000"})
        EXPECT_EQ(NormalisedCode(bcCodeEAN13, code), code);
}

TEST(NormalisedCode, OtherSymbologiesKeepTheirText) {
    for (TBarcodeType typ : {bcCode128B, bcCode_2_5_interleaved, bcCode128C, bcCodeQR, bcCode39})
        EXPECT_EQ(NormalisedCode(typ, " 123 "), std::nullopt);
}

TEST(NormalisedCode, RefusesWhatTheStandardsForbid) {
    using enum MessageKind;
    struct Row {
        int Line;
        TBarcodeType Typ;
        const char* Given;
        TMessage Refusal;
    };
    const Row rows[] = {
        {__LINE__, bcCodeEAN13, "4006381333932", {CodeWrongCheckDigit, {"EAN-13", "1", "2"}}},
        {__LINE__, bcCodeEAN8, "96385075", {CodeWrongCheckDigit, {"EAN-8", "4", "5"}}},
        {__LINE__, bcCodeEAN13, "40063813339", {CodeWrongLength, {"EAN-13", "12", "13"}}},
        {__LINE__, bcCodeEAN13, "40063813339312", {CodeWrongLength, {"EAN-13", "12", "13"}}},
        {__LINE__, bcCodeEAN8, "123", {CodeWrongLength, {"EAN-8", "7", "8"}}},
        {__LINE__, bcCodeEAN13, "", {CodeWrongLength, {"EAN-13", "12", "13"}}},
        {__LINE__, bcCodeEAN13, "59O1234123457", {CodeNotNumeric, {"EAN-13"}}},
        {__LINE__, bcCodeEAN13, "4006381333931+1", {CodeBadAddOn, {"EAN-13", "1"}}},
        {__LINE__, bcCodeEAN13, "4006381333931+12+3", {CodeNotNumeric, {"EAN-13"}}},
        {__LINE__, bcCodeUPCA, "036000291452+1", {CodeBadAddOn, {"UPC-A", "1"}}},
        {__LINE__, bcCodeUPCA, "036000291452+123", {CodeBadAddOn, {"UPC-A", "123"}}},
        {__LINE__, bcCodeUPCA, "036000291452+", {CodeBadAddOn, {"UPC-A", ""}}},
        {__LINE__, bcCodeUPCA, "036000291453", {CodeWrongCheckDigit, {"UPC-A", "2", "3"}}},
        {__LINE__, bcCodeUPCA, "0360002914", {CodeWrongLength, {"UPC-A", "11", "12"}}},
        {__LINE__, bcCodeUPCE, "2123456", {CodeBadNumberSystem, {"UPC-E", "2"}}},
        {__LINE__, bcCodeUPCE, "91234565", {CodeBadNumberSystem, {"UPC-E", "9"}}},
        {__LINE__, bcCodeUPCE, "12345", {CodeWrongLength, {"UPC-E", "6", "8"}}},
        {__LINE__, bcCodeUPCE, "04252615", {CodeWrongCheckDigit, {"UPC-E", "4", "5"}}},
        {__LINE__, bcCodeITF14, "12345678901232", {CodeWrongCheckDigit, {"ITF-14", "1", "2"}}},
        {__LINE__, bcCodeITF14, "123456789012", {CodeWrongLength, {"ITF-14", "13", "14"}}},
        {__LINE__, bcCodeITF14, "1", {CodeWrongLength, {"ITF-14", "13", "14"}}},
        {__LINE__, bcCodeITF14, "1234567890123+12", {CodeAddOnNotTaken, {"ITF-14"}}},
        // GS1 element strings.
        {__LINE__,
         bcCodeGS1_128,
         "(01)09501101530004",
         {Gs1WrongCheckDigit, {"GS1-128", "01", "3", "4"}}},
        {__LINE__,
         bcCodeGS1DataMatrix,
         "(00)106141411234567898",
         {Gs1WrongCheckDigit, {"GS1 DataMatrix", "00", "7", "8"}}},
        {__LINE__,
         bcCodeGS1_128,
         "(01)09501101530003(17)261301",
         {Gs1BadDate, {"GS1-128", "17", "261301"}}},
        {__LINE__, bcCodeGS1_128, "(17)250229", {Gs1BadDate, {"GS1-128", "17", "250229"}}},
        {__LINE__, bcCodeGS1_128, "(7006)260100", {Gs1BadDate, {"GS1-128", "7006", "260100"}}},
        {__LINE__,
         bcCodeGS1_128,
         "(7003)2601012460",
         {Gs1BadTime, {"GS1-128", "7003", "2601012460"}}},
        {__LINE__, bcCodeGS1_128, "(23)123", {Gs1UnknownAi, {"GS1-128", "23"}}},
        {__LINE__, bcCodeGS1_128, "(3106)000189", {Gs1UnknownAi, {"GS1-128", "3106"}}},
        {__LINE__, bcCodeGS1_128, "(10)AB 123", {Gs1Space, {"GS1-128", "10"}}},
        {__LINE__, bcCodeGS1_128, "(10)AB)123", {Gs1BadCharacter, {"GS1-128", "10", "“)”"}}},
        {__LINE__, bcCodeGS1_128, "(10)ABé", {Gs1BadCharacter, {"GS1-128", "10", "“é”"}}},
        {__LINE__, bcCodeGS1_128, "(8010)AB-c", {Gs1BadCharacter, {"GS1-128", "8010", "“c”"}}},
        {__LINE__, bcCodeGS1_128, "(10)", {Gs1LengthRange, {"GS1-128", "10", "1", "20"}}},
        {__LINE__,
         bcCodeGS1_128,
         "(10)123456789012345678901",
         {Gs1LengthRange, {"GS1-128", "10", "1", "20"}}},
        {__LINE__, bcCodeGS1_128, "(01)095011015300031", {Gs1WrongLength, {"GS1-128", "01", "14"}}},
        {__LINE__, bcCodeGS1_128, "(01)0950110153000A", {Gs1NotNumeric, {"GS1-128", "01"}}},
        {__LINE__, bcCodeGS1_128, "(3103)00018", {Gs1WrongLength, {"GS1-128", "3103", "6"}}},
        {__LINE__, bcCodeGS1_128, "09501101530003", {Gs1NoElementString, {"GS1-128"}}},
        {__LINE__, bcCodeGS1_128, "", {Gs1NoElementString, {"GS1-128"}}},
        {__LINE__, bcCodeGS1_128, "(1)23", {Gs1BadAi, {"GS1-128", "1"}}},
        {__LINE__, bcCodeGS1_128, "(01", {Gs1BadAi, {"GS1-128", "01"}}},
        {__LINE__, bcCodeGS1_128, "(0A)123", {Gs1BadAi, {"GS1-128", "0A"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        EXPECT_EQ(RefusalOf(row.Typ, row.Given), row.Refusal);
    }
}

// Dates hold a day 00 only where the AI allows it, and February its 29th in
// leap years only.
TEST(NormalisedCode, Gs1DatesFollowTheCalendar) {
    for (const char* good : {"(17)260100", "(11)240229", "(15)261231", "(7006)260131",
                             "(7007)260101260131", "(8008)2601012359", "(7003)2612312359"})
        EXPECT_EQ(RefusalOf(bcCodeGS1_128, good), std::nullopt) << good;
    for (const char* bad : {"(17)260001", "(11)230229", "(15)260431", "(7006)260132",
                            "(7007)26010126013", "(8008)2601012459"})
        EXPECT_NE(RefusalOf(bcCodeGS1_128, bad), std::nullopt) << bad;
}

// The rarer AIs, some newer than libzint's own table: each valid example
// prints and reads back as given, each broken one is refused for its fault.
TEST(NormalisedCode, TheRarerAisPrintOrAreRefusedForTheirFault) {
    using enum MessageKind;
    struct Row {
        int Line;
        const char* Valid;
        const char* Broken;
        TMessage Refusal;
    };
    const auto gs1 = [](MessageKind kind, std::vector<std::string> args) {
        args.insert(args.begin(), "GS1-128");
        return TMessage{kind, std::move(args)};
    };
    const std::string name41(41, 'A');
    const std::string name91(91, 'A');
    const std::string address71(71, 'A');
    const std::string broken7253 = "(7253)" + name41;
    const std::string broken7255 = "(7255)" + std::string(11, 'J');
    const std::string broken7256 = "(7256)" + name91;
    const std::string broken7257 = "(7257)" + address71;
    const Row rows[] = {
        {__LINE__, "(7011)230131", "(7011)230132", gs1(Gs1BadDate, {"7011", "230132"})},
        {__LINE__, "(7011)2301311230", "(7011)2301312460", gs1(Gs1BadTime, {"7011", "2460"})},
        {__LINE__, "(01)09501101530003(7011)261231", "(7011)23013112",
         gs1(Gs1BadTime, {"7011", "12"})},
        {__LINE__, "(7041)BX", "(7041)ABCDE", gs1(Gs1LengthRange, {"7041", "1", "4"})},
        {__LINE__, "(7241)01", "(7241)1", gs1(Gs1WrongLength, {"7241", "2"})},
        {__LINE__, "(7242)V1.2-ab", "(7242)V 1", gs1(Gs1Space, {"7242"})},
        {__LINE__, "(7250)20000229", "(7250)19000229", gs1(Gs1BadFullDate, {"7250", "19000229"})},
        {__LINE__, "(7250)19800101(10)AB-123", "(7250)19801301",
         gs1(Gs1BadFullDate, {"7250", "19801301"})},
        {__LINE__, "(7251)198001012359", "(7251)198001012400",
         gs1(Gs1BadTime, {"7251", "198001012400"})},
        {__LINE__, "(7252)2", "(7252)F", gs1(Gs1NotNumeric, {"7252"})},
        {__LINE__, "(7253)Smith", broken7253.c_str(), gs1(Gs1LengthRange, {"7253", "1", "40"})},
        {__LINE__, "(7254)John", "(7254)Jo hn", gs1(Gs1Space, {"7254"})},
        {__LINE__, "(7255)Jr.", broken7255.c_str(), gs1(Gs1LengthRange, {"7255", "1", "10"})},
        {__LINE__, "(7256)John%20Smith", broken7256.c_str(),
         gs1(Gs1LengthRange, {"7256", "1", "90"})},
        {__LINE__, "(7257)1%20Main%20St", broken7257.c_str(),
         gs1(Gs1LengthRange, {"7257", "1", "70"})},
        {__LINE__, "(7258)1/2", "(7258)1-2", gs1(Gs1BadCharacter, {"7258", "“-”"})},
        {__LINE__, "(7259)Baby%20Girl", "(7259)Baby Girl", gs1(Gs1Space, {"7259"})},
        {__LINE__, "(8030)MEUCIQDh-_aZ09==", "(8030)abc+def",
         gs1(Gs1BadCharacter, {"8030", "“+”"})},
        {__LINE__, "(716)AIC123", "(716)AIC 123", gs1(Gs1Space, {"716"})},
        {__LINE__, "(4330)001234-", "(4330)00123", gs1(Gs1LengthRange, {"4330", "6", "7"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        EXPECT_EQ(RefusalOf(bcCodeGS1_128, row.Broken), row.Refusal);
        const std::string code = NormalisedCode(bcCodeGS1_128, row.Valid).value_or("");
        ASSERT_EQ(code, row.Valid);
        const auto read = DecodeSymbol(Drawn(bcCodeGS1_128, code).Image(), {.Formats = "Code128"});
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(AsCaption(read->Text), WithoutParentheses(row.Valid));
    }
}

// libzint's own checks beyond our table (country codes here) still hold
// where every AI is one libzint knows.
TEST(NormalisedCode, LibzintsFurtherChecksStillRefuse) {
    TBarcode barcode;
    barcode.setTyp(bcCodeGS1_128);
    barcode.setText("(422)999");
    try {
        barcode.Width();
        FAIL() << "an unknown country code was encoded";
    } catch (const EBarcodeError& error) {
        EXPECT_EQ(error.Message(), (TMessage{MessageKind::CodeNotCompliant, {"GS1-128"}}));
    }
}

// Without the step before it, the component still refuses what libzint
// cannot take, in the program's words.
TEST(NormalisedCode, TheComponentTellsAWrongItf14CheckDigitInTheProgramsWords) {
    TBarcode barcode;
    barcode.setTyp(bcCodeITF14);
    barcode.setText("12345678901232");
    try {
        barcode.Width();
        FAIL() << "a wrong check digit was encoded";
    } catch (const EBarcodeError& error) {
        EXPECT_EQ(error.Message(),
                  (TMessage{MessageKind::CodeWrongCheckDigit, {"ITF-14", "1", "2"}}));
    }
}
