/*
 * Holds a document in one of two modes, told apart by whether FComposer is set. Without it, pages
 * drawn through the recorder arrive in FPages by way of AddPage; with it, Page composes what is
 * asked for and keeps the latest few in FKept. BeginDoc switches to the first mode and
 * ComposeOnDemand to the second, and both signal only once the new state is in place.
 */
#include "output/page/Document.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// The pages composed on demand that are kept: the page shown, its
// neighbours, and the page a printout or a file is at.
constexpr std::size_t KeptPages = 4;

// Takes the one page of a document composed for a single page.
class OnePage : public PageOutput {
public:
    QString Title;
    std::optional<RecordedPage> Page;

    void StartDocument(const TPageMetrics&) override {}
    void setDocumentTitle(const QString& title) override { Title = title; }
    void AddPage(RecordedPage&& page) override {
        if (!Page) Page = std::move(page);
    }
};

}  // namespace

TDocument::TDocument(QObject* parent) : QObject(parent) {}

void TDocument::BeginDoc() {
    FComposer = nullptr;
    FComposedPages = 0;
    FKept.clear();
    FRecorder.BeginDoc();
    emit Restarted();
    emit Changed();
}

void TDocument::NewPage() {
    FRecorder.NewPage();
    emit Changed();
}

void TDocument::EndDoc() {
    FRecorder.EndDoc();
    emit Changed();
}

int TDocument::PageCount() const {
    return FComposer ? FComposedPages : FRecorder.PageCount();
}

int TDocument::FinishedPages() const {
    return FComposer ? FComposedPages : static_cast<int>(FPages.size());
}

void TDocument::ComposeOnDemand(int pageCount, PageComposer composer) {
    // ComposePage calls FComposer, so the new composer goes in first and the parameter holds the
    // old one, ready to be swapped back. Pages and title are replaced only after the first page
    // has succeeded.
    std::swap(FComposer, composer);
    QString title;
    std::optional<RecordedPage> first;
    try {
        if (pageCount > 0) first = ComposePage(0, &title);
    } catch (...) {
        std::swap(FComposer, composer);
        throw;
    }
    FComposedPages = pageCount;
    FPages.clear();
    FKept.clear();
    if (first) {
        FTitle = title;
        FKept.emplace_front(0, std::move(*first));
    }
    emit Restarted();
    emit Changed();
}

RecordedPage TDocument::ComposePage(int index, QString* title) const {
    OnePage output;
    PageRecorder recorder(output);
    // The metrics are read at each composition, so changing them later affects pages not yet kept.
    recorder.setPageMetrics(PageMetrics());
    FComposer(index, recorder);
    if (!output.Page) throw std::logic_error("the composer recorded no page");
    if (title) *title = output.Title;
    return std::move(*output.Page);
}

const RecordedPage& TDocument::Page(int index) const {
    if (!FComposer) return FPages.at(static_cast<std::size_t>(index));
    if (index < 0 || index >= FComposedPages) throw std::out_of_range("no such page");
    for (auto kept = FKept.begin(); kept != FKept.end(); ++kept) {
        if (kept->first != index) continue;
        // Splicing moves the list node without copying the page, so references handed out earlier
        // stay valid.
        FKept.splice(FKept.begin(), FKept, kept);
        return FKept.front().second;
    }
    // After pages 0, 1, 2 and 3, asking for 4 drops 0; had 0 been asked for again just before, 1
    // would go instead. A composer that throws leaves the kept pages untouched.
    FKept.emplace_front(index, ComposePage(index, nullptr));
    if (FKept.size() > KeptPages) FKept.pop_back();
    return FKept.front().second;
}

void TDocument::StartDocument(const TPageMetrics&) {
    FPages.clear();
}

void TDocument::AddPage(RecordedPage&& page) {
    FPages.push_back(std::move(page));
}
