#pragma once

#include "layout/CompositionReport.h"
#include "layout/Progress.h"
#include "output/page/RecordedPage.h"

class TDocument;

// Reads every drawn symbol of a recorded page back from the dots the
// printer would print: the page is replayed, as the printer and PDF files
// receive it, onto a raster of the symbols' areas with their quiet zones;
// each area must decode (ZXing-cpp) to the symbol's text where ZXing reads
// the symbology, and for every symbology the element widths along a scan
// line through the bars must be those of the encoded pattern, in dots.
// Symbols that do not read get a failure in the page's report; the report's
// symbols that were drawn pair in order with the page's symbol marks.
void VerifyPage(const RecordedPage& page, TReportedPage& report);

// Every page of a document, one at a time, a progress step per symbol.
void VerifyDocument(const TDocument& pages, TCompositionReport& report, ProgressSink& progress);
