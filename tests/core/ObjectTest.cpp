/*
 * Checks how long counted objects live and what handles to them report. Losing the last reference
 * frees an object at once, while Remove marks it and keeps it until ReleaseRemoved runs. The
 * Deferred tests apply the same rules to stored calls, which either own their object or fall
 * silent when it is gone.
 */
#include "core/Deferred.h"
#include "core/List.h"
#include "core/Ref.h"

#include <gtest/gtest.h>

namespace {

// Reports its callbacks through pointers, so the totals can still be read after the probe is
// freed. The counters must outlive it.
struct Probe : core::Object {
    int* setUps;
    int* removes;
    int* releases;
    std::function<void()> handler;
    Probe(int* s, int* r, int* l)
        : setUps(s)
        , removes(r)
        , releases(l) {}
    void SetUp() override { ++*setUps; }
    void OnRemove() override { ++*removes; }
    void OnRelease() override {
        ++*releases;
        // Frees whatever the handler captured. A probe whose handler owns the probe itself could
        // not reach a count of zero otherwise.
        handler = nullptr;
    }
};

struct Counts {
    int setUps = 0, removes = 0, releases = 0;
    // The probe receives the addresses of these members, so a Counts must stay in place for as
    // long as its probes live.
    core::Ref<Probe> Make() { return core::Make<Probe>(&setUps, &removes, &releases); }
};

TEST(Object, RefCountsAndWeakEmptiesWhenGone) {
    Counts c;
    // Other objects may already be alive, so only differences from this number are compared.
    const int64_t baseline = core::Object::LiveCount();
    core::Weak<Probe> weak;
    {
        core::Ref<Probe> a = c.Make();
        EXPECT_EQ(c.setUps, 1);
        // A reference to the base type shares the same count, which goes from 1 to 2.
        core::Ref<core::Object> b = a;
        EXPECT_EQ(a->RefCount(), 2);
        weak = a;
        EXPECT_EQ(weak.Get(), a.Get());
        EXPECT_EQ(core::Object::LiveCount(), baseline + 1);
        EXPECT_EQ(b.As<Probe>(), a);
    }
    EXPECT_TRUE(weak.Expired());
    EXPECT_EQ(core::Object::LiveCount(), baseline);
    EXPECT_THROW(weak->handler = nullptr, core::NullReference);
    core::Ref<Probe> empty;
    EXPECT_THROW(empty->handler = nullptr, core::NullReference);
}

TEST(Object, RemoveKeepsAliveUntilFrameEndAndBreaksCycles) {
    Counts c;
    core::Weak<Probe> weak;
    {
        core::Ref<Probe> p = c.Make();
        weak = p;
        // A handler that owns its own object: a cycle that only OnRelease breaks.
        p->handler = [self = p] { (void)self; };
        p->Remove();
        // The second call must do nothing: removes stays at 1.
        p->Remove();
        EXPECT_TRUE(p->IsRemoved());
        EXPECT_EQ(c.removes, 1);
    }
    EXPECT_FALSE(weak.Expired()) << "a removed object lives until the frame ends";
    // The two questions differ between Remove and the end of the frame: the object is already dead
    // but not yet expired.
    EXPECT_TRUE(weak.Dead());
    core::ReleaseRemoved();
    EXPECT_EQ(c.releases, 1);
    EXPECT_TRUE(weak.Expired());
}

TEST(Object, RemovalDuringReleaseWaitsForNextFrame) {
    Counts c;
    core::Ref<Probe> first = c.Make();
    core::Ref<Probe> second = c.Make();
    first->handler = nullptr;
    core::Weak<Probe> w2 = second;
    struct Chain : core::Object {
        core::Ref<core::Object> next;
        // Removes another object while ReleaseRemoved is still running. That removal has to join
        // the next batch, not the one in progress.
        void OnRelease() override { next->Remove(); }
    };
    auto chain = core::Make<Chain>();
    chain->next = second;
    // Now the chain is the only owner of the second probe. Once the chain is released, only the
    // pending list keeps that probe alive, so the first pass leaves one entry and the second pass
    // frees it.
    second = nullptr;
    chain->Remove();
    chain = nullptr;
    core::ReleaseRemoved();
    EXPECT_FALSE(w2.Expired());
    EXPECT_EQ(core::PendingRemovedCount(), 1);
    core::ReleaseRemoved();
    EXPECT_TRUE(w2.Expired());
}

TEST(Deferred, KeepRunsAndWeaklySkipsOnceGone) {
    Counts c;
    int kept = 0, weakly = 0;
    std::function<void()> keep, skip;
    {
        core::Ref<Probe> p = c.Make();
        // Keep holds a counted reference, so this call still works after p goes out of scope.
        // Weakly holds none and relies on the probe living elsewhere.
        keep = core::Keep(p.Get(), [&](Probe& self) { kept += self.setUps == &c.setUps; });
        skip = core::Weakly(p.Get(), [&](Probe&) { ++weakly; });
        skip();
        EXPECT_EQ(weakly, 1);
    }
    keep();
    keep = nullptr; // the last owner
    skip();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(weakly, 1);

    // A holder that is not an object ties the call to its anchor, which no call counts.
    struct Holder {
        int calls = 0;
        core::LifeAnchor anchor;
    };
    std::function<void(int)> tied;
    {
        Holder holder;
        // The lambda captures holder by reference, which dangles after this block. The end of the
        // anchor is what stops the later call from reaching it.
        tied = core::Weakly(holder.anchor, [&holder](int n) { holder.calls += n; });
        tied(2);
        tied(3);
        EXPECT_EQ(holder.calls, 5);
        EXPECT_EQ(holder.anchor.RefCount(), 0);
    }
    tied(1); // the holder is gone: nothing runs
}

TEST(List, IndexingOutOfRangeThrows) {
    core::List<int> list{1, 2, 3};
    EXPECT_EQ(list[2], 3);
    // Index 3 is one past the end of three items.
    EXPECT_THROW(list[3], core::IndexOutOfRange);
    EXPECT_EQ(list.Count(), 3);
}

} // namespace

namespace {

// A game class with a Release of its own must not take over the counting.
TEST(Object, OwnReleaseMethodDoesNotShadowCounting) {
    struct Releasable : core::Object {
        int released = 0;
        void Release() { ++released; }
    };
    const int64_t baseline = core::Object::LiveCount();
    {
        auto r = core::Make<Releasable>();
        r->Release();
        EXPECT_EQ(r->released, 1);
    }
    EXPECT_EQ(core::Object::LiveCount(), baseline);
}

} // namespace
