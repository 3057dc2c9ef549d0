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
    TQueuePaper Paper;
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

std::unique_ptr<ipp_t, IppDeleter> PrinterAttributes(const std::string& name) {
    char uri[1024];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", name.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-resolution-default",
                                         "printer-resolution-supported",
                                         "orientation-requested-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(wanted)), nullptr, wanted);
    return std::unique_ptr<ipp_t, IppDeleter>(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
}

bool IsLandscape(int orientation) {
    return orientation == IPP_ORIENT_LANDSCAPE || orientation == IPP_ORIENT_REVERSE_LANDSCAPE;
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
    if (ppd) defaults.Paper = std::move(ppd->Paper);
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

    if (const char* orientation = cupsGetOption("orientation-requested",
                                                static_cast<int>(options.size()), options.data()))
        defaults.Landscape = IsLandscape(std::atoi(orientation));
    else if (attributes)
        if (ipp_attribute_t* preset =
                ippFindAttribute(attributes.get(), "orientation-requested-default", IPP_TAG_ENUM))
            defaults.Landscape = IsLandscape(ippGetInteger(preset, 0));
    return defaults;
}
