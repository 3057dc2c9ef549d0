#pragma once

#include "app/cli/DefaultPrinter.h"

// The default printer as the spooler describes it, read through libcups
// without Qt's printing: what "/pdf" and "/verify" need, and all they load.
// It makes no jobs.
class SpoolerPrinter : public DefaultPrinter {
public:
    SpoolerPrinter();

    std::string Name() const override { return FName; }
    TPrinterReading Read(const std::string& resolutionChoice) override;
    // Throws std::logic_error: printing goes through the part with Qt's
    // printer.
    std::unique_ptr<HeadlessJob> StartJob(const TDotShift& shift) override;

private:
    std::string FName;
};
