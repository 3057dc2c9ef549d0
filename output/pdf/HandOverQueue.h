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
template <typename T>
class HandOverQueue {
public:
    explicit HandOverQueue(std::size_t capacity) : FCapacity(capacity) {}

    // Waits for room; throws the worker's error instead of queueing.
    void Push(T item) {
        std::unique_lock lock(FMutex);
        FChanged.wait(lock, [&] { return FItems.size() < FCapacity || FError; });
        if (FError) std::rethrow_exception(FError);
        FItems.push_back(std::move(item));
        FChanged.notify_all();
    }

    // The worker's next item; nothing once the queue is closed and empty,
    // or dropped.
    std::optional<T> Pop() {
        std::unique_lock lock(FMutex);
        FChanged.wait(lock, [&] { return !FItems.empty() || FClosed; });
        if (FDropped || FItems.empty()) return std::nullopt;
        std::optional<T> item(std::move(FItems.front()));
        FItems.pop_front();
        FChanged.notify_all();
        return item;
    }

    // Called by the worker: keeps the error for the giving thread, drops
    // what waits and takes nothing more.
    void Fail(std::exception_ptr error) {
        std::lock_guard lock(FMutex);
        FError = std::move(error);
        FItems.clear();
        FChanged.notify_all();
    }

    // No more items come; with `dropRest` those still waiting are dropped.
    void Close(bool dropRest = false) {
        std::lock_guard lock(FMutex);
        FClosed = true;
        FDropped = FDropped || dropRest;
        FChanged.notify_all();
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
    std::condition_variable FChanged;
    std::deque<T> FItems;
    bool FClosed = false;
    bool FDropped = false;
    std::exception_ptr FError;
};
