/*
 * Collects analytics records in one process-wide state and hands them to the connectors in
 * batches. The Log methods only append a record, so they work before Init has run. Update walks
 * the queue, and Deliver picks the reporter interface from the record's dynamic type and calls
 * each connector that implements it. While there are no connectors, Update leaves the queue as it
 * is, so early events wait for the first delivery after Init.
 */
#include "framework/statistic/MetricsController.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "framework/FApplication.h"

namespace Nimbra::Statistic {
namespace {

struct State {
    std::vector<std::shared_ptr<MetricsConnector>> connectors;
    std::vector<std::unique_ptr<MetricsEvent>> eventsCash;
    core::Ref<UpdatableObject> updater;
    bool inited = false;
};

State& S() {
    // Built on first use, so an event logged from another file's static initialiser still finds a
    // live queue. The reserve of 25 only spares early reallocations; it is not a limit.
    static State state = [] {
        State s;
        s.eventsCash.reserve(25);
        return s;
    }();
    return state;
}

// Clearing inited along with the connectors lets Init accept a new set after a reset.
const core::ResetHook kReset([] {
    S().updater.Reset();
    S().connectors.clear();
    S().eventsCash.clear();
    S().inited = false;
});

// One last delivery when the application closes.
void AppClosed() { MetricsController::Update(0.0f); }

void Queue(std::unique_ptr<MetricsEvent> e) { S().eventsCash.push_back(std::move(e)); }

// Each connector call is guarded on its own: one failing connector neither stops the
// others nor ends delivery for the rest of the run.
template <class Reporter, class Event, class Call>
void ToEach(const Event& e, Call call) {
    for (auto& connector : S().connectors) {
        // The cast decides who takes an event: a connector without this interface is skipped, and
        // one that implements several interfaces gets the events of each.
        auto* reporter = dynamic_cast<Reporter*>(connector.get());
        if (!reporter) continue;
        try {
            call(*reporter, e);
        } catch (const std::exception& failure) {
            core::Log::Exception(failure);
        }
    }
}

void Deliver(const MetricsEvent& e) {
    // The event classes are siblings, so at most one cast succeeds and the order of the tests does
    // not matter. A new event class needs a branch here: without one it matches nothing, and
    // Update still removes it from the queue.
    if (auto* custom = dynamic_cast<const CustomEvent*>(&e)) {
        ToEach<ICustomEventReporter>(*custom, [](auto& r, auto& ev) { r.LogCustomEvent(ev); });
    } else if (auto* error = dynamic_cast<const ErrorEvent*>(&e)) {
        ToEach<IErrorCrashReporter>(*error, [](auto& r, auto& ev) { r.LogError(ev); });
    } else if (auto* revenue = dynamic_cast<const AdsRevenueEvent*>(&e)) {
        ToEach<IAdsRevenueReporter>(*revenue, [](auto& r, auto& ev) { r.LogAdsRevenue(ev); });
    } else if (auto* bought = dynamic_cast<const PurchasingSuccessEvent*>(&e)) {
        ToEach<IPurchaseReporter>(*bought, [](auto& r, auto& ev) { r.LogPurchasingSuccess(ev); });
    } else if (auto* failed = dynamic_cast<const PurchasingFailedEvent*>(&e)) {
        ToEach<IPurchaseReporter>(*failed, [](auto& r, auto& ev) { r.LogPurchasingFailed(ev); });
    }
}

} // namespace

void MetricsController::LogCustomEvent(std::string name) {
    Queue(std::make_unique<CustomEvent>(std::move(name)));
}
void MetricsController::LogCustomEvent(std::string name, CustomEventParam data) {
    Queue(std::make_unique<CustomEvent>(std::move(name), std::move(data)));
}
void MetricsController::LogCustomEvent(std::string name, std::vector<CustomEventParam> data) {
    Queue(std::make_unique<CustomEvent>(std::move(name), std::move(data)));
}
void MetricsController::LogError(std::string group, std::string message, std::string stackTrace) {
    Queue(std::make_unique<ErrorEvent>(std::move(group), std::move(message), std::move(stackTrace)));
}
void MetricsController::LogAdsRevenue(const AdsRevenueData& data) {
    Queue(std::make_unique<AdsRevenueEvent>(data));
}
void MetricsController::LogPurchasing(StoreProduct product, std::string reciept) {
    Queue(std::make_unique<PurchasingSuccessEvent>(std::move(product), std::move(reciept)));
}
void MetricsController::LogPurchasingFailure(StoreProduct product, std::string reason) {
    Queue(std::make_unique<PurchasingFailedEvent>(std::move(product), std::move(reason)));
}

// The pointers in the list must not be null, as each is called without a check.
bool MetricsController::Init(std::vector<std::shared_ptr<MetricsConnector>> connectors) {
    State& s = S();
    if (s.inited) return false;
    // Set before the connectors start, so an Init call made from inside a connector's own Init
    // returns false instead of starting everything twice.
    s.inited = true;
    for (auto& connector : connectors)
        connector->Init();
    // Stored only after every connector has started, so none is handed an event before its Init
    // has returned.
    s.connectors = std::move(connectors);
    // Delivery runs every frame in the per-frame pass before the framework steps, and
    // once more when the game closes, ahead of the progress's own final save.
    s.updater = core::Make<UpdatableObject>([](float dT) { Update(dT); }, -1.0f);
    s.updater->Enable();
    FApplication::applicationClosed().Add({&s, AppClosed});
    return true;
}

bool MetricsController::Inited() { return S().inited; }

void MetricsController::Update(float) {
    State& s = S();
    if (s.connectors.empty()) return;
    // Fixed before the loop so that a reporter which logs while handling an event cannot keep it
    // running forever. With 3 events queued and one more logged during delivery, the loop stops
    // after index 2, the first 3 are erased and the new one moves to the front.
    const size_t count = s.eventsCash.size();
    for (size_t i = 0; i < count; ++i) {
        // Delivery may queue more events, which moves the list: index afresh each time.
        if (MetricsEvent* e = s.eventsCash[i].get()) Deliver(*e);
    }
    // Only what was delivered leaves; events queued meanwhile wait for the next frame.
    s.eventsCash.erase(s.eventsCash.begin(), s.eventsCash.begin() + static_cast<std::ptrdiff_t>(count));
}

// Reaches the connectors only: events still in the queue are not delivered by this call and need
// an Update first.
void MetricsController::FlushData() {
    for (auto& connector : S().connectors)
        connector->Flush();
}

// This is the live queue, not a copy: a later Log or Update call can invalidate iterators and
// element references taken from it.
const std::vector<std::unique_ptr<MetricsEvent>>& MetricsController::Queued() { return S().eventsCash; }

} // namespace Nimbra::Statistic
