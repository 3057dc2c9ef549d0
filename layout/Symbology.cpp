#include "layout/Txm.h"

namespace {

constexpr int kSymbologyCount = static_cast<int>(SymbologyList.size());
static_assert(kSymbologyCount == bcCode128Auto + 1, "one caption per symbology");

}  // namespace

// The captions are in the order of the enumeration, so the mapping is the
// identity on the list; anything outside falls back to Code 39.
TBarcodeType IndexToSymbology(int index) {
    if (index < 0 || index >= kSymbologyCount) return bcCode39;
    return static_cast<TBarcodeType>(index);
}

int SymbologyToIndex(TBarcodeType value) {
    const int ordinal = static_cast<int>(value);
    if (ordinal >= kSymbologyCount) return bcCode39;
    return ordinal;
}
