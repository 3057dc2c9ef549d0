// Arbitrary settings and text: measuring and drawing either succeed or fail
// with the engine's own error, never crash or overflow.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "barcode/Barcode.h"
#include "barcode/NormalisedCode.h"

namespace {

class NullCanvas : public Canvas {
public:
    void Polygon(const std::array<TPoint, 4>&) override {}
    void Rectangle(int, int, int, int) override {}
    void TextOut(int, int, const std::string&) override {}
    int TextWidth(const std::string& text) override { return static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 1; }

protected:
    void Line(TPoint, TPoint) override {}
};

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}

    template <class T>
    T Take() {
        T value{};
        const std::size_t count = std::min(sizeof(T), FSize);
        std::memcpy(&value, FData, count);
        FData += count;
        FSize -= count;
        return value;
    }
    std::string Rest() const { return {reinterpret_cast<const char*>(FData), FSize}; }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader input(data, size);
    TBarcode barcode;
    barcode.setTyp(static_cast<TBarcodeType>(input.Take<std::uint8_t>()));
    barcode.setModul(input.Take<std::int8_t>());
    const auto flags = input.Take<std::uint8_t>();
    barcode.setChecksum(flags & 1);
    barcode.setShowText(flags & 2);
    // Mostly sensible ratios and angles, sometimes any bit pattern at all.
    barcode.setRatio((flags & 4) ? input.Take<double>() : input.Take<std::uint8_t>() / 32.0);
    barcode.setAngle((flags & 8) ? input.Take<double>() : input.Take<std::int16_t>());
    barcode.setLeft((flags & 16) ? input.Take<std::int32_t>() : input.Take<std::int16_t>());
    barcode.setTop((flags & 32) ? input.Take<std::int32_t>() : input.Take<std::int16_t>());
    barcode.setHeight((flags & 64) ? input.Take<std::int32_t>() : input.Take<std::int16_t>());
    NullCanvas canvas;
    try {
        // As composition does: the code as its standard has it first.
        const std::string text = input.Rest();
        barcode.setText((flags & 128) ? NormalisedCode(barcode.Typ(), text).value_or(text) : text);
        barcode.Width();
        barcode.PaintBarcode(canvas);
    } catch (const EBarcodeError&) {
        // The engine's own refusal is a valid outcome.
    }
    return 0;
}
