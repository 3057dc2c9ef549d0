// Cost of composing a list into pages on a label sheet of 3 x 8 blocks, in
// the core alone: a printer that keeps nothing but counts, so that the
// figure is the composition's own (layout arithmetic, barcode measuring and
// the calls a recording canvas receives).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "layout/Compose.h"

namespace {

class CountingCanvas final : public Canvas {
public:
    long long Marks = 0;

    void Polygon(const std::array<TPoint, 4>&) override { ++Marks; }
    void Rectangle(int, int, int, int) override { ++Marks; }
    void TextOut(int, int, const std::string&) override { ++Marks; }
    int TextWidth(const std::string& text) override { return 14 * static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 28; }
    void PaintSymbol(const TSymbolRun&) override { ++Marks; }

protected:
    void Line(TPoint, TPoint) override { ++Marks; }
};

class CountingPrinter final : public VirtualPrinter {
public:
    CountingCanvas Surface;
    int Pages = 0;

    void BeginDoc() override { Pages = 1; }
    void NewPage() override { ++Pages; }
    void EndDoc() override {}
    void setTitle(const std::string&) override {}
    Canvas& canvas() override { return Surface; }
    int PageCount() const override { return Pages; }
};

std::vector<std::string> Codes(std::int64_t count) {
    std::vector<std::string> codes;
    char text[32];
    for (std::int64_t i = 1; i <= count; ++i) {
        std::snprintf(text, sizeof text, "TB%06lld", static_cast<long long>(i));
        codes.emplace_back(text);
    }
    return codes;
}

void BM_ComposeLabelSheet(benchmark::State& state) {
    TTxm txm;
    txm.Type = bcCode128A;
    txm.Rows = 8;
    txm.Cols = 3;
    txm.W = 280;
    txm.H = 155;
    txm.Height = 80;
    const std::vector<std::string> codes = Codes(state.range(0));
    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    CountingPrinter printer;
    for (auto _ : state) {
        ComposePages(txm, TPageMetrics{}, codes, barcode, true, printer, progress);
        benchmark::DoNotOptimize(printer.Surface.Marks);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["pages"] = printer.Pages;
}

BENCHMARK(BM_ComposeLabelSheet)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
