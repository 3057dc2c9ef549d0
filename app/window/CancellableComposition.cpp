#include "app/window/CancellableComposition.h"

#include <QEventLoop>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "app/window/W_ProgressBar.h"

namespace {

// Thrown through the composition when the user cancels it.
struct TCancelled {};

// The composing thread's side of the progress: counts the blocks for the
// window to show and stops the composition at the next block once cancelled.
class ThreadProgress final : public ProgressSink {
public:
    void ProgressStart(const std::string&, std::int32_t) override {}
    void ProgressStep() override {
        Steps.fetch_add(1, std::memory_order_relaxed);
        if (Cancelled.load(std::memory_order_relaxed)) throw TCancelled{};
    }
    void ProgressFinish() override {}

    std::atomic<int> Steps{0};
    std::atomic<bool> Cancelled{false};
};

// The printer the composition draws into, counting the pages begun so
// that the window can say which page the work is at.
class PageCountingPrinter final : public VirtualPrinter {
public:
    explicit PageCountingPrinter(VirtualPrinter& printer) : FPrinter(printer) {}

    void BeginDoc() override {
        FPrinter.BeginDoc();
        Pages.store(1, std::memory_order_relaxed);
    }
    void NewPage() override {
        FPrinter.NewPage();
        Pages.fetch_add(1, std::memory_order_relaxed);
    }
    void EndDoc() override { FPrinter.EndDoc(); }
    void setTitle(const std::string& title) override { FPrinter.setTitle(title); }
    Canvas& canvas() override { return FPrinter.canvas(); }
    int PageCount() const override { return FPrinter.PageCount(); }

    std::atomic<int> Pages{0};

private:
    VirtualPrinter& FPrinter;
};

// How often the bar follows the count.
constexpr int BarMilliseconds = 40;

}  // namespace

bool ComposeCancellable(QWidget* owner, const char* message, const TPagePlan& plan,
                        TBarcode& barcode, VirtualPrinter& printer, TCompositionReport* report) {
    ThreadProgress progress;
    PageCountingPrinter counting(printer);
    QPointer<TWin_ProgressBar> window = new TWin_ProgressBar(owner);
    window->setWindowModality(Qt::ApplicationModal);
    window->OfferCancel([&progress] { progress.Cancelled = true; });
    window->ProgressPage(1, plan.PageCount());
    window->ProgressStart(message, static_cast<std::int32_t>(plan.BlockCount()));

    QEventLoop loop;
    QTimer bar;
    QObject::connect(&bar, &QTimer::timeout, window, [&] {
        if (!window) return;
        window->ProgressBar1->setValue(progress.Steps.load(std::memory_order_relaxed));
        window->ProgressPage(std::max(counting.Pages.load(std::memory_order_relaxed), 1),
                             plan.PageCount());
    });
    bar.start(BarMilliseconds);

    bool cancelled = false;
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            ComposePages(plan, barcode,
                         {.Printer = counting, .Progress = progress, .Report = report});
        } catch (const TCancelled&) {
            cancelled = true;
        } catch (...) {
            error = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    bar.stop();
    if (window) window->ProgressFinish();
    if (error) std::rethrow_exception(error);
    return !cancelled;
}
