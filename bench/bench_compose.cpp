// Cost of composing a list into pages on a label sheet of 3 x 8 blocks, in
// the core alone: a printer that keeps nothing but counts, so that the
// figure is the composition's own (layout arithmetic, barcode measuring and
// the calls a recording canvas receives).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/SheetCodes.h"
#include "layout/Compose.h"
#include "tests/support/CountingPrinter.h"

namespace {

void BM_ComposeLabelSheet(benchmark::State& state) {
    TTxm txm;
    txm.Type = bcCode128A;
    txm.Rows = 8;
    txm.Cols = 3;
    txm.W = 280;
    txm.H = 155;
    txm.Height = 80;
    const std::vector<std::string> codes = SheetCodes(state.range(0));
    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    CountingPrinter printer(14, 28);
    for (auto _ : state) {
        ComposePages(ComposeJob{txm, TPageMetrics{}, codes, {.ShowGrid = true}}, barcode,
                     {printer, progress});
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
