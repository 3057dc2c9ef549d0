// The libzint symbologies as a printout gets them: drawn into the page
// recorder, replayed by the routine the printer and the PDF use, and read
// back by ZXing-cpp.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "barcode/Barcode.h"
#include "layout/Compose.h"
#include "output/page/Document.h"
#include "output/page/PageRecorder.h"
#include "output/pdf/PdfWriter.h"
#include "tests/output/GhostscriptRender.h"
#include "tests/output/ReplayedImage.h"
#include "tests/support/CountingPrinter.h"
#include "tests/support/RasterCanvas.h"
#include "tests/support/ZxingDecode.h"

namespace {

constexpr int TextsPerSymbology = 300;
constexpr int PrinterResolution = 600;

QImage RecordedAndReplayed(TBarcode& barcode, int margin) {
    barcode.setLeft(margin);
    barcode.setTop(margin);
    const int width = barcode.Width() + 2 * margin;
    const int height = barcode.SymbolHeight() + 2 * margin;
    TDocument recorder;
    recorder.setPageMetrics({width, height, PrinterResolution, PrinterResolution});
    recorder.BeginDoc();
    barcode.PaintBarcode(recorder.canvas());
    recorder.EndDoc();
    return Replayed(recorder, 0, width, height);
}

// Splits UTF-8 text into its characters.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) characters.emplace_back();
        characters.back() += static_cast<char>(byte);
    }
    return characters;
}

const std::vector<std::string> ChineseAndLatin = Characters(
    "条形码打印标签中文测试货架资产编号仓库图书馆商品价格零件批次日期数量规格型号生产厂家"
    "地址电话０１２３ABCxyz0123456789-./ ");

std::string Pick(std::mt19937& random, const std::vector<std::string>& characters, int minLength,
                 int maxLength) {
    std::uniform_int_distribution<int> length(minLength, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::string text;
    for (int n = length(random); n > 0; --n) text += characters[pick(random)];
    return text;
}

std::string Digits(std::mt19937& random, int count) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + digit(random));
    return text;
}

// The GS1 check digit: weights 3, 1, 3, ... from the rightmost digit.
std::string WithCheckDigit(const std::string& digits) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i)
        sum += (digits[i] - '0') * ((digits.size() - i) % 2 == 1 ? 3 : 1);
    return digits + static_cast<char>('0' + (10 - sum % 10) % 10);
}

// An element string as the user types it and what a reader returns: the
// AIs and data without parentheses. Only the last field may vary in
// length, so no separator stands between fields.
struct Gs1Text {
    std::string Typed;
    std::string Read;
};

Gs1Text ElementString(std::mt19937& random) {
    Gs1Text text;
    auto add = [&](const std::string& ai, const std::string& data) {
        text.Typed += "(" + ai + ")" + data;
        text.Read += ai + data;
    };
    add("01", WithCheckDigit(Digits(random, 13)));
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> day(1, 28);
    auto twoDigits = [](int n) { return std::string(1, '0' + n / 10) + char('0' + n % 10); };
    if (random() % 2)
        add("17", Digits(random, 2) + twoDigits(month(random)) + twoDigits(day(random)));
    static const std::vector<std::string> batch = Characters("ABCDEFGHJKLMNPRSTUVWXYZ0123456789-");
    if (random() % 2) add("10", Pick(random, batch, 1, 20));
    return text;
}

// Six digits that stand for a UPC-A number: the last digit says how the
// manufacturer and item digits were zero-suppressed, and some of them may
// not be zero then.
std::string UpcEDigits(std::mt19937& random) {
    std::string digits = Digits(random, 6);
    const char mode = digits[5];
    if (mode == '3' && digits[2] < '3') digits[2] = '3';
    if (mode == '4' && digits[3] == '0') digits[3] = '1';
    if (mode >= '5' && digits[4] == '0') digits[4] = '1';
    return digits;
}

struct RoundTripCase {
    const char* Name;
    TBarcodeType Type;
    int Modul;
    const char* Format;
    // The text typed and what the reader should return for it.
    std::function<std::pair<std::string, std::string>(std::mt19937&)> Make;
};

std::pair<std::string, std::string> Same(std::string text) {
    return {text, text};
}

const RoundTripCase RoundTripCases[] = {
    {"QRCode", bcCodeQR, 6, "QRCode",
     [](std::mt19937& r) { return Same(Pick(r, ChineseAndLatin, 1, 40)); }},
    {"DataMatrix", bcCodeDataMatrix, 6, "DataMatrix",
     [](std::mt19937& r) { return Same(Pick(r, ChineseAndLatin, 1, 40)); }},
    {"PDF417", bcCodePDF417, 3, "PDF417",
     [](std::mt19937& r) { return Same(Pick(r, ChineseAndLatin, 1, 30)); }},
    {"Aztec", bcCodeAztec, 6, "Aztec",
     [](std::mt19937& r) { return Same(Pick(r, ChineseAndLatin, 1, 40)); }},
    {"GS1DataMatrix", bcCodeGS1DataMatrix, 6, "DataMatrix",
     [](std::mt19937& r) {
         const Gs1Text text = ElementString(r);
         return std::pair(text.Typed, text.Read);
     }},
    {"GS1_128", bcCodeGS1_128, 4, "Code128",
     [](std::mt19937& r) {
         const Gs1Text text = ElementString(r);
         return std::pair(text.Typed, text.Read);
     }},
    // The reader returns the check digit that libzint computed.
    {"UPCA", bcCodeUPCA, 4, "UPC-A",
     [](std::mt19937& r) {
         const std::string digits = Digits(r, 11);
         return std::pair(digits, WithCheckDigit(digits));
     }},
    {"UPCE", bcCodeUPCE, 4, "UPC-E", [](std::mt19937& r) { return Same(UpcEDigits(r)); }},
    {"ITF14", bcCodeITF14, 4, "ITF",
     [](std::mt19937& r) {
         const std::string digits = Digits(r, 13);
         return std::pair(digits, WithCheckDigit(digits));
     }},
    {"Code128Auto", bcCode128Auto, 3, "Code128",
     [](std::mt19937& r) {
         static const std::vector<std::string> ascii = [] {
             std::vector<std::string> characters;
             for (char c = ' '; c <= '~'; ++c) characters.emplace_back(1, c);
             for (char c = '0'; c <= '9'; ++c) characters.emplace_back(5, c);  // runs for set C
             return characters;
         }();
         return Same(Pick(r, ascii, 1, 12));
     }},
};

class ZintRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ZintRoundTrip, ReaderReturnsTheText) {
    const RoundTripCase& c = GetParam();
    std::mt19937 random(20261216u + c.Type);
    TBarcode barcode = NewPageBarcode();
    barcode.setTyp(c.Type);
    barcode.setModul(c.Modul);
    barcode.setHeight(60 * c.Modul);
    for (int i = 0; i < TextsPerSymbology; ++i) {
        const auto [typed, expected] = c.Make(random);
        barcode.setText(typed);
        const QImage image = RecordedAndReplayed(barcode, 12 * c.Modul);
        const auto decoded = DecodeSymbol(ToGray(image), {c.Format});
        ASSERT_TRUE(decoded.has_value()) << typed;
        if (c.Type == bcCodeUPCE) {
            // Six digits read back with the number system 0 before and the
            // check digit after them.
            ASSERT_EQ(decoded->Text.size(), 8u) << typed;
            EXPECT_EQ(decoded->Text.substr(1, 6), expected) << typed;
        } else {
            EXPECT_EQ(decoded->Text, expected) << typed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Symbologies, ZintRoundTrip, testing::ValuesIn(RoundTripCases),
                         [](const testing::TestParamInfo<RoundTripCase>& info) {
                             return std::string(info.param.Name);
                         });

class NoProgress final : public ProgressSink {
public:
    void ProgressStart(const std::string&, std::int32_t) override {}
    void ProgressStep() override {}
    void ProgressFinish() override {}
};

// The part of `page` from (left, top), `width` x `height` dots.
GrayImage Cut(const GrayImage& page, int left, int top, int width, int height) {
    GrayImage part(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) part.At(x, y) = page.At(left + x, top + y);
    return part;
}

// Every module of `symbol` on `page` is a square of exactly Modul dots: each
// Modul x Modul cell of the symbol's box is all ink or all paper, the box
// is tight, paper surrounds it, and the symbol reads as `text`.
void ExpectWholeModules(const GrayImage& page, const TModuleSymbol& symbol, int width, int height,
                        const std::string& text, const char* format) {
    const int modul = symbol.Modul;
    const auto ink = [&](int x, int y) { return page.At(x, y) < 128; };
    bool tightLeft = false, tightTop = false, tightRight = false, tightBottom = false;
    int mixedCells = 0;
    for (int top = 0; top < height; top += modul) {
        for (int left = 0; left < width; left += modul) {
            const bool first = ink(symbol.Left + left, symbol.Top + top);
            for (int y = 0; y < modul; ++y)
                for (int x = 0; x < modul; ++x)
                    mixedCells += ink(symbol.Left + left + x, symbol.Top + top + y) != first;
            tightLeft |= first && left == 0;
            tightTop |= first && top == 0;
            tightRight |= first && left + modul == width;
            tightBottom |= first && top + modul == height;
        }
    }
    EXPECT_EQ(mixedCells, 0) << text;
    EXPECT_TRUE(tightLeft && tightTop && tightRight && tightBottom) << text;
    int paperAround = 0;
    for (int x = -1; x <= width; ++x)
        paperAround +=
            !ink(symbol.Left + x, symbol.Top - 1) + !ink(symbol.Left + x, symbol.Top + height);
    for (int y = 0; y < height; ++y)
        paperAround +=
            !ink(symbol.Left - 1, symbol.Top + y) + !ink(symbol.Left + width, symbol.Top + y);
    EXPECT_EQ(paperAround, 2 * (width + 2) + 2 * height) << text;

    const int margin = 4 * modul;
    const auto decoded = DecodeSymbol(Cut(page, symbol.Left - margin, symbol.Top - margin,
                                          width + 2 * margin, height + 2 * margin),
                                      {format});
    ASSERT_TRUE(decoded.has_value()) << text;
    EXPECT_EQ(decoded->Text, text);
}

// Composed on a label sheet at the printer's resolution, QR Codes and Data
// Matrix symbols have whole modules of Modul dots both as the printer's
// painter gets them and in the PDF file as ghostscript rasterizes it.
TEST(ZintModules, EveryModuleIsExactlyModulDotsAtPrinterResolutions) {
    struct Row {
        TBarcodeType Type;
        bool DMRectangular;
        const char* Format;
    };
    const Row rows[] = {{bcCodeQR, false, "QRCode"},
                        {bcCodeDataMatrix, false, "DataMatrix"},
                        {bcCodeDataMatrix, true, "DataMatrix"}};
    for (int dpi : {300, 600}) {
        // 0.25 mm modules, as label printers are set up.
        const int modul = dpi == 300 ? 3 : 6;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi, type " + std::to_string(row.Type));
            TTxm txm;
            txm.Type = row.Type;
            txm.DMRectangular = row.DMRectangular;
            txm.Module = modul;
            txm.W = txm.H = dpi;  // one-inch blocks
            txm.W1 = txm.H1 = dpi / 10;
            txm.W2 = txm.H2 = 7;
            TPageMetrics metrics{3 * dpi, 3 * dpi, dpi, dpi};
            TDocument recorder;
            recorder.setPageMetrics(metrics);
            TBarcode barcode = NewPageBarcode();
            NoProgress progress;
            const std::vector<std::string> texts = {"TB-000417", "货架 A-12", "https://x.cn/7"};
            ComposePages(ComposeJob{txm, metrics, texts, {.ShowGrid = true}}, barcode,
                         {recorder, progress});
            const QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
            WritePdf(recorder, pdf);
            QString messages;
            const GrayImage printed = GhostscriptRendered(pdf, 1, dpi, messages);
            EXPECT_EQ(messages.toStdString(), "");
            ASSERT_EQ(printed.Width, metrics.PageWidth);
            ASSERT_EQ(printed.Height, metrics.PageHeight);
            const GrayImage replayed =
                ToGray(Replayed(recorder, 0, metrics.PageWidth, metrics.PageHeight));

            std::vector<TModuleSymbol> symbols;
            for (const PageMark& mark : recorder.Page(0).Marks)
                if (const auto* modules = std::get_if<ModulesMark>(&mark))
                    symbols.push_back(modules->Symbol);
            ASSERT_EQ(symbols.size(), texts.size());
            for (std::size_t i = 0; i < symbols.size(); ++i) {
                EXPECT_EQ(symbols[i].Modul, modul);
                barcode.setText(texts[i]);
                for (const GrayImage* page : {&replayed, &printed}) {
                    SCOPED_TRACE(page == &printed ? "PDF" : "replay");
                    ExpectWholeModules(*page, symbols[i], barcode.Width(), barcode.SymbolHeight(),
                                       texts[i], row.Format);
                }
            }
        }
    }
}

// Replayed, a symbol's runs cover the same dots as the canvas's own
// polygons for them.
TEST(ZintModules, ReplayCoversTheDotsOfThePolygons) {
    for (TBarcodeType type : {bcCodeQR, bcCodePDF417, bcCodeAztec}) {
        TBarcode barcode;
        barcode.setTyp(type);
        barcode.setModul(3);
        barcode.setText("Tarrowby 条码");
        barcode.setLeft(17);
        barcode.setTop(23);
        const int width = barcode.Width() + 40;
        const int height = barcode.SymbolHeight() + 40;
        RasterCanvas direct(width, height);
        barcode.PaintBarcode(direct);
        TDocument recorder;
        recorder.BeginDoc();
        barcode.PaintBarcode(recorder.canvas());
        recorder.EndDoc();
        const QImage replayed = Replayed(recorder, 0, width, height);
        int differing = 0;
        int ink = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                differing += replayed.constScanLine(y)[x] != direct.Image().At(x, y);
                ink += direct.Image().At(x, y) == 0;
            }
        }
        EXPECT_EQ(differing, 0) << type;
        EXPECT_GT(ink, width * height / 10) << type;
    }
}

}  // namespace
