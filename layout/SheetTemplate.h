#pragma once

#include <string>

#include "layout/LabelSheets.h"
#include "layout/PageMetrics.h"
#include "layout/Txm.h"
#include "text/Export.h"

// What the user calls a sheet of their own.
struct TSheetNaming {
    std::string Brand;
    std::string Part;
    std::string Description;
};

// The layout's block grid on the metrics' paper as a label sheet, in
// nanometres from the paper's edge: the block size, the margins plus the
// printable area's offset, the pitches, and the rows and columns as the page
// is planned (as many as fit where the layout says 0). The paper is A4 or
// Letter when the metrics' paper is one of them within a millimetre, else
// "Other" at the paper's own size (the printable page when the paper is not
// known). Throws ELayoutError as composition would for a grid that cannot be
// planned, and SheetOffPaper for labels that overlap or run off the paper,
// which no reader of label templates would take.
TARROWBY_EXPORT TLabelSheet SheetOfLayout(const TTxm& txm, const TPageMetrics& metrics,
                                          const TSheetNaming& naming);

// The sheet as a gLabels template file (Glabels-templates holding one
// Template with a Label-rectangle and its Layout), lengths in millimetres,
// which ReadLabelDatabase and gLabels itself read back.
TARROWBY_EXPORT std::string SheetTemplateXml(const TLabelSheet& sheet);
