#pragma once

#include <QPainter>

#include "output/RecordedPage.h"

// Paints one recorded page on any painter, one device dot per recorded dot
// from the painter's current origin: the preview, a printer, a PDF writer or
// an image all go through here. The page is taken to be blank white paper
// (what a printer's sheet is; a preview or an image is filled white first):
// white fills on dots that nothing has marked yet are left out. Runs of
// symbol elements are filled in one call per colour.
void ReplayPage(const RecordedPage& page, QPainter& painter);
