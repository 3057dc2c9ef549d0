#pragma once

#include <QFont>
#include <string>
#include <thread>
#include <vector>

#include "output/page/RecordedPage.h"
#include "output/pdf/HandOverQueue.h"

class PdfFileBuilder;
class PdfGlyphFonts;
class ReplayMemory;
class TextShaper;

// Turns recorded pages into content streams and page objects of a PDF file
// on a thread of its own, in the order they come, while the next page is
// composed. The text shaper and the fonts it fills are made, used and
// dropped on that thread alone, and every text reaches it with a font no
// other thread holds: Qt caches what it resolved for a font inside the
// font, shared by all its copies. Sixteen pages wait at most.
class PdfPageThread {
public:
    // What every page shares: the content stream's opening lines, the page
    // object's entries up to its contents, the page's width in dots, and
    // the object the fonts go into.
    struct TPageForm {
        std::string ToDots;
        std::string PageEntries;
        int PageWidth = 0;
        int Resources = 0;
    };

    PdfPageThread(PdfFileBuilder& builder, TPageForm form);
    // Drops the pages still waiting and stops the thread.
    ~PdfPageThread();
    PdfPageThread(const PdfPageThread&) = delete;
    PdfPageThread& operator=(const PdfPageThread&) = delete;

    // Queues the next page; an error the thread met is thrown here.
    void Add(RecordedPage&& page);
    // Writes the remaining pages and the fonts' resources, stops the thread
    // and gives the page objects in page order; an error on the way is
    // thrown here.
    std::vector<int> Finish();

private:
    void Work();
    void WritePage(const RecordedPage& page, TextShaper& shaper, PdfGlyphFonts& fonts,
                   ReplayMemory& memory);
    void Stop(bool writeRest);
    const QFont& Unshared(const QFont& font);

    PdfFileBuilder& FBuilder;
    const TPageForm FForm;
    std::vector<int> FPageObjects;  // the thread's until it has stopped

    // Pages waiting for the thread: enough that it is woken once for several.
    HandOverQueue<RecordedPage> FPages{16};
    std::thread FWorker;

    // The composing thread's latest fonts (a label's caption lines may each
    // have their own), each with the copy of it that the pages carry
    // instead; the latest used last.
    struct UnsharedPair {
        QFont Composed;
        QFont Unshared;
    };
    std::vector<UnsharedPair> FUnshared;
};
