#pragma once

#include <QPainter>

#include "output/page/MarkSurface.h"
#include "output/page/RecordedPage.h"

// Replays one recorded page onto a surface, one surface dot per recorded
// dot. The page is taken to be blank white paper (what a printer's sheet
// is; a preview or an image is filled white first): white fills on dots that
// nothing has marked yet are left out. Runs of symbol elements are filled in
// one call per colour.
void ReplayPage(const RecordedPage& page, MarkSurface& surface);

// The same onto any painter from its current origin: the preview, a printer
// or an image all go through here.
void ReplayPage(const RecordedPage& page, QPainter& painter);
