#pragma once
// The one way to report a problem. A report goes to the log at once and is queued
// from any thread; once a frame the queue drains into the last 20 reports, which the
// in-game console shows, and reports above level log go to analytics as errors while
// the console is closed.
#include "framework/develop/Report.h"

#include <array>
#include <functional>
#include <string_view>

namespace Nimbra::Develop {

class DevTools {
public:
    static constexpr int reportBufferLength = 20;

    static void Init();
    static void Report(std::string_view reportHeader, std::string_view reportContent, ReportLevel level,
                       std::string_view reportGroup = "Common");
    static void Update(float dT);

    // The newest first; entries past the reports made so far are empty.
    static const std::array<Develop::Report, reportBufferLength>& Reports();

    // The console lives in the UI; it tells the diagnostics whether it is shown and
    // hears each new report while it is.
    static void SetConsoleShown(bool shown);
    static bool ConsoleShown();
    static void SetConsoleListener(std::function<void(const Develop::Report&)> listener);
    // Runs the console's gestures once a frame, when an active GUI is there.
    static void SetGestureHook(std::function<void()> hook);
};

} // namespace Nimbra::Develop
