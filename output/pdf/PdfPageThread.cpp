#include "output/pdf/PdfPageThread.h"

#include <utility>
#include <variant>

#include "output/page/PageReplay.h"
#include "output/page/TextShaper.h"
#include "output/pdf/PdfFileBuilder.h"
#include "output/pdf/PdfGlyphFonts.h"
#include "output/pdf/PdfPageSurface.h"
#include "output/pdf/PdfSyntax.h"

namespace {

// Pages waiting for the thread; a few keep it busy.
constexpr std::size_t MaxWaitingPages = 4;

}  // namespace

PdfPageThread::PdfPageThread(PdfFileBuilder& builder, TPageForm form)
    : FBuilder(builder), FForm(std::move(form)) {
    FWorker = std::thread([this] { Work(); });
}

PdfPageThread::~PdfPageThread() {
    Stop(false);
}

QFont UnsharedFont(const QFont& font) {
    QFont copy = font;
    // A setter that changes a font gives that copy a private of its own;
    // setting the value back makes it equal to the original again.
    const QFont::HintingPreference hinting = font.hintingPreference();
    copy.setHintingPreference(hinting == QFont::PreferFullHinting ? QFont::PreferNoHinting
                                                                  : QFont::PreferFullHinting);
    copy.setHintingPreference(hinting);
    return copy;
}

const QFont& PdfPageThread::Unshared(const QFont& font) {
    if (FHasUnshared && font.isCopyOf(FComposed)) return FUnshared;
    FComposed = font;
    FUnshared = UnsharedFont(font);
    FHasUnshared = true;
    return FUnshared;
}

void PdfPageThread::Add(RecordedPage&& page) {
    for (PageMark& mark : page.Marks)
        if (auto* text = std::get_if<TextMark>(&mark)) text->Font = Unshared(text->Font);
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [&] { return FPages.size() < MaxWaitingPages || FError; });
    if (FError) std::rethrow_exception(FError);
    FPages.push_back(std::move(page));
    FChanged.notify_all();
}

void PdfPageThread::Work() {
    try {
        TextShaper shaper;
        PdfGlyphFonts fonts(shaper, FBuilder);
        for (;;) {
            RecordedPage page;
            {
                std::unique_lock lock(FMutex);
                FChanged.wait(lock, [&] { return !FPages.empty() || FClosing; });
                if (FDropping) return;
                if (FPages.empty()) break;
                page = std::move(FPages.front());
                FPages.pop_front();
                FChanged.notify_all();
            }
            std::string content = FForm.ToDots;
            {
                PdfPageSurface surface(content, shaper, fonts, FForm.PageWidth);
                ReplayPage(page, surface);
            }
            content += "Q\n";
            const int stream = FBuilder.Reserve();
            FBuilder.WriteStream(stream, "", std::move(content));
            const int pageObject = FBuilder.Reserve();
            std::string body = "<< " + FForm.PageEntries;
            AppendInteger(body, stream);
            body += " 0 R >>";
            FBuilder.WriteObject(pageObject, std::move(body));
            FPageObjects.push_back(pageObject);
        }
        FBuilder.WriteObject(FForm.Resources, "<< /Font << " + fonts.WriteFonts() + ">> >>");
    } catch (...) {
        std::lock_guard lock(FMutex);
        FError = std::current_exception();
        FPages.clear();
        FChanged.notify_all();
    }
}

void PdfPageThread::Stop(bool writeRest) {
    if (!FWorker.joinable()) return;
    {
        std::lock_guard lock(FMutex);
        FClosing = true;
        FDropping = !writeRest;
        FChanged.notify_all();
    }
    FWorker.join();
}

std::vector<int> PdfPageThread::Finish() {
    Stop(true);
    if (FError) std::rethrow_exception(FError);
    return std::move(FPageObjects);
}
