#include "output/queue/CupsQueue.h"

#include <cups/cups.h>
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <cups/ppd.h>
#pragma GCC diagnostic pop

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

struct DestsDeleter {
    int Count = 0;
    void operator()(cups_dest_t* dests) const { cupsFreeDests(Count, dests); }
};

struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

// What the queue's PPD says with the queue's and the user's options.
struct TPpdReading {
    TQueueResolutions Resolutions;
    std::optional<TPpdPaper> Paper;
};

std::optional<TPpdReading> ReadQueuePpd(const std::string& name,
                                        const std::vector<cups_option_t>& options) {
    char ppdFile[1024] = "";
    time_t modified = 0;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const http_status_t status =
        cupsGetPPD3(CUPS_HTTP_DEFAULT, name.c_str(), &modified, ppdFile, sizeof ppdFile);
#pragma GCC diagnostic pop
    if (status != HTTP_STATUS_OK) return std::nullopt;
    const TPpdFile ppd = OpenMarkedPpd(ppdFile, options);
    unlink(ppdFile);
    if (!ppd) return std::nullopt;
    return TPpdReading{MarkedPpdResolutions(ppd.get()), MarkedPpdPaper(ppd.get())};
}

// The paper a queue without a PPD is told of by its "media" option (a PWG,
// PPD or legacy name): the whole sheet, as nothing says what it cannot
// print on.
std::optional<TPpdPaper> NamedMedia(std::vector<cups_option_t>& options) {
    const char* name = cupsGetOption("media", static_cast<int>(options.size()), options.data());
    if (!name) return std::nullopt;
    pwg_media_t* media = pwgMediaForPWG(name);
    if (!media) media = pwgMediaForLegacy(name);
    if (!media) media = pwgMediaForPPD(name);
    if (!media || media->width <= 0 || media->length <= 0) return std::nullopt;
    const double width = media->width * 72.0 / 2540;
    const double length = media->length * 72.0 / 2540;
    return TPpdPaper{media->ppd ? media->ppd : name, width, length, 0, 0, width, length};
}

std::unique_ptr<ipp_t, IppDeleter> PrinterAttributes(const std::string& name) {
    char uri[1024];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", name.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-resolution-default",
                                         "printer-resolution-supported",
                                         "orientation-requested-default", "landscape-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(wanted)), nullptr, wanted);
    return std::unique_ptr<ipp_t, IppDeleter>(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
}

// Whether a value of `name` turns pages: "landscape" is CUPS's boolean for
// orientation-requested 4; orientation-requested comes as its number or,
// from the scheduler, its keyword. Nothing for a name that says nothing.
std::optional<bool> Turns(std::string_view name, std::string_view value) {
    const auto is = [&](std::string_view word) { return value == word; };
    if (name.starts_with("landscape")) return !(is("false") || is("no") || is("off") || is("0"));
    if (is("4") || is("5") || is("landscape") || is("reverse-landscape")) return true;
    if (is("3") || is("6") || is("portrait") || is("reverse-portrait")) return false;
    return std::nullopt;
}

// Whether the queue's pages are turned: the job's options first (the
// user's and the queue's, as lp sends them), each name before its
// "-default" form, then the queue's defaults as the scheduler reports them.
bool IsLandscape(std::vector<cups_option_t>& options, ipp_t* attributes) {
    static const char* const names[] = {"landscape", "orientation-requested", "landscape-default",
                                        "orientation-requested-default"};
    for (const char* name : names)
        if (const char* value =
                cupsGetOption(name, static_cast<int>(options.size()), options.data()))
            if (const auto turns = Turns(name, value)) return *turns;
    if (!attributes) return false;
    for (const char* name : {"landscape-default", "orientation-requested-default"})
        if (ipp_attribute_t* preset = ippFindAttribute(attributes, name, IPP_TAG_ZERO)) {
            char value[64] = "";
            ippAttributeString(preset, value, sizeof value);
            if (const auto turns = Turns(name, value)) return *turns;
        }
    return false;
}

}  // namespace

TQueueDefaults ReadQueueDefaults(const std::string& queue) {
    const std::size_t slash = queue.find('/');
    const std::string name = queue.substr(0, slash);
    const std::string instance =
        slash == std::string::npos ? std::string() : queue.substr(slash + 1);

    TQueueDefaults defaults;
    // The options a job gets from the queue and from the user's lpoptions.
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const std::unique_ptr<cups_dest_t, DestsDeleter> owner(dests, DestsDeleter{count});
    const cups_dest_t* dest =
        cupsGetDest(name.c_str(), instance.empty() ? nullptr : instance.c_str(), count, dests);
    std::vector<cups_option_t> options;
    if (dest) options.assign(dest->options, dest->options + dest->num_options);

    const auto attributes = PrinterAttributes(name);
    const TQueueResolutions ipp = attributes ? IppResolutions(attributes.get())
                                             : TQueueResolutions{"printer-resolution", {}, {}};

    std::optional<TPpdReading> ppd = ReadQueuePpd(name, options);
    defaults.Paper = ppd ? std::move(ppd->Paper) : NamedMedia(options);
    if (ppd && ppd->Resolutions.Default)
        defaults.Resolutions = std::move(ppd->Resolutions);
    else
        defaults.Resolutions = ipp;
    if (defaults.Resolutions.OptionName == "printer-resolution") {
        const char* asked =
            cupsGetOption("printer-resolution", static_cast<int>(options.size()), options.data());
        if (asked)
            if (auto choice = FindChoice(defaults.Resolutions, asked))
                defaults.Resolutions.Default = choice;
    }

    defaults.Landscape = IsLandscape(options, attributes.get());
    return defaults;
}
