#pragma once

#include <cstdint>
#include <optional>

#include "layout/Txm.h"
#include "text/Export.h"
#include "text/Message.h"

// The largest module the barcode takes, in dots.
inline constexpr std::int32_t LargestModule = 49;

// A module that changes its size on paper by more than this share when it
// becomes whole dots of another printer is worth a warning.
inline constexpr double ModuleSizeTolerance = 0.10;

// The length on paper of `dots` dots at `dotsPerInch`, in millimetres; 0 for
// a resolution that is not positive.
TARROWBY_EXPORT double DotsToMillimetres(std::int64_t dots, std::int32_t dotsPerInch);

// The same length in whole dots of another resolution, the nearest one
// (halves away from zero), held within 32 bits.
TARROWBY_EXPORT std::int32_t DotsAtResolution(std::int32_t dots, std::int32_t fromDotsPerInch,
                                              std::int32_t toDotsPerInch);

// Turns a layout made at `txm.Resolution` into whole dots of a printer of
// `dotsPerInchX` by `dotsPerInchY` at the same size on paper: module, block
// widths, margins and gaps across; bar height, text gap, block heights,
// margins and gaps down. The module goes to the nearest whole dot from 1 to
// LargestModule (a module outside that range is kept, as the barcode keeps
// its own then). Afterwards the layout records the printer's resolution
// across. A layout that records no resolution, or the printer's own, is left
// as it is.
//
// Returns the warning ModuleResized when the module's size on paper moved
// by more than ModuleSizeTolerance.
TARROWBY_EXPORT std::optional<TMessage> ConvertToResolution(TTxm& txm, std::int32_t dotsPerInchX,
                                                            std::int32_t dotsPerInchY);

// True when ConvertToResolution would change the layout.
TARROWBY_EXPORT bool NeedsResolutionChange(const TTxm& txm, std::int32_t dotsPerInchX,
                                           std::int32_t dotsPerInchY);
