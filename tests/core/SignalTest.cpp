#include "core/Signal.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(Signal, HandlersThatChangeTheListDuringARaise) {
    core::Signal<int> signal;
    std::vector<std::string> calls;
    core::Token second;
    signal.Connect([&](int v) {
        calls.push_back("a" + std::to_string(v));
        signal.Disconnect(second);
        signal.Connect([&](int) { calls.push_back("late"); });
    });
    second = signal.Connect([&](int) { calls.push_back("b"); });
    signal.Connect([&](int) { calls.push_back("c"); });
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c"})) << "removed skipped, added waits";
    calls.clear();
    signal.Raise(2);
    EXPECT_EQ(calls.front(), "a2");
    EXPECT_EQ(calls.back(), "late");
}

TEST(Signal, SenderDestroyedInsideItsOwnRaise) {
    auto owner = std::make_unique<core::Signal<>>();
    int calls = 0;
    owner->Connect([&] {
        ++calls;
        owner.reset();
    });
    owner->Connect([&] { ++calls; });
    owner->Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, DisconnectByOwnerAndThrowingHandler) {
    core::Signal<> signal;
    int a = 0, b = 0, key = 0;
    signal.Connect([&] { ++a; }, &key);
    signal.Connect([&] { ++a; }, &key);
    signal.Connect([&] { ++b; });
    EXPECT_EQ(signal.DisconnectOwner(&key), 2);
    signal.Raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    signal.Connect([] { throw std::runtime_error("boom"); });
    EXPECT_THROW(signal.Raise(), std::runtime_error);
    EXPECT_EQ(signal.Count(), 2) << "a throwing raise leaves the list intact";
}

} // namespace
