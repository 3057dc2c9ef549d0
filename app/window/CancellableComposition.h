#pragma once

#include <QWidget>

#include "barcode/Barcode.h"
#include "layout/Compose.h"
#include "layout/CompositionReport.h"
#include "layout/VirtualPrinter.h"

// Composes a plan into the printer on a thread of its own while the
// progress window, with its cancel button, says what the work is (the
// message), how far it is (the bar, and the page inside it) and the
// window stays responsive: repaints are served, input to the other windows
// waits. True once composed; false when cancelled, which ends the
// composition within a block or so. An error of the composition is thrown
// here. Neither the barcode nor the printer may be used by anything else
// meanwhile.
bool ComposeCancellable(QWidget* owner, const char* message, const TPagePlan& plan,
                        TBarcode& barcode, VirtualPrinter& printer, TCompositionReport* report);
