// Why a code is refused, in the program's own words in both languages: no
// library's text, prefix or class name reaches the user.

#include <gtest/gtest.h>
#include <zint.h>

#include <QCoreApplication>
#include <QLocale>
#include <string>
#include <utility>

#include "barcode/Barcode.h"
#include "barcode/NormalisedCode.h"
#include "barcode/ZintEncoder.h"
#include "translations/MessageText.h"
#include "translations/ProgramLanguage.h"

namespace {

QString InLanguage(const TMessage& message, QLocale::Language language) {
    const TProgramTranslators translators{QLocale(language)};
    return TranslatedMessage(message);
}

TMessage RefusalOf(TBarcodeType typ, const std::string& text) {
    try {
        NormalisedCode(typ, text);
    } catch (const EBarcodeError& error) {
        return error.Message();
    }
    return {};
}

}  // namespace

TEST(RefusalWords, LibzintsErrorClassesInBothLanguages) {
    struct Row {
        int Line;
        int Error;
        TBarcodeType Typ;
        const char* Chinese;
        const char* English;
    };
    const Row rows[] = {
        {__LINE__, ZINT_ERROR_TOO_LONG, bcCodeQR, "内容太长，QR Code 容纳不下",
         "Too long for QR Code"},
        {__LINE__, ZINT_ERROR_INVALID_DATA, bcCodeUPCA, "UPC-A 不能编码这段内容",
         "UPC-A cannot encode this text"},
        {__LINE__, ZINT_ERROR_INVALID_CHECK, bcCodeUPCE, "UPC-E 的校验位错误",
         "Wrong check digit in this UPC-E"},
        {__LINE__, ZINT_ERROR_INVALID_OPTION, bcCodeDataMatrix, "Data Matrix 的选项无效",
         "The options of Data Matrix are not valid"},
        {__LINE__, ZINT_ERROR_USES_ECI, bcCodeAztec, "Aztec 需要 ECI 才能编码这段内容",
         "Aztec needs an ECI to encode this text"},
        {__LINE__, ZINT_ERROR_NONCOMPLIANT, bcCodeGS1_128, "这段内容编码后的 GS1-128 不符合其标准",
         "This text would make a GS1-128 symbol that breaks its standard"},
        {__LINE__, ZINT_ERROR_ENCODING_PROBLEM, bcCodePDF417, "条码编码失败",
         "The barcode could not be encoded"},
        {__LINE__, ZINT_ERROR_MEMORY, bcCodeQR, "条码编码失败", "The barcode could not be encoded"},
        {__LINE__, ZINT_ERROR_FILE_ACCESS, bcCodeQR, "条码编码失败",
         "The barcode could not be encoded"},
        {__LINE__, ZINT_ERROR_FILE_WRITE, bcCodeDataMatrix, "条码编码失败",
         "The barcode could not be encoded"},
        // libzint's warnings, where they stop a symbol (GS1 takes every
        // warning for an error), say what their errors say.
        {__LINE__, ZINT_WARN_INVALID_OPTION, bcCodeAztec, "Aztec 的选项无效",
         "The options of Aztec are not valid"},
        {__LINE__, ZINT_WARN_USES_ECI, bcCodeQR, "QR Code 需要 ECI 才能编码这段内容",
         "QR Code needs an ECI to encode this text"},
        {__LINE__, ZINT_WARN_NONCOMPLIANT, bcCodeGS1DataMatrix,
         "这段内容编码后的 GS1 DataMatrix 不符合其标准",
         "This text would make a GS1 DataMatrix symbol that breaks its standard"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        const TMessage message = ZintRefusal(row.Typ, row.Error);
        EXPECT_EQ(InLanguage(message, QLocale::Chinese).toStdString(), row.Chinese);
        EXPECT_EQ(InLanguage(message, QLocale::English).toStdString(), row.English);
    }
}

TEST(RefusalWords, TheProgramsOwnRefusalsInBothLanguages) {
    struct Row {
        int Line;
        TBarcodeType Typ;
        const char* Given;
        const char* Chinese;
        const char* English;
    };
    const Row rows[] = {
        {__LINE__, bcCodeEAN13, "4006381333932", "EAN-13 的校验位应为 1，而不是 2",
         "The check digit of this EAN-13 is 1, not 2"},
        {__LINE__, bcCodeUPCA, "036000291452+1", "UPC-A 的附加码“1”应为 2 位或 5 位数字",
         "The UPC-A add-on “1” must have 2 or 5 digits"},
        {__LINE__, bcCodeUPCE, "2123456", "UPC-E 的数制位应为 0 或 1，而不是 2",
         "The number system of UPC-E must be 0 or 1, not 2"},
        {__LINE__, bcCodeITF14, "123456789012", "ITF-14 应为 13 到 14 位数字",
         "ITF-14 takes 13 to 14 digits"},
        {__LINE__, bcCodeGS1_128, "(01)09501101530004",
         "GS1-128：应用标识符 (01) 的校验位应为 3，而不是 4",
         "GS1-128: the check digit of application identifier (01) is 3, not 4"},
        {__LINE__, bcCodeGS1DataMatrix, "(10)AB 1",
         "GS1 DataMatrix：应用标识符 (10) 的数据不能包含空格",
         "GS1 DataMatrix: the data of application identifier (10) cannot hold a space"},
        {__LINE__, bcCodeGS1DataMatrix, "(10)AB\t1",
         "GS1 DataMatrix：应用标识符 (10) 的数据不能包含字符 0x09",
         "GS1 DataMatrix: the data of application identifier (10) cannot hold the character 0x09"},
        {__LINE__, bcCodeGS1_128, "(17)261301",
         "GS1-128：应用标识符 (17) 的日期 261301 无效，应为 YYMMDD",
         "GS1-128: the date 261301 of application identifier (17) is not a valid YYMMDD"},
        {__LINE__, bcCodeGS1_128, "(7250)19000229",
         "GS1-128：应用标识符 (7250) 的日期 19000229 无效，应为 YYYYMMDD",
         "GS1-128: the date 19000229 of application identifier (7250) is not a valid YYYYMMDD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        const TMessage message = RefusalOf(row.Typ, row.Given);
        EXPECT_EQ(InLanguage(message, QLocale::Chinese).toStdString(), row.Chinese);
        EXPECT_EQ(InLanguage(message, QLocale::English).toStdString(), row.English);
    }
}

// What libzint itself refuses reaches the user through the component in
// the program's words only: no library prefix ("Error 261:"), no class
// name, no English inside the Chinese.
TEST(RefusalWords, LibzintsRefusalsReachTheUserInOurWordsOnly) {
    struct Row {
        int Line;
        TBarcodeType Typ;
        std::string Given;
        const char* Chinese;
        const char* English;
    };
    const Row rows[] = {
        {__LINE__, bcCodeQR, std::string(8000, '7'), "内容太长，QR Code 容纳不下",
         "Too long for QR Code"},
        {__LINE__, bcCodeDataMatrix, std::string(4000, 'x'), "内容太长，Data Matrix 容纳不下",
         "Too long for Data Matrix"},
        // A wrong check character inside the element string: only a warning
        // of libzint's, but a refusal of ours.
        {__LINE__, bcCodeGS1_128, "(8013)1987654Ad4X4bL5ttr2310c2L",
         "这段内容编码后的 GS1-128 不符合其标准",
         "This text would make a GS1-128 symbol that breaks its standard"},
        {__LINE__, bcCodeGS1DataMatrix, "(422)999", "这段内容编码后的 GS1 DataMatrix 不符合其标准",
         "This text would make a GS1 DataMatrix symbol that breaks its standard"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        TBarcode barcode;
        barcode.setTyp(row.Typ);
        barcode.setText(row.Given);
        try {
            barcode.Width();
            ADD_FAILURE() << "encoded";
        } catch (const EBarcodeError& error) {
            for (const auto& [language, expected] : {std::pair(QLocale::Chinese, row.Chinese),
                                                     std::pair(QLocale::English, row.English)}) {
                const TProgramTranslators translators{QLocale(language)};
                EXPECT_EQ(ErrorText(error).toStdString(), expected);
            }
        }
    }
}

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
