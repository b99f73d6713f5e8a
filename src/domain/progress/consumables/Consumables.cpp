/*
 * Keeps the star and gold balances and connects the fuel tank to the clock, the save and the
 * statistics. Each change of a balance follows one path: compute the bounded value, set it, raise
 * an event at once, mark the section dirty. Handlers that read the balance during the event
 * therefore see the new value. The tank has no clock of its own in Tick, Parse and PushRequest, so
 * the current local time is passed in from here.
 */
#include "domain/progress/consumables/Consumables.h"

#include "core/json/Json.h"
#include "domain/progress/consumables/ConsumablesEvents.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/statistics/Statistic.h"
#include "framework/FApplication.h"
#include "framework/save/SavedFields.h"
#include "framework/statistic/MetricsController.h"

#include <algorithm>
#include <limits>

namespace Tarvok::Progress {
namespace {
using Nimbra::Statistic::CustomEventParam;
using Nimbra::Statistic::MetricsController;

// Adds in 64 bits and then clamps, so nothing wraps: 2147483000 + 1000 gives 2147483647, and 5 +
// (-8) gives 0.
int Sum(int a, int b) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, 0, std::numeric_limits<int32_t>::max()));
}

struct Overdraft {
    const char* message;
    const char* stack;
    const char* check;
};
constexpr Overdraft kStarsOverdraft{"Consumables error reduce stars: delta bigger than oldStars",
                                    "ReduceStars", "starsCheck"};
constexpr Overdraft kGoldOverdraft{"Consumables error reduce gold: delta bigger than oldGold", "ReduceGold",
                                   "goldCheck"};

// How much of a spend the balance covers; an overdraft is reported and clamped.
int Covered(int balance, int delta, const Overdraft& report) {
    // A balance of 3 asked for 5 logs the issue and returns 3, so the spend goes through for what
    // is there.
    if (balance >= delta) return delta;
    MetricsController::LogError("Progress", report.message, report.stack);
    MetricsController::LogCustomEvent("issue", CustomEventParam("consumables", report.check));
    return balance;
}
} // namespace

Consumables::Consumables(GameProgress& progress)
    : ProgressComponent(progress, "consumables")
    , fuel_(*this) {}

// The callbacks keep a reference to the progress object and look up the statistics only when they
// fire.
void Consumables::PlayerCreated() {
    GameProgress& progress = Progress();
    fuel_.OnNoEnergy = [&progress] { progress.Stat().CheckNoEnergyEvent(); };
    fuel_.OnRefuel = [&progress](int amount, RefuelType type) { progress.Stat().Refuild(amount, type); };
    fuel_.OnUnlimited = [&progress](bool extended) { progress.Stat().UnlimFuel(extended); };
}

void Consumables::EarlyUpdate() { fuel_.Tick(Nimbra::FApplication::Time().LocalTime()); }

void Consumables::AddStars(int delta, std::string_view source) {
    stars_.Set(Sum(stars_.Value(), delta));
    StarsEarned event(stars_.Value(), delta, std::string(source));
    Progress().EventBus().RaiseImmediately(event);
    MarkAsDirty();
}

void Consumables::AddGold(int delta, std::string_view source) {
    gold_.Set(Sum(gold_.Value(), delta));
    GoldAdded event(gold_.Value(), delta, std::string(source));
    Progress().EventBus().RaiseImmediately(event);
    MarkAsDirty();
}

void Consumables::ReduceStars(int delta, std::string_view target) {
    // The requested amount is replaced by the covered one, so the event tells handlers what really
    // left the balance.
    delta = Covered(stars_.Value(), delta, kStarsOverdraft);
    stars_.Set(Sum(stars_.Value(), -delta));
    StarsSpended event(stars_.Value(), delta, std::string(target));
    Progress().EventBus().RaiseImmediately(event);
    MarkAsDirty();
}

void Consumables::ReduceGold(int delta, std::string_view target) {
    // Works as for stars: spending 5 from a balance of 3 leaves 0 and raises an event with a delta
    // of 3.
    delta = Covered(gold_.Value(), delta, kGoldOverdraft);
    gold_.Set(Sum(gold_.Value(), -delta));
    GoldSpended event(gold_.Value(), delta, std::string(target));
    Progress().EventBus().RaiseImmediately(event);
    MarkAsDirty();
}

void Consumables::Parse(const core::Json& map) {
    namespace Saved = Nimbra::DataProcess::Saved;
    stars_.Set(Saved::Int(map, "stars", 0, Saved::kMaxInt));
    gold_.Set(Saved::Int(map, "gold", 0, Saved::kMaxInt));
    // The tank needs the time to tell whether a saved unlimited period is still running.
    fuel_.Parse(Saved::Object(map, "fuel"), Nimbra::FApplication::Time().LocalTime());
}

void Consumables::InitNew() { stars_.Set(0); }

// The keys here must stay the same as those Parse reads.
void Consumables::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.WriteInt("stars", stars_.Value());
    writer.WriteInt("gold", gold_.Value());
    fuel_.WriteData(writer, "fuel");
}

void Consumables::PushRequest(NotificationRequest& request) {
    fuel_.PushRequest(request, Nimbra::FApplication::Time().LocalTime());
}

} // namespace Tarvok::Progress
