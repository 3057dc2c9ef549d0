/*
 * Records a document page by page: BeginDoc discards the old pages and makes the one canvas,
 * StartPage appends a page and points that canvas at it, and EndDoc drops the canvas while the
 * pages stay for replay.
 */
#include "output/PageRecorder.h"

#include <stdexcept>

#include "output/RecordingCanvas.h"

PageRecorder::PageRecorder(QObject* parent) : QObject(parent) {}

PageRecorder::~PageRecorder() = default;

void PageRecorder::setPageMetrics(const TPageMetrics& metrics) {
    FMetrics = metrics;
}

void PageRecorder::BeginDoc() {
    FPages.clear();
    FCanvas = std::make_unique<RecordingCanvas>(PageResolution(FMetrics));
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
    FTitle = QString::fromStdString(title);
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

// Needs the canvas that BeginDoc made; the page is appended first because the canvas is handed a
// reference to it.
void PageRecorder::StartPage() {
    FPages.emplace_back();
    FCanvas->StartPage(FPages.back());
}
