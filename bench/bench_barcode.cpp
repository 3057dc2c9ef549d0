// Cost of measuring and building one symbol, per symbology, for a typical
// twelve-character text: page composition does both for every copy.

#include <benchmark/benchmark.h>

#include <string>

#include "barcode/Barcode.h"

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

}  // namespace
