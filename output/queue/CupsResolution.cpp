#include "output/queue/CupsResolution.h"

#include <cups/cups.h>
// PPD files are what a queue with a driver is described by; CUPS marks the
// whole PPD interface deprecated in favour of asking the scheduler, which
// cannot say which of a PPD's choices the driver itself defaults to.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>
#include <cups/raster.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A positive number at the start of `text`, which loses it.
std::optional<int> TakeNumber(std::string_view& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() || value < 1) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

int PerCentimetreToPerInch(int dots) {
    return static_cast<int>(std::lround(dots * 2.54));
}

TDeviceResolution FromIpp(int x, int y, ipp_res_t units) {
    if (units == IPP_RES_PER_CM) return {PerCentimetreToPerInch(x), PerCentimetreToPerInch(y)};
    return {x, y};
}

std::optional<TResolutionChoice> ChoiceOf(std::string_view name) {
    const auto dots = ParseResolutionName(name);
    if (!dots) return std::nullopt;
    return TResolutionChoice{std::string(name), *dots};
}

bool SetsResolution(const char* code) {
    return code && std::strstr(code, "/HWResolution");
}

// The resolution of the raster header that the marked choices make: what a
// raster driver is handed.
std::optional<TDeviceResolution> RasterResolution(ppd_file_t* ppd) {
    cups_page_header2_t header{};
    if (cupsRasterInterpretPPD(&header, ppd, 0, nullptr, nullptr) != 0) return std::nullopt;
    if (header.HWResolution[0] < 1 || header.HWResolution[1] < 1) return std::nullopt;
    return TDeviceResolution{static_cast<int>(header.HWResolution[0]),
                             static_cast<int>(header.HWResolution[1])};
}

// A choice's resolution is the raster header's while it is marked where
// its code sets HWResolution, else what its name says; a driver's own word
// ("Draft") whose code sets none is no resolution. The option's marked
// choice is marked again afterwards.
std::optional<TResolutionChoice> ChoiceOf(ppd_file_t* ppd, const ppd_option_t& option,
                                          const ppd_choice_t& choice) {
    if (!SetsResolution(choice.code)) return ChoiceOf(choice.choice);
    const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option.keyword);
    const std::string before = marked ? marked->choice : option.defchoice;
    ppdMarkOption(ppd, option.keyword, choice.choice);
    const auto dots = RasterResolution(ppd);
    ppdMarkOption(ppd, option.keyword, before.c_str());
    if (!dots) return std::nullopt;
    return TResolutionChoice{choice.choice, *dots};
}

// The option whose choices set the resolution: Resolution where the PPD has
// it, else the first whose choices set HWResolution (hpcups' OutputMode,
// others' cupsPrintQuality).
const ppd_option_t* ResolutionOption(ppd_file_t* ppd) {
    if (const ppd_option_t* option = ppdFindOption(ppd, "Resolution")) return option;
    for (ppd_option_t* option = ppdFirstOption(ppd); option; option = ppdNextOption(ppd))
        for (int index = 0; index < option->num_choices; ++index)
            if (SetsResolution(option->choices[index].code)) return option;
    return nullptr;
}

}  // namespace

std::optional<TDeviceResolution> ParseResolutionName(std::string_view name) {
    const auto x = TakeNumber(name);
    if (!x) return std::nullopt;
    int y = *x;
    if (!name.empty() && (name.front() == 'x' || name.front() == 'X')) {
        name.remove_prefix(1);
        const auto second = TakeNumber(name);
        if (!second) return std::nullopt;
        y = *second;
    }
    if (SameLetters(name, "dpi")) return TDeviceResolution{*x, y};
    if (SameLetters(name, "dpcm"))
        return TDeviceResolution{PerCentimetreToPerInch(*x), PerCentimetreToPerInch(y)};
    return std::nullopt;
}

std::string ResolutionName(TDeviceResolution dots) {
    if (dots.X == dots.Y) return std::to_string(dots.X) + "dpi";
    return std::to_string(dots.X) + "x" + std::to_string(dots.Y) + "dpi";
}

void PpdCloser::operator()(ppd_file_t* ppd) const {
    ppdClose(ppd);
}

TPpdFile OpenMarkedPpd(const std::string& ppdFile, const std::vector<cups_option_t>& options) {
    TPpdFile ppd(ppdOpenFile(ppdFile.c_str()));
    if (!ppd) return ppd;
    ppdMarkDefaults(ppd.get());
    std::vector<cups_option_t> marked = options;
    cupsMarkOptions(ppd.get(), static_cast<int>(marked.size()), marked.data());
    return ppd;
}

TQueueResolutions MarkedPpdResolutions(ppd_file_t* ppd) {
    TQueueResolutions resolutions;
    resolutions.OptionName = "Resolution";
    const ppd_option_t* option = ResolutionOption(ppd);
    if (option) {
        resolutions.OptionName = option->keyword;
        for (int index = 0; index < option->num_choices; ++index)
            if (auto choice = ChoiceOf(ppd, *option, option->choices[index]))
                resolutions.Choices.push_back(std::move(*choice));
    }
    const ppd_choice_t* marked = option ? ppdFindMarkedChoice(ppd, option->keyword) : nullptr;
    if (marked)
        resolutions.Default = ChoiceOf(ppd, *option, *marked);
    else if (const ppd_attr_t* attribute = ppdFindAttr(ppd, "DefaultResolution", nullptr);
             attribute && attribute->value)
        resolutions.Default = ChoiceOf(attribute->value);
    return resolutions;
}

std::optional<TQueueResolutions> PpdResolutions(const std::string& ppdFile,
                                                const std::vector<cups_option_t>& options) {
    const TPpdFile ppd = OpenMarkedPpd(ppdFile, options);
    if (!ppd) return std::nullopt;
    return MarkedPpdResolutions(ppd.get());
}

TQueueResolutions IppResolutions(ipp_t* printerAttributes) {
    TQueueResolutions resolutions;
    resolutions.OptionName = "printer-resolution";
    if (ipp_attribute_t* supported = ippFindAttribute(
            printerAttributes, "printer-resolution-supported", IPP_TAG_RESOLUTION)) {
        for (int index = 0; index < ippGetCount(supported); ++index) {
            int y = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            const int x = ippGetResolution(supported, index, &y, &units);
            const TDeviceResolution dots = FromIpp(x, y, units);
            resolutions.Choices.push_back({ResolutionName(dots), dots});
        }
    }
    if (ipp_attribute_t* preset =
            ippFindAttribute(printerAttributes, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        int y = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        const int x = ippGetResolution(preset, 0, &y, &units);
        const TDeviceResolution dots = FromIpp(x, y, units);
        if (dots.X > 0 && dots.Y > 0)
            resolutions.Default = TResolutionChoice{ResolutionName(dots), dots};
    }
    return resolutions;
}

std::optional<TResolutionChoice> FindChoice(const TQueueResolutions& resolutions,
                                            std::string_view name) {
    for (const TResolutionChoice& choice : resolutions.Choices)
        if (SameLetters(choice.Name, name)) return choice;
    const auto dots = ParseResolutionName(name);
    if (!dots) return std::nullopt;
    for (const TResolutionChoice& choice : resolutions.Choices)
        if (choice.Dots == *dots) return choice;
    // A queue that lists nothing may still take a resolution it was not
    // asked about; one that lists its choices takes only those.
    if (resolutions.Choices.empty()) return TResolutionChoice{std::string(name), *dots};
    return std::nullopt;
}

#pragma GCC diagnostic pop
