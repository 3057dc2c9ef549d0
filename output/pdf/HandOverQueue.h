#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

// Items handed from one thread to a worker thread, a few at a time: the
// giving thread waits while the queue is full, and learns at its next Push
// of an error the worker met, after which nothing more is taken. Closing
// lets the worker take what is left, or drops it.
//
// Waking a thread can take as long as handling an item, so a thread is
// woken only when it waits, outside the lock, and then only once the queue
// is half full (for the worker) or down to half (for the giver): both then
// run for a while apart instead of taking turns.
template <typename T>
class HandOverQueue {
public:
    explicit HandOverQueue(std::size_t capacity) : FCapacity(capacity) {}

    // Waits for room; throws the worker's error instead of queueing.
    void Push(T item) {
        std::unique_lock lock(FMutex);
        if (FItems.size() >= FCapacity && !FError) {
            ++FGiversWaiting;
            FRoom.wait(lock, [&] { return FItems.size() <= FCapacity / 2 || FError; });
            --FGiversWaiting;
        }
        if (FError) std::rethrow_exception(FError);
        FItems.push_back(std::move(item));
        const bool wake = FTakerWaiting && FItems.size() >= (FCapacity + 1) / 2;
        lock.unlock();
        if (wake) FItemsThere.notify_one();
    }

    // The worker's next item; nothing once the queue is closed and empty,
    // or dropped.
    std::optional<T> Pop() {
        std::unique_lock lock(FMutex);
        if (FItems.empty() && !FClosed) {
            FTakerWaiting = true;
            FItemsThere.wait(lock, [&] { return !FItems.empty() || FClosed; });
            FTakerWaiting = false;
        }
        if (FDropped || FItems.empty()) return std::nullopt;
        std::optional<T> item(std::move(FItems.front()));
        FItems.pop_front();
        const bool wake = FGiversWaiting > 0 && FItems.size() <= FCapacity / 2;
        lock.unlock();
        if (wake) FRoom.notify_all();
        return item;
    }

    // Called by the worker: keeps the error for the giving thread, drops
    // what waits and takes nothing more.
    void Fail(std::exception_ptr error) {
        std::lock_guard lock(FMutex);
        FError = std::move(error);
        FItems.clear();
        FRoom.notify_all();
    }

    // No more items come; with `dropRest` those still waiting are dropped.
    void Close(bool dropRest = false) {
        std::lock_guard lock(FMutex);
        FClosed = true;
        FDropped = FDropped || dropRest;
        FItemsThere.notify_all();
    }

    // Whether the queue was closed with its rest dropped.
    bool Dropped() {
        std::lock_guard lock(FMutex);
        return FDropped;
    }

    // The worker's error, if it met one.
    std::exception_ptr Error() {
        std::lock_guard lock(FMutex);
        return FError;
    }

private:
    const std::size_t FCapacity;
    std::mutex FMutex;
    std::condition_variable FRoom;
    std::condition_variable FItemsThere;
    int FGiversWaiting = 0;
    bool FTakerWaiting = false;
    std::deque<T> FItems;
    bool FClosed = false;
    bool FDropped = false;
    std::exception_ptr FError;
};
