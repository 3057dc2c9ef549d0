#include "output/verify/PageVerifierThreads.h"

#include <QThreadPool>
#include <algorithm>
#include <utility>
#include <variant>

#include "output/page/UnsharedFont.h"
#include "output/verify/SymbolVerifier.h"

namespace {

// Two pages a thread: one being read, one waiting for it.
constexpr std::size_t PagesPerThread = 2;

// Gives the page's texts fonts of its own, shared among its marks only.
void UnshareFonts(RecordedPage& page) {
    std::vector<std::pair<QFont, QFont>> made;  // the composer's font, the page's copy
    for (PageMark& mark : page.Marks) {
        auto* text = std::get_if<TextMark>(&mark);
        if (!text) continue;
        auto known = std::find_if(made.begin(), made.end(), [&](const auto& pair) {
            return text->Font.isCopyOf(pair.first);
        });
        if (known == made.end()) {
            made.emplace_back(text->Font, UnsharedFont(text->Font));
            known = made.end() - 1;
        }
        text->Font = known->second;
    }
}

}  // namespace

PageVerifierThreads::PageVerifierThreads(int threads)
    : FCapacity(PagesPerThread * static_cast<std::size_t>(std::max(threads, 1))) {
    // The reading threads are the shared pool's, which it grows by as many:
    // Qt's painter spreads large fills over that pool's threads, except
    // when it paints on one of them, and handing out and collecting the
    // pieces of every glyph of a caption costs more than it saves.
    QThreadPool& pool = *QThreadPool::globalInstance();
    FThreads = std::max(threads, 1);
    pool.setMaxThreadCount(pool.maxThreadCount() + FThreads);
    for (int i = 0; i < FThreads; ++i) {
        pool.start([this] {
            Work();
            std::lock_guard lock(FMutex);
            ++FStopped;
            FChanged.notify_all();
        });
    }
}

PageVerifierThreads::~PageVerifierThreads() {
    {
        std::lock_guard lock(FMutex);
        FStopping = true;
        FChanged.notify_all();
    }
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [&] { return FStopped == FThreads; });
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(pool.maxThreadCount() - FThreads);
}

bool PageVerifierThreads::Full() {
    std::lock_guard lock(FMutex);
    return FJobs.size() >= FCapacity;
}

bool PageVerifierThreads::Pending() {
    std::lock_guard lock(FMutex);
    return !FJobs.empty();
}

void PageVerifierThreads::Give(RecordedPage&& page, TReportedPage&& report) {
    UnshareFonts(page);
    std::lock_guard lock(FMutex);
    TJob& job = FJobs.emplace_back();
    job.Page = std::move(page);
    job.Report = std::move(report);
    FChanged.notify_all();
}

std::optional<PageVerifierThreads::TVerified> PageVerifierThreads::TakeIfReady() {
    std::unique_lock lock(FMutex);
    if (FJobs.empty() || !FJobs.front().Done) return std::nullopt;
    return Unqueue(lock);
}

std::optional<PageVerifierThreads::TVerified> PageVerifierThreads::Take() {
    std::unique_lock lock(FMutex);
    if (FJobs.empty()) return std::nullopt;
    FChanged.wait(lock, [&] { return FJobs.front().Done; });
    return Unqueue(lock);
}

PageVerifierThreads::TVerified PageVerifierThreads::Unqueue(std::unique_lock<std::mutex>& lock) {
    TJob job = std::move(FJobs.front());
    FJobs.pop_front();
    FChanged.notify_all();
    lock.unlock();
    if (job.Error) std::rethrow_exception(job.Error);
    return {std::move(job.Page), std::move(job.Report)};
}

void PageVerifierThreads::Work() {
    std::unique_lock lock(FMutex);
    while (true) {
        auto job = FJobs.end();
        FChanged.wait(lock, [&] {
            job =
                std::find_if(FJobs.begin(), FJobs.end(), [](const TJob& j) { return !j.Started; });
            return FStopping || job != FJobs.end();
        });
        if (FStopping) return;
        job->Started = true;
        // A deque keeps its elements in place while others are added and
        // the oldest, done already, taken away.
        TJob& mine = *job;
        lock.unlock();
        std::exception_ptr error;
        try {
            VerifyPage(mine.Page, mine.Report);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        mine.Error = std::move(error);
        mine.Done = true;
        FChanged.notify_all();
    }
}
