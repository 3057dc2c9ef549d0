#pragma once

#include <QString>

#include "layout/Compose.h"
#include "layout/PageMetrics.h"
#include "layout/Txm.h"

// What the pages shown were composed from: the layout of the fields, the
// window's options, the printer's page and the list as the editor held it.
// While the window's own differ, the preview and the check line are out of
// date.
struct ComposedFrom {
    TTxm Txm;
    TComposeOptions Options;
    TPageMetrics Metrics;
    QString List;

    // The same but for the list, which is compared on its own.
    bool SameSettings(const ComposedFrom& other) const {
        return Txm == other.Txm && Options == other.Options && Metrics == other.Metrics;
    }
};
