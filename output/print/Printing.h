#pragma once

#include "output/page/OutputError.h"
#include "output/page/PageRecorder.h"

class QPrinter;

// Prints every recorded page on the printer without a dialog, one printer
// dot per recorded dot from the whole dot at the top left of the printable
// area, a new sheet between two pages. Does nothing when no page is recorded.
void PrintAll(const PageRecorder& pages, QPrinter& printer);

// Prints pages fromPage..toPage (counted from 1, clamped to the recorded
// pages) the same way.
void PrintPageRange(const PageRecorder& pages, QPrinter& printer, int fromPage, int toPage);
