// Cost of writing composed label sheets of 3 x 8 blocks to a PDF file:
// replaying the recorded pages into content streams, compressing them and
// writing the file; and of replaying them onto a painter of Qt's PDF
// engine, which is what a printer gets. The pages are composed once,
// outside the measurement, so that Code 128 and QR Code sheets compare on
// the output alone, without the encoders.

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "bench/GuiBenchmarkMain.h"
#include "bench/SheetCodes.h"
#include "layout/Compose.h"
#include "output/page/Document.h"
#include "output/page/PageReplay.h"
#include "output/pdf/PdfWriter.h"

namespace {

const TPageMetrics Page{1000, 1500, 254, 254};

// The sheet of bench/pdf_vs_peers.sh on its no-printer page: Code 128 of
// 2-dot modules, or QR Codes of 4-dot modules, in the same blocks.
void Compose(TDocument& pages, TBarcodeType type, int modul, std::int64_t count) {
    TTxm txm;
    txm.Type = type;
    txm.Module = modul;
    txm.Rows = 8;
    txm.Cols = 3;
    txm.W = 280;
    txm.H = 155;
    txm.W2 = 20;
    txm.H2 = 20;
    txm.Height = 80;
    const std::vector<std::string> codes = SheetCodes(count);
    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    pages.setPageMetrics(Page);
    ComposePages(ComposeJob{txm, Page, codes, {.ShowGrid = true}}, barcode, {pages, progress});
}

void WriteSheets(benchmark::State& state, TBarcodeType type, int modul) {
    TDocument pages;
    Compose(pages, type, modul, state.range(0));
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sheets.pdf"));
    for (auto _ : state) WritePdf(pages, file);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["pages"] = pages.PageCount();
}

// Each page onto a painter of a QPdfWriter at the page's resolution, as the
// print path paints on a QPrinter.
void PaintSheets(benchmark::State& state, TBarcodeType type, int modul) {
    TDocument pages;
    Compose(pages, type, modul, state.range(0));
    const QTemporaryDir dir;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("painted.pdf")));
        writer.setResolution(Page.ResolutionX);
        QPainter painter(&writer);
        for (int index = 0; index < pages.PageCount(); ++index) {
            if (index > 0) writer.newPage();
            ReplayPage(pages.Page(index), painter);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PainterCode128Sheets(benchmark::State& state) {
    PaintSheets(state, bcCode128A, 2);
}

void BM_PainterQRCodeSheets(benchmark::State& state) {
    PaintSheets(state, bcCodeQR, 4);
}

void BM_PdfCode128Sheets(benchmark::State& state) {
    WriteSheets(state, bcCode128A, 2);
}

void BM_PdfQRCodeSheets(benchmark::State& state) {
    WriteSheets(state, bcCodeQR, 4);
}

BENCHMARK(BM_PdfCode128Sheets)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfQRCodeSheets)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PainterCode128Sheets)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PainterQRCodeSheets)->Arg(1'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
