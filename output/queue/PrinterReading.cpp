#include "output/queue/PrinterReading.h"

#include <QCoreApplication>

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
