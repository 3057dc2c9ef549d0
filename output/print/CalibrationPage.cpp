#include "output/print/CalibrationPage.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "output/print/Printing.h"

namespace {

// Page dots of a distance from the paper's edge, on a whole dot.
int PageDot(double mm, int dotsPerInch, int printableOffset) {
    return static_cast<int>(std::lround(mm * dotsPerInch / 25.4)) - printableOffset;
}

// Where a text meant to start at x begins so that it ends inside the
// printable width: near the right edge it stands left of its mark instead.
int TextLeft(const QFontMetrics& font, const QString& text, int x, int gap, int pageWidth) {
    const int width = font.horizontalAdvance(text);
    if (x + gap + width <= pageWidth) return x + gap;
    return std::max(0, x - gap - width);
}

}  // namespace

void PaintCalibrationPage(QPainter& painter, const TPageMetrics& metrics) {
    const double dotsPerMm = metrics.ResolutionY / 25.4;
    const int line = std::max(1, static_cast<int>(std::lround(dotsPerMm * 0.2)));
    const int arm = static_cast<int>(std::lround(dotsPerMm * 8));
    QFont font = painter.font();
    font.setPixelSize(std::max(8, static_cast<int>(std::lround(dotsPerMm * 2.5))));
    painter.setFont(font);
    const QFontMetrics textSize(font, painter.device());
    // Marks stop at the printable area's edges: what lies past them is lost.
    const auto bar = [&](int left, int top, int width, int height) {
        const QRect inside =
            QRect(left, top, width, height) & QRect(0, 0, metrics.PageWidth, metrics.PageHeight);
        if (!inside.isEmpty()) painter.fillRect(inside, Qt::black);
    };

    // The scales: a tick every millimetre, longer every 5, numbered every 10.
    for (int mm = 0;; ++mm) {
        const int x = PageDot(mm, metrics.ResolutionX, metrics.PrintableLeft);
        if (x >= metrics.PageWidth) break;
        if (x < 0) continue;
        const int length = static_cast<int>(dotsPerMm * (mm % 10 == 0 ? 4 : mm % 5 == 0 ? 3 : 2));
        bar(x, 0, line, length);
        if (mm % 10 == 0 && mm > 0) {
            const QString number = QString::number(mm);
            painter.drawText(TextLeft(textSize, number, x, line * 2, metrics.PageWidth),
                             length + font.pixelSize(), number);
        }
    }
    for (int mm = 0;; ++mm) {
        const int y = PageDot(mm, metrics.ResolutionY, metrics.PrintableTop);
        if (y >= metrics.PageHeight) break;
        if (y < 0) continue;
        const int length = static_cast<int>(dotsPerMm * (mm % 10 == 0 ? 4 : mm % 5 == 0 ? 3 : 2));
        bar(0, y, length, line);
        if (mm % 10 == 0 && mm > 0)
            painter.drawText(length + line * 2, y + font.pixelSize() / 2, QString::number(mm));
    }

    // The crosshairs, centred on their dot.
    for (int down = CalibrationCrossStepMm;; down += CalibrationCrossStepMm) {
        const int y = PageDot(down, metrics.ResolutionY, metrics.PrintableTop);
        if (y >= metrics.PageHeight) break;
        for (int across = CalibrationCrossStepMm;; across += CalibrationCrossStepMm) {
            const int x = PageDot(across, metrics.ResolutionX, metrics.PrintableLeft);
            if (x >= metrics.PageWidth) break;
            if (x < 0 || y < 0) continue;
            bar(x, y - arm, line, 2 * arm + line);
            bar(x - arm, y, 2 * arm + line, line);
            const QString name = QStringLiteral("%1 × %2 mm").arg(across).arg(down);
            painter.drawText(TextLeft(textSize, name, x, line * 3, metrics.PageWidth), y - line * 3,
                             name);
        }
    }
}

void PrintCalibrationPage(QPrinter& printer, const TPageMetrics& metrics, const TDotShift& shift) {
    printer.setDocName(QCoreApplication::translate("Printing", "打印机校准页"));
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrintError(QCoreApplication::translate("Printing", "所选的打印机无效"));
    PlaceOnPrinterSheet(painter, printer, metrics, shift);
    PaintCalibrationPage(painter, metrics);
    if (!painter.end())
        throw EPrintError(QCoreApplication::translate("Printing", "打印作业无法交给打印机 %1")
                              .arg(printer.printerName()));
}
