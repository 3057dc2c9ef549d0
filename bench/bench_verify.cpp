// Cost of verifying every symbol of a list on a label sheet of 3 x 8 blocks
// at 600 dpi: composing into recorded pages, the layout checks, and reading
// each symbol back from a raster of the printer's dots, a page at a time.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "bench/GuiBenchmarkMain.h"
#include "bench/SheetCodes.h"
#include "layout/Compose.h"
#include "layout/LayoutChecks.h"
#include "output/page/Document.h"
#include "output/verify/SymbolVerifier.h"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_VerifyLabelSheet600(benchmark::State& state) {
    const TPageMetrics a4{4960, 7016, 600, 600};
    TTxm txm;
    txm.Type = bcCode128A;
    txm.Module = 5;
    txm.Height = 400;
    txm.FontSize = 10;
    txm.Rows = 8;
    txm.Cols = 3;
    txm.W = 1500;
    txm.W1 = 100;
    txm.W2 = 80;
    txm.H = 850;
    txm.H1 = 100;
    txm.H2 = 0;
    const std::vector<std::string> codes = SheetCodes(state.range(0));
    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    std::int64_t passed = 0;
    for (auto _ : state) {
        TDocument pages;
        pages.setPageMetrics(a4);
        TCompositionReport report;
        ComposePages(ComposeJob{txm, a4, codes}, barcode, {pages, progress, &report});
        CheckLayout(report);
        VerifyDocument(pages, report, progress);
        passed = CountPassed(report).Passed;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["passed"] = static_cast<double>(passed);
    state.counters["peak_MB"] = PeakMegabytes();
}

BENCHMARK(BM_VerifyLabelSheet600)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
