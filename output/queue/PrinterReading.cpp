#include "output/queue/PrinterReading.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <cmath>

QString NoPrinterText() {
    return QCoreApplication::translate("PageMetrics", "当前无打印机，需要打印请安装打印机！");
}

TPrinterReading ReadQueueResolution(TQueueResolutions resolutions,
                                    const std::string& resolutionChoice) {
    TPrinterReading reading;
    reading.Resolutions = std::move(resolutions);
    if (!resolutionChoice.empty())
        reading.Resolution = FindChoice(reading.Resolutions, resolutionChoice);
    if (!reading.Resolution) reading.Resolution = reading.Resolutions.Default;

    TPageMetrics& metrics = reading.Metrics;
    if (reading.Resolution) {
        metrics.ResolutionX = reading.Resolution->Dots.X;
        metrics.ResolutionY = reading.Resolution->Dots.Y;
    } else {
        metrics.ResolutionX = metrics.ResolutionY = UnknownQueueResolution;
    }
    return reading;
}

QString AssumedPageText(const QString& name, const TPrinterReading& reading, bool paperNamed) {
    if (reading.Resolution && paperNamed) return {};
    const auto hundredths = [](double points) {
        return static_cast<int>(std::lround(points * 2540 / 72));
    };
    int width = hundredths(reading.Paper.PaperWidth);
    int length = hundredths(reading.Paper.PaperHeight);
    // The name the queue's media option takes for the sheet laid out on,
    // and that paper's own size rather than its size in whole points.
    const pwg_media_t* media = pwgMediaForSize(width, length);
    const QString mediaName = media ? QString::fromLatin1(media->pwg) : QStringLiteral("A4");
    if (media) {
        width = media->width;
        length = media->length;
    }
    return QCoreApplication::translate(
               "PageMetrics",
               "打印机 %1 没有说明它的分辨率或纸张，按 %2 dpi 和 %3 × %4 mm 的纸张排版。"
               "请按打印机的实际情况设定，例如：\n"
               "  lpoptions -p %1 -o printer-resolution=%2dpi -o media=%5")
        .arg(name)
        .arg(reading.Metrics.ResolutionX)
        .arg(QString::number(width / 100.0), QString::number(length / 100.0), mediaName);
}

QString PrinterStatusText(const QString& name, const TPrinterReading& reading) {
    QString text = QCoreApplication::translate("PageMetrics", "打印机:[%1] 分辨率:[%2*%3]")
                       .arg(name)
                       .arg(reading.Metrics.ResolutionX)
                       .arg(reading.Metrics.ResolutionY);
    if (!reading.Resolution)
        text += QCoreApplication::translate("PageMetrics", " 打印机未给出分辨率，按 %1 dpi 排版")
                    .arg(UnknownQueueResolution);
    return text;
}
