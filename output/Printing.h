#pragma once

#include <QString>
#include <stdexcept>

#include "output/PageRecorder.h"
#include "output/PaperPlacement.h"

class QPrinter;

// A print job or PDF file that could not be made; the message is the user's.
class EPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints every recorded page on the printer without a dialog, one printer
// dot per recorded dot from the whole dot at the top left of the printable
// area, a new sheet between two pages. Does nothing when no page is recorded.
void PrintAll(const PageRecorder& pages, QPrinter& printer);

// Prints pages fromPage..toPage (counted from 1, clamped to the recorded
// pages) the same way.
void PrintPageRange(const PageRecorder& pages, QPrinter& printer, int fromPage, int toPage);

// Writes every recorded page to a PDF file whose pages are the sheet of
// `paper`, each recorded page at the paper's offset in dots of the
// recorder's resolutions. The file asks viewers to print it unscaled.
void WritePdf(const PageRecorder& pages, const TPaperPlacement& paper, const QString& fileName);
// The same on a sheet that is the recorded page itself.
void WritePdf(const PageRecorder& pages, const QString& fileName);
