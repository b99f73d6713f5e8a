/*
 * Passes reports from any thread to the frame loop. Report queues the entry under a lock and
 * writes the log; Update drains the queue through AddReport, which stores each entry in a fixed
 * array and hands it to the console listener or to the metrics. All of this shares one State
 * object, which the reset hook puts back to its initial values.
 */
#include "framework/develop/DevTools.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "framework/statistic/MetricsController.h"

#include <deque>
#include <mutex>

namespace Nimbra::Develop {
namespace {

struct State {
    std::array<Develop::Report, DevTools::reportBufferLength> reports;
    // Covers the queue between Report and Update. The setters and Reports() do not take it, so
    // they belong on the thread that runs Update.
    std::mutex lock;
    std::deque<Develop::Report> reportQueue;
    bool consoleShown = false;
    std::function<void(const Develop::Report&)> consoleListener;
    std::function<void()> gestureHook;
};

State& S() {
    static State state;
    return state;
}

const core::ResetHook kReset([] {
    State& s = S();
    std::lock_guard guard(s.lock);
    s.reports = {};
    s.reportQueue.clear();
    s.consoleShown = false;
    s.consoleListener = nullptr;
    s.gestureHook = nullptr;
});

void AddReport(const Develop::Report& report) {
    State& s = S();
    // Moves slot 18 to 19 first and slot 0 to 1 last, since the other direction would overwrite
    // entries before they had moved. What was in slot 19 is dropped.
    for (int i = DevTools::reportBufferLength - 1; i > 0; --i)
        s.reports[i] = std::move(s.reports[i - 1]);
    s.reports[0] = report;
    if (s.consoleShown) {
        if (s.consoleListener) s.consoleListener(report);
        return;
    }
    if (report.level != ReportLevel::log) {
        Statistic::MetricsController::LogError(report.group, report.header, report.content);
    }
}

} // namespace

void DevTools::Init() {}

void DevTools::Report(std::string_view header, std::string_view content, ReportLevel level,
                      std::string_view group) {
    State& s = S();
    {
        // Held only for the append, so writing the log below does not keep other threads waiting.
        std::lock_guard guard(s.lock);
        s.reportQueue.emplace_back(std::string(group), std::string(header), std::string(content), level);
    }
    switch (level) {
    case ReportLevel::error:
    case ReportLevel::critical:
        core::Log::Warning("!!Error!! {}\n{}", header, content);
        break;
    case ReportLevel::warning:
        core::Log::Warning("{}\n{}", header, content);
        break;
    case ReportLevel::log:
        core::Log::Message("{}\n{}", header, content);
        break;
    }
}

void DevTools::Update(float) {
    State& s = S();
    {
        std::lock_guard guard(s.lock);
        while (!s.reportQueue.empty()) {
            // Moved out before pop_front destroys the element.
            Develop::Report report = std::move(s.reportQueue.front());
            s.reportQueue.pop_front();
            AddReport(report);
        }
    }
    // Runs after the lock is released, so the hook can itself call Report.
    if (s.gestureHook) s.gestureHook();
}

const std::array<Develop::Report, DevTools::reportBufferLength>& DevTools::Reports() { return S().reports; }
void DevTools::SetConsoleShown(bool shown) { S().consoleShown = shown; }
bool DevTools::ConsoleShown() { return S().consoleShown; }
void DevTools::SetConsoleListener(std::function<void(const Develop::Report&)> l) {
    S().consoleListener = std::move(l);
}
void DevTools::SetGestureHook(std::function<void()> hook) { S().gestureHook = std::move(hook); }

} // namespace Nimbra::Develop
