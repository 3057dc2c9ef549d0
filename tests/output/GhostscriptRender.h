#pragma once

#include <QString>

#include "tests/support/GrayImage.h"

// Page `page` (from 1) of a PDF file as ghostscript rasterizes it for a
// printer of `dpi` dots per inch, in grey, stopping at the first error in
// the file. What ghostscript said on the way, warnings included, goes to
// `messages`; an empty image when it made none.
GrayImage GhostscriptRendered(const QString& pdf, int page, int dpi, QString& messages);
