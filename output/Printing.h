#pragma once

#include <QString>
#include <memory>
#include <stdexcept>

#include "files/WholeFile.h"
#include "output/PageRecorder.h"

class QPrinter;

// A print job or PDF file that could not be made; the message is the user's.
class EPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Prints every recorded page on the printer without a dialog, one printer
// dot per recorded dot from the top left of the printable area, a new sheet
// between two pages. Does nothing when no page is recorded.
void PrintAll(const PageRecorder& pages, QPrinter& printer);

// Prints pages fromPage..toPage (counted from 1, clamped to the recorded
// pages) the same way.
void PrintPageRange(const PageRecorder& pages, QPrinter& printer, int fromPage, int toPage);

// Writes every recorded page to a PDF file whose pages have the size and the
// resolution of the recorder's page metrics.
void WritePdf(const PageRecorder& pages, const QString& fileName);

// The same into a file opened beforehand (OpenPdfFile), so that a file that
// cannot be made is found before the pages are composed. Stops at the first
// write that fails ("Unable to write to <file>").
void WritePdf(const PageRecorder& pages, FileReplacement& output, const QString& fileName);

// Opens the new PDF file; EPrintError "Cannot create file <file>" when it
// cannot be made.
std::unique_ptr<FileReplacement> OpenPdfFile(const QString& fileName);
