#pragma once

#include <QPrinter>

#include "app/cli/DefaultPrinter.h"

// The default printer through Qt's printing, as the window sets it up: the
// printer "/pc" prints on.
class QtDefaultPrinter : public DefaultPrinter {
public:
    QtDefaultPrinter();

    std::string Name() const override;
    TPrinterReading Read(const std::string& resolutionChoice) override;
    std::unique_ptr<HeadlessJob> StartJob(const TDotShift& shift) override;

private:
    QPrinter FPrinter{QPrinter::HighResolution};
};
