#include "app/cli/SpoolerPrinter.h"

#include <stdexcept>

#include "output/queue/QueuePage.h"

SpoolerPrinter::SpoolerPrinter() : FName(DefaultQueueName()) {}

TPrinterReading SpoolerPrinter::Read(const std::string& resolutionChoice) {
    return ReadQueuePage(FName, resolutionChoice);
}

std::unique_ptr<HeadlessJob> SpoolerPrinter::StartJob(const TDotShift&) {
    throw std::logic_error("the spooler's page reader makes no print jobs");
}
