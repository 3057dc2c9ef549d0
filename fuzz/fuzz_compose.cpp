// Composes pages from any layout and list as a run without a window does,
// with the report of every symbol and the layout checks over it: every field
// of the layout record comes from the input, so that no value of theirs can
// crash composition or the checks, overflow their arithmetic or make them
// run away.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "layout/Compose.h"
#include "layout/LayoutChecks.h"
#include "tests/support/CountingPrinter.h"

namespace {

class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}

    std::int32_t Int() {
        std::int32_t value = 0;
        const std::size_t count = std::min(sizeof value, FSize - FPos);
        std::memcpy(&value, FData + FPos, count);
        FPos += count;
        return value;
    }
    std::uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
    std::string Rest() {
        std::string rest(reinterpret_cast<const char*>(FData + FPos), FSize - FPos);
        FPos = FSize;
        return rest;
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size() && lines.size() < 64) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            if (start < text.size()) lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input(data, size);
    TTxm txm;
    txm.Height = input.Int();
    txm.Module = input.Int();
    txm.W = input.Int();
    txm.W1 = input.Int();
    txm.W2 = input.Int();
    txm.H = input.Int();
    txm.H1 = input.Int();
    txm.H2 = input.Int();
    txm.Type = static_cast<TBarcodeType>(input.Byte());
    txm.TextJJ = input.Int();
    txm.Rows = input.Int();
    txm.Cols = input.Int();
    txm.FontSize = input.Int();
    txm.Bold = input.Byte();
    txm.Num = input.Int();
    // The page comes from a printer, not from the user: a few thousand dots.
    TPageMetrics metrics;
    metrics.PageWidth = input.Int() % 20000;
    metrics.PageHeight = input.Int() % 20000;
    const std::vector<std::string> list = Lines(input.Rest());

    TBarcode barcode = NewPageBarcode();
    CountingPrinter printer(7, 20);
    SilentProgress progress;
    TCompositionReport report;
    try {
        ComposePages(ComposeJob{txm, metrics, list, {.ShowGrid = true}}, barcode,
                     {printer, progress, &report});
    } catch (const ELayoutError&) {
        return 0;
    }
    CheckLayout(report);
    CountPassed(report);
    return 0;
}
