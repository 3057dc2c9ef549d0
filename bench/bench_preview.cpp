// What a user waits for in the window's preview with a 1200 dpi printer:
// pages of 3 x 10 Code 128 labels, the preview about as large as in a
// maximised window. Each step is the whole of it: the change, then the paint
// of the preview into an image of its size.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <cstdio>
#include <string>
#include <vector>

#include "app/window/PreviewBox.h"
#include "bench/GuiBenchmarkMain.h"
#include "layout/Compose.h"

namespace {

constexpr int PageCount = 40;
const QSize PreviewSize(1000, 640);

std::vector<std::string> Codes(int count) {
    std::vector<std::string> codes;
    char text[32];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(text, sizeof text, "TB%06d", i);
        codes.emplace_back(text);
    }
    return codes;
}

// An A4 sheet at 1200 dpi, its printable area 9600 x 13600 dots.
struct TPreviewAt1200 {
    TDocument Document;
    TPreviewBox Box{Document};
    QImage Screen{PreviewSize, QImage::Format_RGB32};

    TPreviewAt1200() {
        TTxm txm;
        txm.Type = bcCode128B;
        txm.Module = 6;
        txm.Height = 700;
        txm.Cols = 3;
        txm.Rows = 10;
        txm.W = 3000;
        txm.H = 1290;
        txm.W1 = 150;
        txm.W2 = 150;
        txm.H1 = 150;
        txm.H2 = 40;
        txm.FontSize = 10;
        const TPageMetrics metrics{9600, 13600, 1200, 1200};
        TBarcode barcode = NewPageBarcode();
        SilentProgress progress;
        Document.setPageMetrics(metrics);
        const std::vector<std::string> codes = Codes(30 * PageCount);
        ComposePages(ComposeJob{txm, metrics, codes}, barcode, {Document, progress});
        Box.resize(PreviewSize);
        Box.show();
        QApplication::processEvents();
        Paint();
    }

    void Paint() {
        QApplication::processEvents();
        Box.render(&Screen);
    }

    void Click(QPoint at) {
        QWidget* target = Box.childAt(at) ? Box.childAt(at) : &Box;
        const QPointF local = target->mapFrom(&Box, at);
        const QPointF global = Box.mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
};

// Every step shows a page not shown before.
void BM_PreviewNextPage(benchmark::State& state) {
    TPreviewAt1200 preview;
    int page = 1;
    for (auto _ : state) {
        page = page % PageCount + 1;
        preview.Box.ShowPage(page);
        preview.Paint();
    }
}

// Back and forth between two pages, both drawn before.
void BM_PreviewPageBackAndForth(benchmark::State& state) {
    TPreviewAt1200 preview;
    preview.Box.ShowPage(2);
    preview.Paint();
    int page = 1;
    for (auto _ : state) {
        preview.Box.ShowPage(page);
        preview.Paint();
        page = 3 - page;
    }
}

// A click in the page zooms in, the next one out again.
void BM_PreviewZoom(benchmark::State& state) {
    TPreviewAt1200 preview;
    const QPoint centre(PreviewSize.width() / 2, PreviewSize.height() / 2);
    for (auto _ : state) {
        preview.Click(centre);
        preview.Paint();
    }
}

// The window is resized by a few pixels: the page is shown at another scale.
void BM_PreviewResize(benchmark::State& state) {
    TPreviewAt1200 preview;
    int step = 0;
    for (auto _ : state) {
        ++step;
        preview.Box.resize(PreviewSize - QSize(step % 2 * 8, step % 2 * 6));
        preview.Paint();
    }
}

}  // namespace

BENCHMARK(BM_PreviewNextPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewPageBackAndForth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewResize)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunGuiBenchmarks<QApplication>(argc, argv);
}
