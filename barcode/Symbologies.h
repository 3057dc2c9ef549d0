#pragma once

#include <optional>
#include <string_view>

#include "barcode/Barcode.h"

// How a pattern build clamps Ratio for a symbology.
enum class TRatioClass { Standard, Matrix, Free };

struct TBCdata {
    std::string_view Name;
    bool Numeric;  // Text may hold decimal digits only
    TRatioClass RatioClass;
};

// The record of a stored type value; none above bcCode128Auto.
std::optional<TBCdata> SymbologyData(TBarcodeType typ);
