#include "app/cli/RunPage.h"

#include <optional>

#include "app/cli/CommandLine.h"
#include "layout/LabelSheets.h"

namespace {

constexpr double PointsPerInch = 72;

double Points(std::int64_t nanometres) {
    return static_cast<double>(nanometres) * PointsPerInch / NanometresPerInch;
}

double Points(std::int32_t dots, std::int32_t resolution) {
    return dots * PointsPerInch / resolution;
}

std::optional<TSheetPaper> PaperOfTheRun(bool printerInstalled, const QString& paper,
                                         const TLabelSheet* sheet, bool sheetOfTheRun) {
    if (!paper.isEmpty()) {
        if (const TSheetPaper* named = FindSheetPaper(paper.toStdString())) return *named;
        return std::nullopt;
    }
    if (!sheet || (printerInstalled && !sheetOfTheRun)) return std::nullopt;
    return TSheetPaper{sheet->Paper, sheet->PaperWidth, sheet->PaperHeight};
}

}  // namespace

TPrinterReading RunPage(const TPrinterReading& printer, bool printerInstalled, const QString& paper,
                        int dpi, const TLabelSheet* sheet, bool sheetOfTheRun) {
    const std::optional<TSheetPaper> named =
        PaperOfTheRun(printerInstalled, paper, sheet, sheetOfTheRun);
    if (!named && dpi == 0) return printer;

    // The printer's margins, in points, stay what they are on the paper.
    const TPageMetrics& old = printer.Metrics;
    const double left = Points(old.PrintableLeft, old.ResolutionX);
    const double top = Points(old.PrintableTop, old.ResolutionY);
    const double right = printer.Paper.PaperWidth - left - Points(old.PageWidth, old.ResolutionX);
    const double bottom = printer.Paper.PaperHeight - top - Points(old.PageHeight, old.ResolutionY);

    TPrinterReading reading = printer;
    TPageMetrics& metrics = reading.Metrics;
    if (dpi != 0) {
        metrics.ResolutionX = metrics.ResolutionY = dpi;
    } else if (!printerInstalled) {
        metrics.ResolutionX = metrics.ResolutionY = PaperDpiWithoutPrinter;
    }
    const double width = named ? Points(named->Width) : printer.Paper.PaperWidth;
    const double height = named ? Points(named->Height) : printer.Paper.PaperHeight;
    reading.Paper = PlaceOnDots(width, height, left, top, width - right, height - bottom, metrics);
    return reading;
}
