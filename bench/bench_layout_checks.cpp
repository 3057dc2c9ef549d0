// Cost of the layout checks on a page of stacked blocks: N columns of
// blocks, each column 8 dots to the right of the one before and each row
// 10 dots below, so that every symbol overlaps dozens of others and the
// checks cannot skip far-away boxes; and an ordinary label sheet. The
// composition is done once; only the checks are timed, on a fresh copy of
// its report each time.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/SheetCodes.h"
#include "layout/Compose.h"
#include "layout/LayoutChecks.h"
#include "tests/support/CountingPrinter.h"

namespace {

TCompositionReport StackedReport(std::int32_t columns) {
    TTxm txm;
    txm.Type = bcCode128B;
    txm.Module = 1;
    txm.Height = 40;
    txm.W = 400;
    txm.W1 = 20;
    txm.W2 = -392;
    txm.H = 100;
    txm.H1 = 20;
    txm.H2 = -90;
    txm.Cols = columns;
    txm.Rows = 140;
    const std::vector<std::string> codes = SheetCodes(std::int64_t{columns} * txm.Rows * 2);
    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    CountingPrinter printer(14, 28);
    TCompositionReport report;
    ComposePages(ComposeJob{txm, TPageMetrics{}, codes, {.ShowGrid = true}}, barcode,
                 {printer, progress, &report});
    return report;
}

void BM_CheckStackedBlocks(benchmark::State& state) {
    const TCompositionReport composed = StackedReport(static_cast<std::int32_t>(state.range(0)));
    std::int64_t symbols = 0;
    for (const TReportedPage& page : composed.Pages) symbols += std::ssize(page.Symbols);
    for (auto _ : state) {
        state.PauseTiming();
        TCompositionReport report = composed;
        state.ResumeTiming();
        CheckLayout(report);
        benchmark::DoNotOptimize(report.Pages.data());
    }
    state.SetItemsProcessed(state.iterations() * symbols);
    state.counters["symbols"] = static_cast<double>(symbols);
}

BENCHMARK(BM_CheckStackedBlocks)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

// The common case for comparison: 10,000 codes on a 3 x 8 label sheet, each
// block alone.
void BM_CheckLabelSheet(benchmark::State& state) {
    TTxm txm;
    txm.Type = bcCode128A;
    txm.Rows = 8;
    txm.Cols = 3;
    txm.W = 300;
    txm.H = 155;
    txm.Height = 80;
    const std::vector<std::string> codes = SheetCodes(10'000);
    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    CountingPrinter printer(14, 28);
    TCompositionReport composed;
    ComposePages(ComposeJob{txm, TPageMetrics{}, codes, {.ShowGrid = true}}, barcode,
                 {printer, progress, &composed});
    for (auto _ : state) {
        state.PauseTiming();
        TCompositionReport report = composed;
        state.ResumeTiming();
        CheckLayout(report);
        benchmark::DoNotOptimize(report.Pages.data());
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}

BENCHMARK(BM_CheckLabelSheet)->Unit(benchmark::kMillisecond);

}  // namespace
