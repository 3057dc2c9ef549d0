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

// The page read here is the one the window's QPrinter gets, which starts on
// A4 with margins of 10 points, widened to what the queue cannot print on
// A4; the queue's paper then keeps those margins where they are wider than
// its own.
constexpr double StartMargin = 10;

std::optional<QPageSize::PageSizeId> StandardSize(const QString& key) {
    for (int index = 0; index <= QPageSize::LastPageSize; ++index) {
        const auto id = static_cast<QPageSize::PageSizeId>(index);
        if (id != QPageSize::Custom && QPageSize::key(id) == key) return id;
    }
    return std::nullopt;
}

// The sheet a PPD paper is in points, as Qt takes it: a standard paper by
// its PPD name (a name for the paper fed long edge first, such as
// "A5Rotated", is that paper upright) is the standard's own size, whatever
// the PPD's numbers; any other is its size in whole points, or the standard
// paper within a point or two of it.
QSizeF SheetOf(const TPpdPaper& paper) {
    const QString key = QString::fromStdString(paper.Key);
    auto id = StandardSize(key);
    const QLatin1StringView turned("Rotated");
    if (!id && key.endsWith(turned)) id = StandardSize(key.chopped(turned.size()));
    if (id) return QPageSize::sizePoints(*id);
    const QSize points(qRound(paper.Width), qRound(paper.Length));
    return QPageSize(points, QString(), QPageSize::FuzzyMatch).sizePoints();
}

// What the queue cannot print on of a paper, measured from the PPD's sheet.
QMarginsF UnprintedOf(const TPpdPaper& paper) {
    return {paper.Left, paper.Length - paper.Top, paper.Width - paper.Right, paper.Bottom};
}

QMarginsF Wider(const QMarginsF& a, const QMarginsF& b) {
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()),
            std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())};
}

}  // namespace

std::string DefaultQueueName() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const std::unique_ptr<cups_dest_t, DestsDeleter> owner(dests, DestsDeleter{count});
    if (count <= 0) return {};
    const cups_dest_t* chosen = std::find_if(
        dests, dests + count, [](const cups_dest_t& dest) { return dest.is_default != 0; });
    if (chosen == dests + count) chosen = dests;
    std::string name = chosen->name;
    if (chosen->instance) name += std::string("/") + chosen->instance;
    return name;
}

TPrinterReading ReadQueuePage(const std::string& queue, const std::string& resolutionChoice) {
    if (queue.empty()) {
        TPrinterReading reading;
        reading.StatusText = NoPrinterText();
        return reading;
    }
    const TQueueDefaults defaults = ReadQueueDefaults(queue);
    TPrinterReading reading = ReadQueueResolution(defaults.Resolutions, resolutionChoice);

    QSizeF sheet = QPageSize::sizePoints(QPageSize::A4);
    QMarginsF margins(StartMargin, StartMargin, StartMargin, StartMargin);
    if (defaults.Paper.A4) margins = Wider(margins, UnprintedOf(*defaults.Paper.A4));
    if (defaults.Paper.Default) {
        sheet = SheetOf(*defaults.Paper.Default);
        margins = Wider(margins, UnprintedOf(*defaults.Paper.Default));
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
    return reading;
}
