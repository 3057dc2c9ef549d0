#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "layout/CompositionReport.h"
#include "output/page/RecordedPage.h"

// Reads pages back on threads of their own while the next pages are
// composed, and gives them back verified in the order they came. A page is
// read by one thread alone, and its texts reach it with fonts no other page
// or thread holds (Qt caches what it resolved for a font inside the font,
// shared by all its copies). An error met reading a page is thrown where
// that page is taken back, in its turn.
class PageVerifierThreads {
public:
    struct TVerified {
        RecordedPage Page;
        TReportedPage Report;
    };

    explicit PageVerifierThreads(int threads);
    // Drops the pages not taken back and stops the threads.
    ~PageVerifierThreads();
    PageVerifierThreads(const PageVerifierThreads&) = delete;
    PageVerifierThreads& operator=(const PageVerifierThreads&) = delete;

    // Whether as many pages wait as keep the threads busy: the oldest is to
    // be taken back before another is given.
    bool Full();
    // Whether a page given is not yet taken back.
    bool Pending();
    void Give(RecordedPage&& page, TReportedPage&& report);
    // The oldest page given, once it is verified; nullopt if it is not yet.
    std::optional<TVerified> TakeIfReady();
    // The oldest page given, waiting until it is verified; nullopt when no
    // page is pending.
    std::optional<TVerified> Take();

private:
    struct TJob {
        RecordedPage Page;
        TReportedPage Report;
        bool Started = false;
        bool Done = false;
        std::exception_ptr Error;
    };

    void Work();
    TVerified Unqueue(std::unique_lock<std::mutex>& lock);

    const std::size_t FCapacity;
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<TJob> FJobs;  // oldest first
    bool FStopping = false;
    int FThreads = 0;  // reading on the pool's threads
    int FStopped = 0;  // of those, done
};
