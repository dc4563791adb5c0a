#include "base/refs.h"

#include <gtest/gtest.h>

#include "platform/thread.h"

namespace {

struct Link : refs::basic_counted {
    explicit Link(int& deaths) : deaths(&deaths) {}
    ~Link() override { ++*deaths; }

    int* deaths;
    refs::counted_handle<Link> next;
};

TEST(CountedHandle, DeletesWithTheLastReferenceOnly) {
    int deaths = 0;
    auto head = refs::make_counted<Link>(deaths);
    head->next = new Link(deaths);
    EXPECT_EQ(refs::make_counted<Link>(*head)->ReferenceCount(), 1);
    EXPECT_EQ(deaths, 1);

    const auto& same = head;
    head = same;
    head = head->next;
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(head->ReferenceCount(), 1);
    head.Release();
    EXPECT_EQ(deaths, 3);
    EXPECT_TRUE(head == nullptr);
}

TEST(CountedHandle, MayBeCopiedOnSeveralThreads) {
    int deaths = 0;
    const auto shared = refs::make_counted<Link>(deaths);
    const auto copyOften = [&] {
        for (int i = 0; i < 100'000; ++i) refs::counted_handle<refs::basic_counted> copy = shared;
    };
    platform::Thread other(copyOften);
    copyOften();
    other.Join();
    EXPECT_EQ(shared->ReferenceCount(), 1);
}

}  // namespace
