#include "output/page/PageRecorder.h"

#include <QCoreApplication>
#include <stdexcept>

#include "output/page/RecordingCanvas.h"

PageRecorder::PageRecorder(QObject* parent) : QObject(parent) {}

PageRecorder::~PageRecorder() = default;

void PageRecorder::setPageMetrics(const TPageMetrics& metrics) {
    FMetrics = metrics;
}

void PageRecorder::BeginDoc() {
    FPages.clear();
    FCanvas = std::make_unique<RecordingCanvas>(PageResolution(FMetrics), FMetrics.PageWidth,
                                                FMetrics.PageHeight);
    StartPage();
    emit Changed();
}

void PageRecorder::NewPage() {
    StartPage();
    emit Changed();
}

void PageRecorder::EndDoc() {
    FCanvas.reset();
    emit Changed();
}

void PageRecorder::setTitle(const std::string& title) {
    // The composition names its documents in the program's own words.
    FTitle = QCoreApplication::translate("Compose", title.c_str());
}

Canvas& PageRecorder::canvas() {
    if (!FCanvas) throw std::logic_error("no page is being recorded");
    return *FCanvas;
}

int PageRecorder::PageCount() const {
    return static_cast<int>(FPages.size());
}

const RecordedPage& PageRecorder::Page(int index) const {
    return FPages.at(static_cast<std::size_t>(index));
}

void PageRecorder::StartPage() {
    FPages.emplace_back();
    // Pages of a document are much alike. Growing a page's marks copies
    // them (a font cannot be moved without the chance of an exception), so
    // room for as many as the page before held is made at once.
    if (FPages.size() > 1) FPages.back().Marks.reserve(FPages[FPages.size() - 2].Marks.size());
    FCanvas->StartPage(FPages.back());
}
