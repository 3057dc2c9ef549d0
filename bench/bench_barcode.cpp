// Cost of measuring and building one symbol, per symbology, for a typical
// twelve-character text: page composition does both for every copy.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "barcode/Barcode.h"
#include "barcode/SymbolRun.h"

namespace {

struct Sample {
    TBarcodeType Typ;
    const char* Text;
};

constexpr Sample Samples[] = {
    {bcCode_2_5_interleaved, "123456789012"},
    {bcCode_2_5_industrial, "123456789012"},
    {bcCode_2_5_matrix, "123456789012"},
    {bcCode39, "ABC-1234 XYZ"},
    {bcCode39Extended, "Abc-1234/xyz"},
    {bcCode128A, "ABC0099X-123"},
    {bcCode128B, "abc0099x-123"},
    {bcCode128C, "123456789012"},
    {bcCode93, "ABC-1234 XYZ"},
    {bcCode93Extended, "Abc-1234/xyz"},
    {bcCodeMSI, "123456789012"},
    {bcCodePostNet, "123456789012"},
    {bcCodeCodabar, "1234-5678/90"},
    {bcCodeEAN8, "1234567"},
    {bcCodeEAN13, "123456789012"},
};
static_assert(std::size(Samples) == bcCodeEAN13 + 1);

void WidthAndPattern(benchmark::State& state) {
    const Sample& sample = Samples[state.range(0)];
    TBarcode barcode;
    barcode.setTyp(sample.Typ);
    barcode.setModul(2);
    barcode.setChecksum(true);
    for (auto _ : state) {
        barcode.setText(sample.Text);
        benchmark::DoNotOptimize(barcode.Width());
        benchmark::DoNotOptimize(barcode.BuildPattern());
    }
    state.SetLabel(barcode.TypeName());
}
BENCHMARK(WidthAndPattern)->DenseRange(0, bcCodeEAN13);

// Encoding a two-dimensional symbol through libzint and taking its dark
// runs, for the label texts of pdf_vs_peers.sh, each text a new one; the
// argument is the symbology.
void TwoDimensionalModules(benchmark::State& state) {
    TBarcode barcode;
    barcode.setTyp(static_cast<TBarcodeType>(state.range(0)));
    barcode.setModul(4);
    long long number = 0;
    char text[32];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "TB%06lld", ++number % 1000000);
        barcode.setText(text);
        benchmark::DoNotOptimize(barcode.SymbolHeight());
    }
    state.SetLabel(barcode.TypeName());
}
BENCHMARK(TwoDimensionalModules)
    ->Arg(bcCodeQR)
    ->Arg(bcCodeDataMatrix)
    ->Arg(bcCodePDF417)
    ->Arg(bcCodeAztec);

// Expanding one recorded Code 128 symbol into its element polygons, as a
// page replay does for every symbol; the argument is the angle.
void ExpandPolygons(benchmark::State& state) {
    TSymbolRun run;
    TBarcode barcode;
    barcode.setTyp(bcCode128A);
    barcode.setModul(2);
    barcode.setText("ABC0099X-123");
    run.Pattern = barcode.BuildPattern();
    run.Widths = {2, 4, 6, 8};
    run.Height = 60;
    run.Angle = static_cast<double>(state.range(0));
    long long sink = 0;
    for (auto _ : state) {
        ForEachElementPolygon(run, [&](const std::array<TPoint, 4>& corners, TColor colour) {
            sink += corners[2].x + colour;
        });
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(run.Pattern.size()));
}
BENCHMARK(ExpandPolygons)->Arg(0)->Arg(90);

}  // namespace
