#pragma once

#include <QPainter>
#include <memory>

#include "output/page/MarkSurface.h"
#include "output/page/RecordedPage.h"
#include "text/Export.h"

// Replays one recorded page onto a surface, one surface dot per recorded
// dot. The page is taken to be blank white paper (what a printer's sheet
// is; a preview or an image is filled white first): white fills on dots that
// nothing has marked yet are left out. Runs of symbol elements are filled in
// one call per colour.
void ReplayPage(const RecordedPage& page, MarkSurface& surface);

// What replaying keeps from one page to the next, when one thread replays
// page after page: where the glyphs of the fonts met put ink, and the room
// the page's ink map took. Pages of many labels measure the same few
// glyphs again and again otherwise.
class ReplayMemory {
public:
    ReplayMemory();
    ~ReplayMemory();
    ReplayMemory(const ReplayMemory&) = delete;
    ReplayMemory& operator=(const ReplayMemory&) = delete;

    struct Kept;
    Kept& Get() { return *FKept; }

private:
    std::unique_ptr<Kept> FKept;
};

// The same, keeping what can be kept in `memory`; the page comes out the
// same.
void ReplayPage(const RecordedPage& page, MarkSurface& surface, ReplayMemory& memory);

// How mark edges meet the painter's pixels: Crisp fills whole pixels, as a
// printer's dots are filled; Smooth covers pixels in part, for a page
// shown smaller than its dots, where a bar narrower than a pixel must stay
// visible as grey.
enum class ReplayEdges { Crisp, Smooth };

// The same onto any painter from its current origin and with its current
// transformation: the preview, a printer or an image all go through here.
TARROWBY_EXPORT void ReplayPage(const RecordedPage& page, QPainter& painter,
                                ReplayEdges edges = ReplayEdges::Crisp);
