/*
 * Checks a signal whose handlers change it, destroy it, throw or lose their owners while it is
 * being raised. The global allocation operators are replaced for the whole program so that the
 * last test can prove that a raise takes no heap memory. They count only while gCounting is set on
 * the calling thread, so other tests are unaffected.
 */
#include "core/Signal.h"
#include "core/Ref.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <vector>

// The counting operators below pair malloc with free; the compiler cannot see that they
// replace the global pair and warns where it inlines them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
// Allocations made on this thread while counting is on.
thread_local bool gCounting = false;
// Kept per thread, so allocations made by other threads cannot disturb the total.
thread_local int gAllocations = 0;
} // namespace

// Every plain form is replaced, so no allocation made by one family is freed by another.
void* operator new(std::size_t size) {
    if (gCounting) ++gAllocations;
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single form, which does the counting, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (gCounting) ++gAllocations;
    // This form reports failure by returning null where the plain one throws.
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// Derives from core::Object so that a signal can follow its life when it is given as the owner.
struct Subscriber : core::Object {
    int calls = 0;
};

TEST(Signal, HandlersThatChangeTheListDuringARaise) {
    core::Signal<int> signal;
    std::vector<std::string> calls;
    // Captured by reference and filled in after the first handler is connected, so that handler
    // reads the token at raise time. The second raise disconnects the same token again, which must
    // do no harm.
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
    // The handler added during the first raise now runs after "c". The one added during this raise
    // waits in its turn.
    EXPECT_EQ(calls.back(), "late");
}

TEST(Signal, SenderDestroyedInsideItsOwnRaise) {
    auto owner = std::make_unique<core::Signal<>>();
    int calls = 0;
    owner->Connect([&] {
        // The count goes up before the reset, because the reset destroys the signal that is
        // running this handler. The second handler must then be skipped, which leaves calls at 1.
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
    // Only the address of key matters; its value is not used.
    signal.Connect([&] { ++a; }, &key);
    signal.Connect([&] { ++a; }, &key);
    signal.Connect([&] { ++b; });
    EXPECT_EQ(signal.DisconnectOwner(&key), 2);
    signal.Raise();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    signal.Connect([] { throw std::runtime_error("boom"); });
    EXPECT_THROW(signal.Raise(), std::runtime_error);
    // The handler that counts b and the one that throws are left.
    EXPECT_EQ(signal.Count(), 2) << "a throwing raise leaves the list intact";
}

TEST(Signal, HandlersEndWithTheirOwnerObject) {
    core::Signal<int> signal;
    std::vector<int> order;
    auto kept = core::Make<Subscriber>();
    auto gone = core::Make<Subscriber>();
    // This pointer dangles after gone.Reset(), so the test depends on the signal not calling
    // handlers whose owner has died.
    Subscriber* dangling = gone.Get();
    signal.Connect([&, dangling](int) { ++dangling->calls; }, dangling);
    signal.Connect([&, k = kept.Get()](int) { ++k->calls; }, kept.Get());
    gone.Reset();
    EXPECT_EQ(signal.Count(), 1) << "the dead owner's handler no longer counts";
    signal.Raise(1);
    EXPECT_EQ(kept->calls, 1);

    // An owner destroyed by an earlier handler of the same raise is not called after.
    auto victim = core::Make<Subscriber>();
    Subscriber* raw = victim.Get();
    // Connected before the victim's own handler, so the owner dies in the middle of the raise,
    // just before its turn.
    signal.Connect([&](int) { victim.Reset(); });
    signal.Connect([raw](int) { ++raw->calls; }, raw);
    signal.Raise(2);
    EXPECT_EQ(kept->calls, 2);
    EXPECT_FALSE(victim);

    // Ended handlers are dropped when the next one connects; a plain key never ends.
    int key = 0, keyed = 0;
    signal.Connect([&](int) { ++keyed; }, &key);
    signal.Raise(3);
    EXPECT_EQ(keyed, 1);
    EXPECT_EQ(signal.DisconnectOwner(kept.Get()), 1);
}

TEST(Signal, RaiseAllocatesNothing) {
    core::Signal<int, const std::string&> signal;
    auto owner = core::Make<Subscriber>();
    auto dead = core::Make<Subscriber>();
    const std::string text = "a text long enough to need the heap if it were copied";
    int sum = 0;
    signal.Connect([&](int v, const std::string& s) { sum += v + static_cast<int>(s.size()); });
    signal.Connect([&](int v, const std::string&) { sum += v; }, owner.Get());
    signal.Connect([&](int v, const std::string&) { sum -= v; }, dead.Get());
    dead.Reset();
    // Counting covers the two raises alone, since connecting handlers and making subscribers may
    // allocate.
    gAllocations = 0;
    gCounting = true;
    signal.Raise(1, text);
    signal.Raise(2, text);
    gCounting = false;
    EXPECT_EQ(gAllocations, 0);
    // The first raise adds 1 + size + 1 and the second 2 + size + 2. A call to the dead owner's
    // handler would take 3 off the total.
    EXPECT_EQ(sum, 2 * static_cast<int>(text.size()) + 6);
}

} // namespace
