#include "output/page/Document.h"

#include <utility>

TDocument::TDocument(QObject* parent) : QObject(parent) {}

void TDocument::BeginDoc() {
    FRecorder.BeginDoc();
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

const RecordedPage& TDocument::Page(int index) const {
    return FPages.at(static_cast<std::size_t>(index));
}

void TDocument::StartDocument(const TPageMetrics&) {
    FPages.clear();
}

void TDocument::AddPage(RecordedPage&& page) {
    FPages.push_back(std::move(page));
}
