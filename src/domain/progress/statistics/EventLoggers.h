#pragma once
// Loggers turn progress events into analytics events, each opened by the common
// group: currencies earned and spent, equipment upgrades and reforges, achievement
// stages, and the shop being opened.
#include "core/Ref.h"
#include "domain/progress/root/ProgressEvent.h"
#include "domain/progress/statistics/MetricsSharedParamsProvider.h"

#include <string>

namespace Tarvok::Progress {

// A logger is an object, so the handlers it registers end with it.
class EventLogger : public core::Object {
public:
    EventLogger(ProgressBus& eventBus, const MetricsSharedParamsProvider& paramsProvider)
        : eventBus_(eventBus)
        , paramsProvider_(paramsProvider) {}
    // Called once, right after construction, by MakeLogger.
    virtual void RegisterHandlers(ProgressBus& eventBus) = 0;

protected:
    void Send(const std::string& event, EventParams params) const;
    ProgressBus& eventBus_;
    const MetricsSharedParamsProvider& paramsProvider_;
};

// Builds a logger and registers its handlers, which a constructor cannot do.
template <class T>
core::Ref<EventLogger> MakeLogger(ProgressBus& eventBus, const MetricsSharedParamsProvider& provider) {
    core::Ref<T> logger = core::Make<T>(eventBus, provider);
    logger->RegisterHandlers(eventBus);
    return logger;
}

class ConsumablesLogger : public EventLogger {
public:
    using EventLogger::EventLogger;
    void RegisterHandlers(ProgressBus& eventBus) override;

private:
    void LogEarnCurrence(const std::string& currency, int delta, const std::string& source) const;
    void LogSpendingCurrence(const std::string& currency, int delta, const std::string& target) const;
};

class InventoryLoger : public EventLogger {
public:
    using EventLogger::EventLogger;
    void RegisterHandlers(ProgressBus& eventBus) override;
};

class PilotLoger : public EventLogger {
public:
    using EventLogger::EventLogger;
    void RegisterHandlers(ProgressBus& eventBus) override;
};

class ShopLogger : public EventLogger {
public:
    using EventLogger::EventLogger;
    void RegisterHandlers(ProgressBus& eventBus) override;
};

// Raised by the home screens when a shop opens.
class ShopOpened final : public ProgressEvent {
public:
    explicit ShopOpened(std::string shopId)
        : ProgressEvent("ShopOpened")
        , ShopID(std::move(shopId)) {}
    std::string ShopID;
};

} // namespace Tarvok::Progress
