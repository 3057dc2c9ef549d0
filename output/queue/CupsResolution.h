#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/Export.h"

using ipp_t = struct _ipp_s;
using cups_option_t = struct cups_option_s;
using ppd_file_t = struct ppd_file_s;

// A device resolution in dots per inch, across and down.
struct TDeviceResolution {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TDeviceResolution&, const TDeviceResolution&) = default;
};

// One resolution a queue offers: Name is the value its job option takes.
struct TResolutionChoice {
    std::string Name;
    TDeviceResolution Dots;
    friend bool operator==(const TResolutionChoice&, const TResolutionChoice&) = default;
};

// The resolutions of a queue and the one it prints at unless told otherwise.
// OptionName is the job option that picks one: the PPD's option that sets
// the resolution ("Resolution", hpcups' "OutputMode") for a queue with a
// PPD, "printer-resolution" for a driverless one.
struct TQueueResolutions {
    std::string OptionName;
    std::vector<TResolutionChoice> Choices;
    std::optional<TResolutionChoice> Default;
};

// "600dpi", "1200x600dpi" and the same in dots per centimetre ("240dpcm");
// nothing for any other name (a driver's own names such as "Normal").
TARROWBY_EXPORT std::optional<TDeviceResolution> ParseResolutionName(std::string_view name);

// The name CUPS gives a resolution: "600dpi" when both are equal,
// "1200x600dpi" otherwise.
std::string ResolutionName(TDeviceResolution dots);

struct PpdCloser {
    void operator()(ppd_file_t* ppd) const;
};
using TPpdFile = std::unique_ptr<ppd_file_t, PpdCloser>;

// A PPD file with its defaults marked and `options` (the queue's and the
// user's) laid over them; nothing when the file cannot be read as a PPD.
TPpdFile OpenMarkedPpd(const std::string& ppdFile, const std::vector<cups_option_t>& options);

// The choices of a marked PPD's option that sets the resolution (Resolution,
// else the first whose choices set HWResolution, such as OutputMode) and the
// one marked, each with the resolution the raster header has while it is
// marked; a PPD without such an option may still name its
// DefaultResolution. Choices that set no HWResolution and whose names are
// not resolutions are left out.
TQueueResolutions MarkedPpdResolutions(ppd_file_t* ppd);

// MarkedPpdResolutions of a PPD file marked by its defaults with `options`
// (the queue's and the user's) laid over them. Nothing when the file cannot
// be read as a PPD.
std::optional<TQueueResolutions> PpdResolutions(const std::string& ppdFile,
                                                const std::vector<cups_option_t>& options);

// printer-resolution-supported and printer-resolution-default of a printer's
// IPP attributes.
TQueueResolutions IppResolutions(ipp_t* printerAttributes);

// The choice of `resolutions` named `name` (without regard to case), else
// the one with the dots that the name reads as. A queue that lists no
// choices takes any name that reads as a resolution.
TARROWBY_EXPORT std::optional<TResolutionChoice> FindChoice(const TQueueResolutions& resolutions,
                                                            std::string_view name);
