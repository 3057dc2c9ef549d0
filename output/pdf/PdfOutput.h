#pragma once

#include <QString>

#include "output/page/OutputError.h"
#include "output/page/PageRecorder.h"

// Writes every recorded page to a PDF file whose pages have the size and the
// resolution of the recorder's page metrics; EPrintError when it cannot.
void WritePdf(const PageRecorder& pages, const QString& fileName);
