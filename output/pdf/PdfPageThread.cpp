#include "output/pdf/PdfPageThread.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "output/page/PageReplay.h"
#include "output/page/TextShaper.h"
#include "output/page/UnsharedFont.h"
#include "output/pdf/PdfFileBuilder.h"
#include "output/pdf/PdfGlyphFonts.h"
#include "output/pdf/PdfPageSurface.h"
#include "output/pdf/PdfSyntax.h"

PdfPageThread::PdfPageThread(PdfFileBuilder& builder, TPageForm form)
    : FBuilder(builder), FForm(std::move(form)) {
    FWorker = std::thread([this] { Work(); });
}

PdfPageThread::~PdfPageThread() {
    Stop(false);
}

const QFont& PdfPageThread::Unshared(const QFont& font) {
    if (!FUnshared.empty() && font.isCopyOf(FUnshared.back().Composed))
        return FUnshared.back().Unshared;
    const auto known = std::find_if(FUnshared.begin(), FUnshared.end(),
                                    [&](const auto& pair) { return font.isCopyOf(pair.Composed); });
    if (known != FUnshared.end()) {
        std::rotate(known, known + 1, FUnshared.end());
        return FUnshared.back().Unshared;
    }
    constexpr std::size_t KeptFonts = 4;
    if (FUnshared.size() == KeptFonts) FUnshared.erase(FUnshared.begin());
    FUnshared.push_back({font, UnsharedFont(font)});
    return FUnshared.back().Unshared;
}

void PdfPageThread::Add(RecordedPage&& page) {
    for (PageMark& mark : page.Marks)
        if (auto* text = std::get_if<TextMark>(&mark)) text->Font = Unshared(text->Font);
    FPages.Push(std::move(page));
}

void PdfPageThread::Work() {
    try {
        TextShaper shaper;
        PdfGlyphFonts fonts(shaper, FBuilder);
        ReplayMemory memory;
        while (const std::optional<RecordedPage> page = FPages.Pop())
            WritePage(*page, shaper, fonts, memory);
        if (FPages.Dropped()) return;
        FBuilder.WriteObject(FForm.Resources, "<< /Font << " + fonts.WriteFonts() + ">> >>");
    } catch (...) {
        FPages.Fail(std::current_exception());
    }
}

void PdfPageThread::WritePage(const RecordedPage& page, TextShaper& shaper, PdfGlyphFonts& fonts,
                              ReplayMemory& memory) {
    std::string content = FForm.ToDots;
    {
        PdfPageSurface surface(content, shaper, fonts, FForm.PageWidth);
        ReplayPage(page, surface, memory);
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

void PdfPageThread::Stop(bool writeRest) {
    if (!FWorker.joinable()) return;
    FPages.Close(!writeRest);
    FWorker.join();
}

std::vector<int> PdfPageThread::Finish() {
    Stop(true);
    if (const std::exception_ptr error = FPages.Error()) std::rethrow_exception(error);
    return std::move(FPageObjects);
}
