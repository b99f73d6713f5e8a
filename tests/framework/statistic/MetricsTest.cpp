/*
 * Follows metrics from the logging calls to the analytics service. MetricsController queues events
 * until Init has supplied connectors and Update hands them out; AnalyticsSdkConnector turns the
 * parameters into JSON and calls the service, here a recorder. Navigation events enter the same
 * queue, so their test reads it directly without a connector.
 */
#include "framework/statistic/AnalyticsSdkConnector.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

using namespace Nimbra::Statistic;

namespace {

// Keeps calls as text lines so that content and order can be compared together. An event without
// parameters leaves its bare name, which tells the two Event overloads apart, and ad revenue
// leaves the number of its service type.
struct Recorder : AnalyticsService {
    std::vector<std::string> lines;
    void SetSendingEnabled(bool) override {}
    void Event(std::string_view name) override { lines.push_back(std::string(name)); }
    void Event(std::string_view name, std::string_view json) override {
        lines.push_back(std::string(name) + " " + std::string(json));
    }
    void Error(std::string_view group, std::string_view message, std::string_view) override {
        lines.push_back("error " + std::string(group) + " " + std::string(message));
    }
    void AdRevenue(const AdsRevenueData&, ServiceAdType type) override {
        lines.push_back("revenue " + std::to_string(static_cast<int>(type)));
    }
    void Flush() override {}
};

TEST(Metrics, ParameterTexts) {
    // The shape depends on the children: a single child gives an object, several give an array of
    // one-member objects, an explicitly empty list gives [], and a parameter with neither value
    // nor children gives an empty text. Several parameters at the top follow the array rule too.
    // Numbers and booleans are written as quoted text, so 1 becomes "1" and true becomes "True".
    struct Case {
        CustomEvent event;
        const char* json;
    } cases[] = {
        {CustomEvent("language", CustomEventParam("noTranslated", "German")), R"({"noTranslated":"German"})"},
        {CustomEvent("e", CustomEventParam("a", {CustomEventParam("x", 1), CustomEventParam("y", 2)})),
         R"({"a":[{"x":"1"},{"y":"2"}]})"},
        {CustomEvent("e", CustomEventParam("win", std::vector<CustomEventParam>{})), R"({"win":[]})"},
        {CustomEvent("e", CustomEventParam("p", {CustomEventParam("c", "v")})), R"({"p":{"c":"v"}})"},
        {CustomEvent("e", CustomEventParam("p")), R"({"p":""})"},
        {CustomEvent("e", CustomEventParam("q", "say \"hi\"")), R"({"q":"say \"hi\""})"},
        {CustomEvent("e", CustomEventParam("b", true)), R"({"b":"True"})"},
        {CustomEvent("e", CustomEventParam("f", 0.3f)), R"({"f":"0.3"})"},
        {CustomEvent("e",
                     std::vector<CustomEventParam>{CustomEventParam("a", 1), CustomEventParam("b", "x")}),
         R"([{"a":"1"},{"b":"x"}])"},
    };
    for (const Case& c : cases) {
        std::string out;
        AnalyticsSdkConnector::BuildParams(c.event, out);
        EXPECT_EQ(out, c.json);
    }
}

TEST(Metrics, QueuedBeforeInitDeliveredAfterAndFailuresGuarded) {
    // Logged before there is a connector, so it has to wait in the queue and come out first.
    MetricsController::LogCustomEvent("early");
    auto recorder = std::make_shared<Recorder>();
    // Stands first in the list, so the recorder gets its event only if a throwing connector does
    // not stop the ones after it.
    struct Broken : MetricsConnector, ICustomEventReporter {
        void LogCustomEvent(const CustomEvent&) override { throw std::runtime_error("connector down"); }
    };
    EXPECT_TRUE(MetricsController::Init(
        {std::make_shared<Broken>(), std::make_shared<AnalyticsSdkConnector>(recorder)}));
    // A second Init is refused and leaves the first connectors working, as the deliveries below
    // show.
    EXPECT_FALSE(MetricsController::Init({}));
    MetricsController::LogAdsRevenue(AdsRevenueData("FuelRestore", 0.01, "USD", AdsType::Rewarded));
    // An ad without a type is still delivered, under service type 5; the rewarded one arrives as
    // 2.
    MetricsController::LogAdsRevenue(AdsRevenueData("x", 0.01, "USD", AdsType::none));
    {
        // Broken accepts custom events alone, and "early" is the one custom event delivered here.
        testing_support::ExpectLog down(core::LogLevel::Exception, "connector down");
        // Delivery happens in Update, not in the logging calls, and it empties the queue.
        MetricsController::Update(0.016f);
    }
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{"early", "revenue 2", "revenue 5"}));
    EXPECT_TRUE(MetricsController::Queued().empty());
}

} // namespace

#include "framework/statistic/NavigationEvents.h"

namespace {

struct Screen : Nimbra::Statistic::IScreenView {
    std::string name;
    explicit Screen(std::string n)
        : name(std::move(n)) {}
    std::string Name() const override { return name; }
};
struct Window : Nimbra::Statistic::IWindowView {
    std::string Name() const override { return "Fuel"; }
};

TEST(Navigation, PreviousScreenSkipsWindowsAndEventsAreQueued) {
    using Nimbra::Statistic::NavigationEvents;
    Screen a("Map"), b("Hangar");
    Window w;
    std::vector<std::string> previous;
    NavigationEvents::OnNavigatedToScreen() += [&](Nimbra::Statistic::NavigatedToScreen& e) {
        // The first navigation has no screen behind it, so the pointer is null and must be tested.
        previous.push_back(e.PrevScreen ? e.PrevScreen->Name() : "none");
    };
    NavigationEvents::NavigatedToScreen(&a);
    // The window opens between the two screens, yet Hangar must still name Map as its predecessor.
    NavigationEvents::NavigatedToWindow(&w);
    NavigationEvents::NavigatedToScreen(&b);
    EXPECT_EQ(previous, (std::vector<std::string>{"none", "Map"}));
    std::string out;
    // Hangar was navigated to last, so its event is at the back. The cast is asserted before it is
    // used.
    auto* last = dynamic_cast<CustomEvent*>(MetricsController::Queued().back().get());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Name, "NavigationScreen");
    AnalyticsSdkConnector::BuildParams(*last, out);
    // The screen's name is the parameter's name, with an empty list as its content.
    EXPECT_EQ(out, R"({"Hangar":[]})");
}

} // namespace
