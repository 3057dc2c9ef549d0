// Cost of composing a list into pages on a label sheet of 3 x 8 blocks, in
// the core alone: a printer that keeps nothing but counts, so that the
// figure is the composition's own (layout arithmetic, barcode measuring and
// the calls a recording canvas receives).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "layout/Compose.h"
#include "tests/support/CountingPrinter.h"

namespace {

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
    CountingPrinter printer(14, 28);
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
