/*
 * Raises events through two kinds of handler list and records the calls in a vector of tags, so
 * that order, skipping and cancelling can be read from the result. FEventHandler calls its
 * subscribers in the order they were added, and EvensExtention::Execute guards the raise as a
 * whole. EventBus walks from the newest registration to the oldest and guards each handler
 * separately. The remaining tests cover lists changed during a raise and subscribers destroyed
 * while still registered.
 */
#include "core/Ref.h"
#include "framework/events/EvensExtention.h"
#include "framework/events/EventBus.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

using namespace Nimbra::Events;
using Nimbra::Statistic::CustomEvent;
using Nimbra::Statistic::ErrorEvent;
using Nimbra::Statistic::MetricsController;

namespace {

// The name passed to FEvent is the text that later appears in the queued reports.
struct Ping : FEvent {
    Ping()
        : FEvent("Ping") {}
};
struct LoudPing : Ping {};

// Deriving from core::Object is what lets a handler list notice that its subscriber is gone. The
// plain Listener below has no such tie and has to outlive its registrations.
struct ObjectListener : core::Object {
    std::vector<std::string>* calls = nullptr;
    std::string tag;
    void On(Ping&) { calls->push_back(tag); }
};

core::Ref<ObjectListener> MakeListener(std::vector<std::string>& calls, std::string tag) {
    auto listener = core::Make<ObjectListener>();
    listener->calls = &calls;
    listener->tag = std::move(tag);
    return listener;
}

// The "!" marks a call that saw the event already cancelled, so a tag shows both the order and the
// state at that moment.
struct Listener {
    std::vector<std::string>* calls;
    std::string tag;
    void On(Ping& e) { calls->push_back(tag + (e.IsCanceled ? "!" : "")); }
};

TEST(Events, GuardedRaiseStopsAtTheFailureAndReportsIt) {
    std::vector<std::string> calls;
    FEventHandler<Ping> handler;
    handler += [&](Ping&) { calls.push_back("A"); };
    handler += FEventHandler<Ping>::Handler(&calls, [&](Ping&) {
        calls.push_back("B");
        throw std::runtime_error("bad");
    });
    // Stands behind the throwing handler: the guard surrounds the whole raise, so the exception
    // from B also costs C its call.
    handler += FEventHandler<Ping>::Handler(&handler, [&](Ping&) { calls.push_back("C"); });
    Ping ping;
    EvensExtention::Execute(handler, ping);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));

    // Held by reference, so the size check at the end sees later additions. The queue has to be
    // empty when the test starts, as exactly two entries are expected: the issue first, then the
    // error with the exception's message.
    auto& queued = MetricsController::Queued();
    ASSERT_EQ(queued.size(), 2u);
    auto* issue = dynamic_cast<CustomEvent*>(queued[0].get());
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->Name, "issue");
    EXPECT_EQ(issue->SingleParam.name, "eventException");
    EXPECT_EQ(issue->SingleParam.text, "Ping");
    auto* error = dynamic_cast<ErrorEvent*>(queued[1].get());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->group, "EventManager");
    EXPECT_EQ(error->message, "Event exception. Name: Ping Message:bad");

    FEventHandler<> empty;
    EvensExtention::Execute(empty, "none");
    EXPECT_EQ(queued.size(), 2u);
}

TEST(Events, MulticastIdentityAndSnapshot) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    FEventHandler<Ping> handler;
    // A subscription is identified by object and method together. Adding the same pair twice gives
    // two entries, and one removal takes away one of them.
    handler += {&a, &Listener::On};
    handler += {&a, &Listener::On};
    handler -= {&a, &Listener::On};
    EXPECT_EQ(handler.Count(), 1) << "removes the last equal subscription only";
    Listener b{&calls, "b"};
    // The first raise works on the list as it was: a, then this lambda. The second finds the
    // lambda, then b. By then a is no longer there to remove, and the further b added during that
    // raise waits as well, which leaves a single "b".
    handler += FEventHandler<Ping>::Handler(&b, [&](Ping&) {
        handler -= {&a, &Listener::On};
        handler += {&b, &Listener::On};
    });
    Ping ping;
    handler.Invoke(ping);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"})) << "changes during a raise wait for the next";
    calls.clear();
    handler.Invoke(ping);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST(EventBus, LastRegisteredFirstEachGuardedExactType) {
    EventBus<FEvent> bus;
    std::vector<std::string> calls;
    Listener a{&calls, "A"}, c{&calls, "C"};
    bus.RegisterHandler<Ping>({&a, &Listener::On});
    // Cancelling does not stop the walk, and neither does the exception: A, registered first and
    // so called last, still runs and records "A!".
    bus.RegisterHandler<Ping>(EventBus<FEvent>::Handler<Ping>(&bus, [&](Ping& e) {
        calls.push_back("B");
        e.Cancel();
        throw std::runtime_error("B failed");
    }));
    bus.RegisterHandler<Ping>({&c, &Listener::On});
    {
        testing_support::ExpectLog failure(core::LogLevel::Exception, "B failed");
        Ping ping;
        bus.RaiseImmediately(ping);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B", "A!"}));
    EXPECT_TRUE(MetricsController::Queued().empty()) << "bus failures go to the log only";

    calls.clear();
    // Handlers are looked up by the event's exact type, so deriving from Ping is not enough to be
    // called.
    LoudPing loud;
    bus.RaiseImmediately(loud);
    EXPECT_TRUE(calls.empty()) << "a handler of the base type does not see a derived event";

    bus.RegisterHandler<Ping>({&c, &Listener::On});
    // Unlike the multicast list, which drops one equal entry, the bus drops every match: A, B, C,
    // C becomes A, B.
    bus.RemoveHandler<Ping>({&c, &Listener::On});
    EXPECT_EQ(bus.HandlerCount<Ping>(), 2) << "both registrations of C are gone";
}

TEST(EventBus, ChangesDuringARaise) {
    EventBus<FEvent> bus;
    std::vector<std::string> calls;
    Listener a{&calls, "A"}, b{&calls, "B"}, late{&calls, "late"};
    bus.RegisterHandler<Ping>({&a, &Listener::On});
    bus.RegisterHandler<Ping>({&b, &Listener::On});
    // Registered last, so called first: removes A (below the walk) and adds one.
    bus.RegisterHandler<Ping>(EventBus<FEvent>::Handler<Ping>(&bus, [&](Ping&) {
        calls.push_back("X");
        bus.RemoveHandler<Ping>({&a, &Listener::On});
        bus.RegisterHandler<Ping>({&late, &Listener::On});
    }));
    Ping ping;
    bus.RaiseImmediately(ping);
    EXPECT_EQ(calls, (std::vector<std::string>{"X", "B"}));
    calls.clear();
    bus.RaiseImmediately(ping);
    // Just the front is compared, because X runs again in this raise and the newest registration,
    // "late", leads the walk.
    EXPECT_EQ(calls.front(), "late");
}

TEST(Events, HandlersOfAnObjectEndWithIt) {
    std::vector<std::string> calls;
    auto a = MakeListener(calls, "a");
    auto b = MakeListener(calls, "b");
    // The raw pointer lets the lambda below reach B without holding a reference that would keep it
    // alive.
    ObjectListener* rawB = b.Get();

    FEventHandler<Ping> multicast;
    multicast += {a.Get(), &ObjectListener::On};
    // Naming rawB as the subscriber ties the lambda to B's lifetime. Without that tie, it would
    // call through a dangling pointer once B is destroyed.
    multicast += FEventHandler<Ping>::Handler(rawB, [rawB](Ping& e) { rawB->On(e); });
    EventBus<FEvent> bus;
    bus.RegisterHandler<Ping>({a.Get(), &ObjectListener::On});
    bus.RegisterHandler<Ping>({rawB, &ObjectListener::On});
    // Called first on the bus: destroys A, whose handler comes later in the same walk.
    bus.RegisterHandler<Ping>(EventBus<FEvent>::Handler<Ping>(&bus, [&](Ping&) { a.Reset(); }));

    Ping ping;
    bus.RaiseImmediately(ping);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"})) << "A died during the raise and is skipped";
    // A's entry has been dropped, leaving B and the lambda registered on the bus itself.
    EXPECT_EQ(bus.HandlerCount<Ping>(), 2);

    // Releases the last reference to B. The bus lambda still runs in the next raise and resets a,
    // which is empty by now.
    b.Reset();
    calls.clear();
    bus.RaiseImmediately(ping);
    multicast.Invoke(ping);
    EXPECT_TRUE(calls.empty()) << "no list reaches a destroyed subscriber";
    EXPECT_EQ(multicast.Count(), 0);
    // A list emptied by dead subscribers still accepts and calls new ones.
    multicast += [&](Ping&) { calls.push_back("plain"); };
    multicast.Invoke(ping);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain"}));
}

} // namespace
