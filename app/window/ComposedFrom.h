#pragma once

#include <QString>

#include "layout/Compose.h"
#include "layout/PageMetrics.h"
#include "layout/Txm.h"

// What the pages shown were composed from: the layout of the fields, the list
// as the editor held it, the window's options and the printer's page. While
// the window's own differ, the preview and the check line are out of date.
struct ComposedFrom {
    TTxm Txm;
    QString List;
    TComposeOptions Options;
    TPageMetrics Metrics;

    friend bool operator==(const ComposedFrom&, const ComposedFrom&) = default;
};
