#pragma once

#include <string>
#include <vector>

#include "barcode/Barcode.h"
#include "barcode/Canvas.h"
#include "layout/PageGrid.h"
#include "layout/PageMetrics.h"
#include "layout/Progress.h"
#include "layout/Txm.h"
#include "layout/VirtualPrinter.h"

inline constexpr const char* PrintJobTitle = "打印条形码";
inline constexpr const char* ComposeProgressMessage = "正在输出条形码，请稍候……";

// The barcode as the main window holds it before any composition: text "1",
// module 2, ratio 2.0, Code 39. Composition sets what it needs on top.
TBarcode NewPageBarcode();

// Records every page of the list afresh in the printer, one entry per block,
// rows filled left to right and pages top to bottom, inside the print area of
// the page.
//
// Returns false and records nothing when the list is empty: the printer keeps
// its previous pages. A layout that cannot be composed throws ELayoutError
// before anything is recorded, so the previous pages stay as well. Once
// recording has begun the document is always finished and the progress sink
// always finished, also when drawing throws.
bool ComposePages(const TTxm& txm, const TPageMetrics& metrics,
                  const std::vector<std::string>& barcodeList, TBarcode& barcode, bool showGrid,
                  VirtualPrinter& printer, ProgressSink& progress);

// Draws one block: Num copies of the barcode with the decorated text under
// each, the frame and the dotted slice separators when the grid is on. A
// barcode that cannot be drawn costs only its bars. Copies that lie wholly
// above or below a page of pageHeight dots print nothing and are left out.
void DrawBlock(Canvas& canvas, const TRect& rect, const std::string& text, const TTxm& txm,
               TBarcode& barcode, bool showGrid, std::int32_t pageHeight);

// The page font: size, typeface (an empty name keeps the canvas's own) and
// bold.
void ApplyPageFont(Canvas& canvas, const TTxm& txm);
