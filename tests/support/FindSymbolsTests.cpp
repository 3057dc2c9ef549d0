// The page reader other areas rely on: every symbol of a sheet, in reading
// order, and PGM pictures as pdftoppm writes them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "barcode/Barcode.h"
#include "tests/support/RasterCanvas.h"
#include "tests/support/ZxingDecode.h"

namespace {

constexpr int Columns = 7;
constexpr int Rows = 11;

std::string CodeAt(int row, int column) {
    return "ABC" + std::to_string(1000 + row * Columns + column) + "X";
}

// A sheet of Code 128 symbols in a grid, as a page of labels prints.
GrayImage ComposeGrid(int modul, int blockWidth, int blockHeight, int barHeight) {
    RasterCanvas canvas(Columns * blockWidth, Rows * blockHeight);
    TBarcode barcode;
    barcode.setTyp(bcCode128A);
    barcode.setModul(modul);
    barcode.setHeight(barHeight);
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            barcode.setText(CodeAt(row, column));
            barcode.setLeft(column * blockWidth + (blockWidth - barcode.Width()) / 2);
            barcode.setTop(row * blockHeight + (blockHeight - barHeight) / 2);
            barcode.PaintBarcode(canvas);
        }
    }
    return canvas.Image();
}

std::vector<std::string> ExpectedReadingOrder() {
    std::vector<std::string> texts;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) texts.push_back(CodeAt(row, column));
    }
    return texts;
}

std::vector<std::string> TextsOf(const std::vector<DecodedSymbol>& symbols) {
    std::vector<std::string> texts;
    for (const DecodedSymbol& symbol : symbols) texts.push_back(symbol.Text);
    return texts;
}

TEST(FindSymbols, ReadsAWholeGridInReadingOrder) {
    struct Sheet {
        int Modul, BlockWidth, BlockHeight, BarHeight;
    };
    // Narrow margins between symbols, then a roomier sheet.
    for (const Sheet sheet : {Sheet{2, 300, 110, 60}, Sheet{3, 420, 160, 100}}) {
        const GrayImage page =
            ComposeGrid(sheet.Modul, sheet.BlockWidth, sheet.BlockHeight, sheet.BarHeight);
        const std::vector<DecodedSymbol> symbols = FindSymbols(page);
        EXPECT_EQ(TextsOf(symbols), ExpectedReadingOrder()) << "modul " << sheet.Modul;
        for (const DecodedSymbol& symbol : symbols) EXPECT_EQ(symbol.Format, "Code128");
    }
}

TEST(FindSymbols, RowsToleranceKeepsSlightlyOffsetSymbolsInOneRow) {
    RasterCanvas canvas(900, 200);
    TBarcode barcode;
    barcode.setTyp(bcCode128B);
    barcode.setModul(2);
    barcode.setHeight(60);
    const std::vector<std::pair<std::string, TPoint>> placed{
        {"right", {620, 40}}, {"left", {20, 60}}, {"middle", {320, 50}}};
    for (const auto& [text, at] : placed) {
        barcode.setText(text);
        barcode.setLeft(at.x);
        barcode.setTop(at.y);
        barcode.PaintBarcode(canvas);
    }
    EXPECT_EQ(TextsOf(FindSymbols(canvas.Image())),
              (std::vector<std::string>{"left", "middle", "right"}));
}

TEST(ReadPgm, ReadsHeaderCommentsAndScalesSamples) {
    std::string file = "P5\n# written by a test\n3 2\n15\n";
    file += std::string("\x00\x0F\x05\x0F\x0F\x00", 6);
    std::istringstream in(file);
    const GrayImage image = ReadPgm(in);
    ASSERT_EQ(image.Width, 3);
    ASSERT_EQ(image.Height, 2);
    EXPECT_EQ(image.Pixels, (std::vector<std::uint8_t>{0, 255, 85, 255, 255, 0}));
}

TEST(ReadPgm, RefusesWhatItCannotRead) {
    for (const std::string& file : {std::string("P2\n1 1\n255\n0"), std::string("P5\n2 2\n255\nab"),
                                    std::string("P5\n1 1\n65535\n\0\0", 15)}) {
        std::istringstream in(file);
        EXPECT_THROW(ReadPgm(in), std::runtime_error) << file.substr(0, 2);
    }
}

}  // namespace
