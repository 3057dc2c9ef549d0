#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "output/pdf/HandOverQueue.h"

namespace {

// The worker takes every item in order while the giving thread waits for
// room, and after the close what was still waiting; a queue closed with its
// rest dropped gives nothing more.
TEST(HandOverQueue, TheWorkerTakesEverythingInOrderUnlessTheRestIsDropped) {
    HandOverQueue<int> queue(2);
    std::vector<int> taken;
    std::thread worker([&] {
        while (const std::optional<int> item = queue.Pop()) taken.push_back(*item);
    });
    std::vector<int> given;
    for (int i = 1; i <= 50; ++i) {
        queue.Push(i);
        given.push_back(i);
    }
    queue.Close();
    worker.join();
    EXPECT_EQ(taken, given);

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
