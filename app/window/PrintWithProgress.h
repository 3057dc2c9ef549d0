#pragma once

#include <QPrinter>
#include <QWidget>

#include "layout/Calibration.h"
#include "output/page/Document.h"

// Prints pages fromPage..toPage of the document (counted from 1, clamped to
// its pages) as PrintPageRange does, while the progress window says which
// page goes to the printer and the window keeps painting between pages.
// There is no cancel: the printer takes back no page once drawn, so a
// cancelled job would still print what was drawn of it. Errors of the
// printer are thrown.
void PrintWithProgress(QWidget* owner, const TDocument& pages, QPrinter& printer, int fromPage,
                       int toPage, const TDotShift& shift);
