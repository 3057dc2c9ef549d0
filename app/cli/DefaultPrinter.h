#pragma once

#include <memory>
#include <string>

#include "layout/Calibration.h"
#include "output/page/PageOutput.h"
#include "output/queue/PrinterReading.h"

// A print job of a run without a window: the pages added to it go to the
// printer when it is finished.
class HeadlessJob : public PageOutput {
public:
    virtual void Finish() = 0;
};

// The system's default printer as a run without a window sees it: the page
// it composes for and, for "/pc", jobs on it. The program's light part asks
// the spooler for the page and does not print; the part with printing asks
// Qt's printer, which prints the same page.
class DefaultPrinter {
public:
    virtual ~DefaultPrinter() = default;

    // Empty when no printer is installed.
    virtual std::string Name() const = 0;
    // The page on the queue's default paper and orientation, at the queue's
    // resolution choice named `resolutionChoice` when it offers one.
    virtual TPrinterReading Read(const std::string& resolutionChoice) = 0;
    // A job on the printer of the last page read, its pages moved by `shift`.
    virtual std::unique_ptr<HeadlessJob> StartJob(const TDotShift& shift) = 0;
};
