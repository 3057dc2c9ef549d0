#include "output/queue/QueuePage.h"

#include <cups/cups.h>

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <algorithm>
#include <memory>

#include "output/queue/CupsQueue.h"

namespace {

struct DestsDeleter {
    int Count = 0;
    void operator()(cups_dest_t* dests) const { cupsFreeDests(Count, dests); }
};

std::optional<QPageSize::PageSizeId> StandardSize(const QString& key) {
    for (int index = 0; index <= QPageSize::LastPageSize; ++index) {
        const auto id = static_cast<QPageSize::PageSizeId>(index);
        if (id != QPageSize::Custom && QPageSize::key(id) == key) return id;
    }
    return std::nullopt;
}

// What the queue cannot print on of a paper, measured from the PPD's sheet.
QMarginsF UnprintedOf(const TPpdPaper& paper) {
    return {paper.Left, paper.Length - paper.Top, paper.Width - paper.Right, paper.Bottom};
}

std::string DestName(const cups_dest_t& dest) {
    std::string name = dest.name;
    if (dest.instance) name += std::string("/") + dest.instance;
    return name;
}

}  // namespace

std::string DefaultQueueName() {
    // What lp takes: LPDEST, PRINTER, the user's lpoptions, the scheduler's
    // default, with the user's options merged in.
    if (cups_dest_t* chosen = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr)) {
        const std::unique_ptr<cups_dest_t, DestsDeleter> owner(chosen, DestsDeleter{1});
        return DestName(*chosen);
    }
    // Without a default, the first queue rather than none.
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const std::unique_ptr<cups_dest_t, DestsDeleter> owner(dests, DestsDeleter{count});
    if (count <= 0) return {};
    return DestName(*dests);
}

// The sheet a PPD paper is in points, as Qt takes it: a standard paper by
// its PPD name (a name for the paper fed long edge first, such as
// "A5Rotated", is that paper upright) is the standard's own size, whatever
// the PPD's numbers; any other is its size in whole points, or the standard
// paper within a point or two of it.
QSizeF QueueSheet(const TPpdPaper& paper) {
    const QString key = QString::fromStdString(paper.Key);
    auto id = StandardSize(key);
    const QLatin1StringView turned("Rotated");
    if (!id && key.endsWith(turned)) id = StandardSize(key.chopped(turned.size()));
    if (id) return QPageSize::sizePoints(*id);
    const QSize points(qRound(paper.Width), qRound(paper.Length));
    return QPageSize(points, QString(), QPageSize::FuzzyMatch).sizePoints();
}

TPrinterReading ReadQueuePage(const std::string& queue, const std::string& resolutionChoice) {
    if (queue.empty()) {
        TPrinterReading reading;
        reading.StatusText = NoPrinterText();
        return reading;
    }
    const TQueueDefaults defaults = ReadQueueDefaults(queue);
    TPrinterReading reading = ReadQueueResolution(defaults.Resolutions, resolutionChoice);

    // The driver's printable area and nothing less: a label printer's is
    // the whole label. A queue without a PPD says nothing of its paper and
    // is laid out on A4 to its edges, as Qt does.
    QSizeF sheet = QPageSize::sizePoints(QPageSize::A4);
    QMarginsF margins;
    if (defaults.Paper) {
        sheet = QueueSheet(*defaults.Paper);
        margins = UnprintedOf(*defaults.Paper);
    }
    if (defaults.Landscape) {
        // The margins stay those of the upright sheet; each side of the
        // turned page keeps clear of both sheet edges it may fall on, as the
        // queue may turn the page either way.
        sheet.transpose();
        const double across = std::max(margins.top(), margins.bottom());
        const double down = std::max(margins.left(), margins.right());
        margins = QMarginsF(across, down, across, down);
    }
    reading.Paper = PlaceOnDots(sheet.width(), sheet.height(), margins.left(), margins.top(),
                                sheet.width() - margins.right(), sheet.height() - margins.bottom(),
                                reading.Metrics);
    reading.StatusText = PrinterStatusText(QString::fromStdString(queue), reading);
    reading.AssumedText =
        AssumedPageText(QString::fromStdString(queue), reading, defaults.Paper.has_value());
    return reading;
}
