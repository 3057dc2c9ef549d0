#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "output/pdf/HandOverQueue.h"

namespace {

// The worker takes every item in order while the giving thread waits for
// room, and after the close what was still waiting, whatever the capacity
// (a worker is woken only once half of it waits); two giving threads each
// keep their own order. A queue closed with its rest dropped gives nothing
// more.
TEST(HandOverQueue, TheWorkerTakesEverythingInOrderUnlessTheRestIsDropped) {
    for (const std::size_t capacity : {1, 2, 16}) {
        for (const int count : {1, 7, 500}) {
            HandOverQueue<int> queue(capacity);
            std::vector<int> taken;
            std::thread worker([&] {
                while (const std::optional<int> item = queue.Pop()) taken.push_back(*item);
            });
            std::thread other([&] {
                for (int i = 1; i <= count; ++i) queue.Push(-i);
            });
            for (int i = 1; i <= count; ++i) queue.Push(i);
            other.join();
            queue.Close();
            worker.join();
            std::vector<int> mine;
            std::vector<int> others;
            for (const int item : taken) (item > 0 ? mine : others).push_back(item);
            ASSERT_EQ(mine.size(), static_cast<std::size_t>(count)) << "capacity " << capacity;
            ASSERT_EQ(others.size(), static_cast<std::size_t>(count)) << "capacity " << capacity;
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(mine[static_cast<std::size_t>(i)], i + 1);
                EXPECT_EQ(others[static_cast<std::size_t>(i)], -(i + 1));
            }
        }
    }

    for (const bool drop : {false, true}) {
        HandOverQueue<int> closed(2);
        closed.Push(1);
        closed.Push(2);
        closed.Close(drop);
        std::vector<int> rest;
        while (const std::optional<int> item = closed.Pop()) rest.push_back(*item);
        EXPECT_EQ(rest, (drop ? std::vector<int>{} : std::vector<int>{1, 2}));
        EXPECT_EQ(closed.Dropped(), drop);
    }
}

// A worker's error stops a giving thread that waits for room, and every
// Push after it; the error stays to be asked for.
TEST(HandOverQueue, TheWorkersErrorReachesTheGivingThread) {
    HandOverQueue<int> queue(1);
    queue.Push(1);
    std::thread worker([&] {
        queue.Pop();
        queue.Fail(std::make_exception_ptr(std::runtime_error("disk full")));
    });
    EXPECT_THROW(
        {
            for (int i = 2; i < 100; ++i) queue.Push(i);
        },
        std::runtime_error);
    worker.join();
    EXPECT_THROW(queue.Push(7), std::runtime_error);
    ASSERT_TRUE(queue.Error());
    queue.Close();
    EXPECT_FALSE(queue.Pop()) << "nothing is taken after a failure";
}

}  // namespace
