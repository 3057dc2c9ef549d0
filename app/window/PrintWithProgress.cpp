#include "app/window/PrintWithProgress.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <algorithm>

#include "app/window/W_ProgressBar.h"
#include "output/print/Printing.h"
#include "text/Message.h"

namespace {

constexpr const char* PrintProgressMessage = TRANSLATABLE("Compose", "正在打印条形码，请稍候……");

}  // namespace

void PrintWithProgress(QWidget* owner, const TDocument& pages, QPrinter& printer, int fromPage,
                       int toPage, const TDotShift& shift) {
    const int from = std::max(fromPage, 1);
    const int to = std::min(toPage, pages.FinishedPages());
    if (from > to) return;
    QPointer<TWin_ProgressBar> progress = new TWin_ProgressBar(owner);
    progress->setWindowModality(Qt::ApplicationModal);
    const auto closeProgress = qScopeGuard([&progress] {
        if (progress) progress->ProgressFinish();
    });
    progress->ProgressPage(from, to);
    progress->ProgressStart(PrintProgressMessage, to - from + 1);
    PrintJob job(printer, shift);
    job.StartDocument(pages.PageMetrics());
    job.setDocumentTitle(pages.Title());
    for (int page = from; page <= to; ++page) {
        progress->ProgressPage(page, to);
        job.PrintPage(pages.Page(page - 1));
        progress->ProgressStep();
        // Repaints and timers, between two pages; the progress window keeps
        // the user's input from the others.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    job.Finish();
}
