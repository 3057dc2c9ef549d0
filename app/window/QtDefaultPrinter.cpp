#include "app/window/QtDefaultPrinter.h"

#include "output/print/PageMetricsReader.h"
#include "output/print/Printing.h"

namespace {

class QtJob : public HeadlessJob {
public:
    QtJob(QPrinter& printer, const TDotShift& shift) : FJob(printer, shift) {}

    void StartDocument(const TPageMetrics& metrics) override { FJob.StartDocument(metrics); }
    void setDocumentTitle(const QString& title) override { FJob.setDocumentTitle(title); }
    void AddPage(RecordedPage&& page) override { FJob.AddPage(std::move(page)); }
    void Finish() override { FJob.Finish(); }

private:
    PrintJob FJob;
};

}  // namespace

QtDefaultPrinter::QtDefaultPrinter() {
    SelectDefaultPrinter(FPrinter);
}

std::string QtDefaultPrinter::Name() const {
    return FPrinter.printerName().toStdString();
}

TPrinterReading QtDefaultPrinter::Read(const std::string& resolutionChoice) {
    return ReadPageMetrics(FPrinter, resolutionChoice);
}

std::unique_ptr<HeadlessJob> QtDefaultPrinter::StartJob(const TDotShift& shift) {
    return std::make_unique<QtJob>(FPrinter, shift);
}
