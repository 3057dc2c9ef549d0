#include "tests/support/ZxingDecode.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cstdint>
#include <vector>

// ZXing 1.4 asserts inside ReadBarcodes when a picture holds several linear
// symbols, so a page is first cut into islands of ink, each island is put on
// a white ground of its own and read alone.

namespace {

constexpr std::uint8_t InkThreshold = 128;

ZXing::DecodeHints HintsFor(const DecodeOptions& options) {
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setTryCode39ExtendedMode(options.Code39Extended);
    hints.setValidateCode39CheckSum(options.Code39CheckCharacter);
    if (options.EanAddOn) hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    if (!options.Formats.empty())
        hints.setFormats(ZXing::BarcodeFormatsFromString(options.Formats));
    return hints;
}

ZXing::ImageView ViewOf(const GrayImage& image) {
    return {image.Pixels.data(), image.Width, image.Height, ZXing::ImageFormat::Lum};
}

DecodedSymbol ToSymbol(const ZXing::Result& result) {
    DecodedSymbol symbol;
    symbol.Text = result.text();
    symbol.Format = ZXing::ToString(result.format());
    const auto& position = result.position();
    symbol.Left = symbol.Right = position[0].x;
    symbol.Top = symbol.Bottom = position[0].y;
    for (const auto& corner : position) {
        symbol.Left = std::min(symbol.Left, corner.x);
        symbol.Right = std::max(symbol.Right, corner.x);
        symbol.Top = std::min(symbol.Top, corner.y);
        symbol.Bottom = std::max(symbol.Bottom, corner.y);
    }
    return symbol;
}

bool IsInk(std::uint8_t gray) {
    return gray < InkThreshold;
}

// The usual width of the narrowest bar: a low percentile of the horizontal
// and vertical ink runs, so that rotated symbols count as well.
int EstimateModule(const GrayImage& image) {
    std::vector<int> runs;
    auto collect = [&](int length, auto inkAt) {
        int run = 0;
        for (int i = 0; i <= length; ++i) {
            if (i < length && inkAt(i)) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
    };
    for (int y = 0; y < image.Height; y += 4) {
        collect(image.Width, [&](int x) { return IsInk(image.At(x, y)); });
    }
    for (int x = 0; x < image.Width; x += 4) {
        collect(image.Height, [&](int y) { return IsInk(image.At(x, y)); });
    }
    if (runs.empty()) return 1;
    const auto percentile = runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 10);
    std::nth_element(runs.begin(), percentile, runs.end());
    return std::max(*percentile, 1);
}

// Marks every pixel within `radius` (a square) of ink.
std::vector<std::uint8_t> Dilate(const GrayImage& image, int radius) {
    const int width = image.Width;
    const int height = image.Height;
    std::vector<std::uint8_t> rows(image.Pixels.size(), 0);
    std::vector<int> prefix(static_cast<std::size_t>(std::max(width, height)) + 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) prefix[x + 1] = prefix[x] + IsInk(image.At(x, y));
        for (int x = 0; x < width; ++x) {
            const int from = std::max(x - radius, 0);
            const int to = std::min(x + radius + 1, width);
            rows[static_cast<std::size_t>(y) * width + x] = prefix[to] - prefix[from] > 0;
        }
    }
    std::vector<std::uint8_t> both(image.Pixels.size(), 0);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            prefix[y + 1] = prefix[y] + rows[static_cast<std::size_t>(y) * width + x];
        }
        for (int y = 0; y < height; ++y) {
            const int from = std::max(y - radius, 0);
            const int to = std::min(y + radius + 1, height);
            both[static_cast<std::size_t>(y) * width + x] = prefix[to] - prefix[from] > 0;
        }
    }
    return both;
}

struct Island {
    int Label;
    int Left, Top, Right, Bottom;
};

// Four-connected islands of the mask; labels[i] is the island of pixel i.
std::vector<Island> LabelIslands(const std::vector<std::uint8_t>& mask, int width, int height,
                                 std::vector<int>& labels) {
    labels.assign(mask.size(), -1);
    std::vector<Island> islands;
    std::vector<std::size_t> stack;
    for (std::size_t start = 0; start < mask.size(); ++start) {
        if (!mask[start] || labels[start] >= 0) continue;
        const int label = static_cast<int>(islands.size());
        Island island{label, width, height, -1, -1};
        labels[start] = label;
        stack.push_back(start);
        while (!stack.empty()) {
            const std::size_t index = stack.back();
            stack.pop_back();
            const int x = static_cast<int>(index % width);
            const int y = static_cast<int>(index / width);
            island.Left = std::min(island.Left, x);
            island.Right = std::max(island.Right, x);
            island.Top = std::min(island.Top, y);
            island.Bottom = std::max(island.Bottom, y);
            auto visit = [&](std::size_t next) {
                if (mask[next] && labels[next] < 0) {
                    labels[next] = label;
                    stack.push_back(next);
                }
            };
            if (x > 0) visit(index - 1);
            if (x + 1 < width) visit(index + 1);
            if (y > 0) visit(index - width);
            if (y + 1 < height) visit(index + width);
        }
        islands.push_back(island);
    }
    return islands;
}

// How far a linear symbol read on one scan line reaches across it: the
// neighbouring lines that carry the same bars and spaces.
struct Span {
    int First;
    int Last;
};

Span SymbolSpan(const GrayImage& image, bool horizontal, int lineFrom, int lineTo, int scanLine) {
    const int lines = horizontal ? image.Height : image.Width;
    auto inkAt = [&](int line, int along) {
        return horizontal ? IsInk(image.At(along, line)) : IsInk(image.At(line, along));
    };
    auto sameAsScanLine = [&](int line) {
        int equal = 0;
        for (int along = lineFrom; along <= lineTo; ++along) {
            equal += inkAt(line, along) == inkAt(scanLine, along);
        }
        return equal * 10 >= (lineTo - lineFrom + 1) * 9;
    };
    Span span{scanLine, scanLine};
    while (span.First > 0 && sameAsScanLine(span.First - 1)) --span.First;
    while (span.Last + 1 < lines && sameAsScanLine(span.Last + 1)) ++span.Last;
    return span;
}

// Reads the symbols of one island; a symbol found is whitened out and the
// island read again, for neighbours standing too close to be parted.
void ReadIsland(GrayImage island, int offsetX, int offsetY, const ZXing::DecodeHints& hints,
                std::vector<DecodedSymbol>& symbols) {
    constexpr int MostSymbolsPerIsland = 16;
    for (int round = 0; round < MostSymbolsPerIsland; ++round) {
        const ZXing::Result result = ZXing::ReadBarcode(ViewOf(island), hints);
        if (!result.isValid()) return;
        DecodedSymbol symbol = ToSymbol(result);
        symbol.Left = std::clamp(symbol.Left, 0, island.Width - 1);
        symbol.Right = std::clamp(symbol.Right, 0, island.Width - 1);
        symbol.Top = std::clamp(symbol.Top, 0, island.Height - 1);
        symbol.Bottom = std::clamp(symbol.Bottom, 0, island.Height - 1);
        // ZXing locates a linear symbol by the scan line it was read on; a
        // two-dimensional one by its corners, which the box already holds.
        const bool matrix =
            ZXing::BarcodeFormats(ZXing::BarcodeFormat::MatrixCodes).testFlag(result.format());
        const bool horizontal = symbol.Right - symbol.Left >= symbol.Bottom - symbol.Top;
        if (!matrix && horizontal) {
            const Span span = SymbolSpan(island, true, symbol.Left, symbol.Right,
                                         (symbol.Top + symbol.Bottom) / 2);
            symbol.Top = span.First;
            symbol.Bottom = span.Last;
        } else if (!matrix) {
            const Span span = SymbolSpan(island, false, symbol.Top, symbol.Bottom,
                                         (symbol.Left + symbol.Right) / 2);
            symbol.Left = span.First;
            symbol.Right = span.Last;
        }
        for (int y = symbol.Top; y <= symbol.Bottom; ++y) {
            for (int x = symbol.Left; x <= symbol.Right; ++x) island.At(x, y) = 255;
        }
        symbol.Left += offsetX;
        symbol.Right += offsetX;
        symbol.Top += offsetY;
        symbol.Bottom += offsetY;
        symbols.push_back(symbol);
    }
}

void SortInReadingOrder(std::vector<DecodedSymbol>& symbols) {
    std::sort(symbols.begin(), symbols.end(), [](const DecodedSymbol& a, const DecodedSymbol& b) {
        return a.Top + a.Bottom < b.Top + b.Bottom;
    });
    std::vector<DecodedSymbol> ordered;
    for (std::size_t first = 0; first < symbols.size();) {
        const DecodedSymbol& leader = symbols[first];
        const int centre = leader.Top + leader.Bottom;  // doubled, like the tolerance
        const int tolerance = std::max(leader.Bottom - leader.Top, 1);
        std::size_t last = first;
        while (last < symbols.size() &&
               symbols[last].Top + symbols[last].Bottom - centre <= tolerance) {
            ++last;
        }
        std::sort(symbols.begin() + static_cast<std::ptrdiff_t>(first),
                  symbols.begin() + static_cast<std::ptrdiff_t>(last),
                  [](const DecodedSymbol& a, const DecodedSymbol& b) { return a.Left < b.Left; });
        first = last;
    }
}

}  // namespace

std::optional<DecodedSymbol> DecodeSymbol(const GrayImage& image, const DecodeOptions& options) {
    const ZXing::Result result = ZXing::ReadBarcode(ViewOf(image), HintsFor(options));
    if (!result.isValid()) return std::nullopt;
    return ToSymbol(result);
}

std::vector<DecodedSymbol> FindSymbols(const GrayImage& image, const DecodeOptions& options) {
    std::vector<DecodedSymbol> symbols;
    if (image.Width <= 0 || image.Height <= 0) return symbols;
    const ZXing::DecodeHints hints = HintsFor(options);
    const int module = EstimateModule(image);
    // Bridges the widest space inside a symbol (four modules, more where
    // printing thinned the bars), not the usual quiet zone between symbols.
    const int radius = 3 * module;
    const int margin = 10 * module;
    std::vector<int> labels;
    const std::vector<Island> islands =
        LabelIslands(Dilate(image, radius), image.Width, image.Height, labels);
    for (const Island& island : islands) {
        GrayImage alone(island.Right - island.Left + 1 + 2 * margin,
                        island.Bottom - island.Top + 1 + 2 * margin);
        for (int y = island.Top; y <= island.Bottom; ++y) {
            for (int x = island.Left; x <= island.Right; ++x) {
                if (labels[static_cast<std::size_t>(y) * image.Width + x] != island.Label) continue;
                alone.At(x - island.Left + margin, y - island.Top + margin) = image.At(x, y);
            }
        }
        ReadIsland(std::move(alone), island.Left - margin, island.Top - margin, hints, symbols);
    }
    SortInReadingOrder(symbols);
    return symbols;
}
