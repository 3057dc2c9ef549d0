#pragma once

#include <QString>
#include <memory>

#include "files/WholeFile.h"
#include "layout/Calibration.h"
#include "output/page/OutputError.h"
#include "output/page/PageRecorder.h"
#include "output/page/PaperPlacement.h"

// Writes every recorded page to a PDF file whose pages are the sheet of
// `paper`, each recorded page at the paper's offset in dots of the
// recorder's resolutions and moved by the printer's calibration shift when
// one is given; the file asks viewers to print it unscaled. EPrintError when
// it cannot.
void WritePdf(const PageRecorder& pages, const TPaperPlacement& paper, const QString& fileName,
              const TDotShift& shift = {});
// The same on a sheet that is the recorded page itself.
void WritePdf(const PageRecorder& pages, const QString& fileName, const TDotShift& shift = {});

// The same into a file opened beforehand (OpenPdfFile), so that a file that
// cannot be made is found before the pages are composed. Stops at the first
// write that fails ("Unable to write to <file>").
void WritePdf(const PageRecorder& pages, const TPaperPlacement& paper, FileReplacement& output,
              const QString& fileName, const TDotShift& shift = {});

// Opens the new PDF file; EPrintError "Cannot create file <file>" when it
// cannot be made.
std::unique_ptr<FileReplacement> OpenPdfFile(const QString& fileName);
