#include "output/page/PageRecorder.h"

#include <QCoreApplication>
#include <stdexcept>
#include <utility>

#include "output/page/RecordingCanvas.h"

PageRecorder::PageRecorder(PageOutput& output) : FOutput(output) {}

PageRecorder::~PageRecorder() = default;

void PageRecorder::setPageMetrics(const TPageMetrics& metrics) {
    FMetrics = metrics;
}

void PageRecorder::BeginDoc() {
    FCanvas.reset();
    FFinishedPages = 0;
    FMarksOfLastPage = 0;
    FOutput.StartDocument(FMetrics);
    FCanvas = std::make_unique<RecordingCanvas>(PageResolution(FMetrics), FMetrics.PageWidth,
                                                FMetrics.PageHeight);
    StartPage();
}

void PageRecorder::NewPage() {
    if (!FCanvas) throw std::logic_error("no page is being recorded");
    HandOnPage();
    StartPage();
}

void PageRecorder::EndDoc() {
    if (!FCanvas) return;
    FCanvas.reset();
    HandOnPage();
    FOutput.EndDocument();
}

void PageRecorder::setTitle(const std::string& title) {
    // The composition names its documents in the program's own words.
    FOutput.setDocumentTitle(QCoreApplication::translate("Compose", title.c_str()));
}

Canvas& PageRecorder::canvas() {
    if (!FCanvas) throw std::logic_error("no page is being recorded");
    return *FCanvas;
}

int PageRecorder::PageCount() const {
    return FFinishedPages + (FCanvas ? 1 : 0);
}

void PageRecorder::StartPage() {
    FPage = RecordedPage{};
    // Pages of a document are much alike. Growing a page's marks copies
    // them (a font cannot be moved without the chance of an exception), so
    // room for as many as the page before held is made at once.
    FPage.Marks.reserve(FMarksOfLastPage);
    FCanvas->StartPage(FPage);
}

void PageRecorder::HandOnPage() {
    FMarksOfLastPage = FPage.Marks.size();
    RecordedPage finished = std::move(FPage);
    FPage = RecordedPage{};
    ++FFinishedPages;
    FOutput.AddPage(std::move(finished));
}
