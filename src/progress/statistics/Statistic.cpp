/*
 * Counts play activity and turns it into analytics events, most of them carrying the shared
 * parameters built by paramsProvider_. A new profile starts its first session at once, while a
 * loaded one queues the session start for the next update. PlayerReady then subscribes to star and
 * advert events and lets EarlyUpdate count seconds. Those seconds drive the hourly report, which
 * in turn checks the daily one.
 */
#include "progress/statistics/Statistic.h"

#include "core/Deferred.h"
#include "framework/FApplication.h"
#include "framework/statistic/MetricsController.h"
#include "progress/consumables/ConsumablesEvents.h"
#include "progress/economy/Reward.h"
#include "progress/items/StackItems.h"
#include "progress/root/GameProgress.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"

#include <charconv>

namespace Tarvok::Progress {
namespace {
using Nimbra::FApplication;
using Nimbra::Statistic::CustomEventParam;
using Nimbra::Statistic::MetricsController;

int32_t Now() { return FApplication::Time().LocalTime(); }

std::string ResourceName(const ItemResourse& resource) {
    // "ResourceUranium" without its prefix names the resource.
    std::string name = ItemName(resource.ItemID());
    constexpr std::string_view kPrefix = "Resource";
    if (name.starts_with(kPrefix)) name.erase(0, kPrefix.size());
    return name;
}

// Accepts a counter saved either as a number or as text. The whole text must be digits with an
// optional minus, so "12" gives 12, while "12a", " 5" and an empty text all end in the throw, as
// does any other JSON type.
int ParseCard(const core::Json& entry) {
    if (entry.IsInteger()) return entry.AsInt();
    if (entry.IsString()) {
        const std::string_view text = entry.AsString();
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) return value;
    }
    throw std::invalid_argument("a card counter is not a whole number");
}
} // namespace

Statistic::Statistic(GameProgress& progress)
    : ProgressComponent(progress, "statistic")
    , paramsProvider_(std::make_unique<MetricsSharedParamsProvider>(progress, *this)) {
    ProgressBus& bus = progress.EventBus();
    // The loggers are given a reference to the parameter builder, so it has to outlive them.
    // Declaring paramsProvider_ before loggers_ ensures this, since members are destroyed in
    // reverse order.
    loggers_.push_back(MakeLogger<InventoryLoger>(bus, *paramsProvider_));
    loggers_.push_back(MakeLogger<PilotLoger>(bus, *paramsProvider_));
    loggers_.push_back(MakeLogger<ConsumablesLogger>(bus, *paramsProvider_));
    loggers_.push_back(MakeLogger<ShopLogger>(bus, *paramsProvider_));
}

Statistic::~Statistic() {
    // At shutdown the application environments may already be gone, so this test comes before any
    // access to the advert provider. The handler is removed only if PlayerReady really added it.
    if (!FApplication::HasEnvironments()) return;
    if (advertBound_ && Nimbra::Advertisement::AdsProvider::HasActive())
        Nimbra::Advertisement::AdsProvider::active().Rewarded().OnComplited.Remove(
            {this, &Statistic::AnyRewardComplited});
}

// Puts the shared parameters first and the event's own after them. The list is taken by value, so
// its entries can be moved out.
void Statistic::Send(const char* event, EventParams params) const {
    EventParams list = paramsProvider_->GetCommonEventParams();
    list.insert(list.end(), std::make_move_iterator(params.begin()), std::make_move_iterator(params.end()));
    MetricsController::LogCustomEvent(event, std::move(list));
}

void Statistic::AddCard(const Reward& card) {
    const auto kind = static_cast<size_t>(card.RewardType());
    // A reward type beyond the last card slot is ignored rather than written outside the array.
    if (kind < cardsReceived_.size()) ++cardsReceived_[kind];
}

// The first shortage in a profile sends two events, NoEnergyFT and then the regular one, both with
// the same parameters; later shortages send just the second. The flag is saved, so the profile is
// marked dirty to keep the first-time event from repeating after a restart.
void Statistic::CheckNoEnergyEvent() {
    const EventParams params = paramsProvider_->GetCommonEventParams();
    if (!noEnergyFT_) {
        MetricsController::LogCustomEvent("NoEnergyFT", params);
        noEnergyFT_ = true;
        MarkAsDirty();
    }
    MetricsController::LogCustomEvent("NoEnegry", params);
}

// Reports refuels paid with coins or earned by an advert; other refuel types send nothing, and the
// amount is not used.
void Statistic::Refuild(int, RefuelType refuelType) {
    if (refuelType == RefuelType::Coins)
        Send("EnergyCoinsRefilled", {});
    else if (refuelType == RefuelType::AdsReward)
        Send("EnergyAdRefilled", {});
}

void Statistic::UnlimFuel(bool) { Send("EnergyUnlimitedPurchased", {}); }

void Statistic::LogAddingResources(const ItemResourse& resource, int delta, std::string_view source) {
    // Callers can add resources without an event by leaving the source empty. Spending has no such
    // filter.
    if (source.empty()) return;
    Send("ResourceEarned",
         {CustomEventParam("ResourceID", ResourceName(resource)), CustomEventParam("Count", delta),
          CustomEventParam("Source", std::string(source))});
}

void Statistic::LogSpendingResources(const ItemResourse& resource, int delta, std::string_view target) {
    Send("ResourceSpent",
         {CustomEventParam("ResourceID", ResourceName(resource)), CustomEventParam("Count", delta),
          CustomEventParam("SpendTarget", std::string(target))});
}

void Statistic::LogRewardSpot(const std::string& spotID) {
    Send("RewardSpotAvailable", {CustomEventParam("RewardVideoID", spotID)});
}

void Statistic::AnyRewardComplited(const std::string& placement) {
    ++rewardsCount_;
    LogRewardSpotUsed(placement);
}

void Statistic::LogRewardSpotUsed(const std::string& spotID) {
    Send("RewardSpotUsed", {CustomEventParam("RewardVideoID", spotID)});
}

int Statistic::GetDay() {
    const int32_t now = Now();
    // Within 30 seconds of the last computation the cached day is returned: computed at 1000, it
    // is reused at 1029 and recomputed at 1030. A clock moved backwards also keeps the cached
    // value until it catches up. The 64-bit arithmetic prevents overflow near the lower limit.
    if (dayComputed_ && int64_t{now} - kDayRecheckSeconds < lastDayUpdate_) return lastDayNumber_;
    // A clock set before the first session counts as its day.
    lastDayNumber_ =
        static_cast<int>(std::max<int64_t>(int64_t{now} - firstSessionDate_, 0) / kSecondsPerDay);
    lastDayUpdate_ = now;
    dayComputed_ = true;
    return lastDayNumber_;
}

void Statistic::SetFirstSession(int32_t first) {
    firstSessionStart_ = first;
    const int64_t seconds = first;
    // Rounds down to the start of the day, also for negative times, where plain division would
    // round towards zero: 100000 becomes 86400, and -1 becomes -86400. GetDay therefore counts
    // calendar days: with a first session at 100000, day 1 begins at 172800, after 72800 seconds.
    firstSessionDate_ =
        (seconds >= 0 ? seconds / kSecondsPerDay : (seconds - kSecondsPerDay + 1) / kSecondsPerDay) *
        kSecondsPerDay;
    // The cached day number was measured from the previous date and must not survive the change.
    dayComputed_ = false;
}

void Statistic::InitNew() { StartFirstSession(); }

void Statistic::StartFirstSession() {
    // The date and session number are set before the events go out, because the parameter builder
    // holds a reference to this section.
    SetFirstSession(Now());
    sessionNum_ = 1;
    MetricsController::LogCustomEvent("GameFirstLaunch");
    Send("GameLaunch", {});
}

void Statistic::Parse(const core::Json& map) {
    sessionNum_ = map.Get(JSON_SESSION_NUMBER).AsInt(0);
    levelsCounter_ = map.Get(JSON_LEVEL_COUNTER).AsInt(0);
    chestsOpened_ = map.Get(JSON_CHEST_OPENED).AsInt(0);
    // Counters are gathered in a local array, so a bad entry throws before cardsReceived_ is
    // touched. A shorter list leaves the remaining kinds at zero.
    std::array<int, kCardKinds> cards{};
    const core::Json& list = map.Get(JSON_CARDS_RECEIVED);
    if (list.IsArray()) {
        if (list.Size() > cards.size()) throw std::out_of_range("too many card counters");
        for (size_t i = 0; i < list.Size(); ++i)
            cards[i] = ParseCard(list.At(i));
    }
    cardsReceived_ = cards;
    starsEarned_ = map.Get(JSON_STARS_EARNED).AsInt(0);
    starsSpented_ = map.Get(JSON_STARS_SPENTED).AsInt(0);
    timeInGame_ = map.Get(JSON_INGAME_TIME).AsInt(0);
    purchasesCount_ = map.Get(JSON_PURCHASE_COUNT).AsInt(0);
    rewardsCount_ = map.Get(JSON_REWARDS_COUNT).AsInt(0);
    lastReportDay_ = map.Get(JSON_LAST_REPORT_DAY).AsInt(0);
    lastReportHour_ = map.Get(JSON_LAST_REPORT_HOUR).AsInt(0);
    revision_ = map.Get(JSON_REVISION).AsInt(0);
    noEnergyFT_ = map.Get(JSON_NO_ENERGY_FT).AsInt(0) > 0;
    // A save without a first session date takes the current time, which makes today day 0.
    SetFirstSession(map.Get(JSON_FIRST_START).AsInt(Now()));
    // The launch event waits for the next update instead of being sent in the middle of loading.
    FApplication::BeforeUpdate().Add(core::Keep(this, [](Statistic& self) { self.StartNewSession(); }),
                                     "statistic.startNewSession");
}

void Statistic::StartNewSession() {
    ++sessionNum_;
    CheckDayleReport();
    Send("GameLaunch", {});
}

void Statistic::PlayerReady() {
    // A second call must not register the handlers again, or stars and adverts would be counted
    // twice.
    if (bound_) return;
    ProgressBus& bus = Progress().EventBus();
    bus.RegisterHandler<Tarvok::Progress::StarsEarned>({this, &Statistic::OnStarsEarned});
    bus.RegisterHandler<Tarvok::Progress::StarsSpended>({this, &Statistic::OnStarsSpended});
    if (Nimbra::Advertisement::AdsProvider::HasActive()) {
        Nimbra::Advertisement::AdsProvider::active().Rewarded().OnComplited.Add(
            {this, &Statistic::AnyRewardComplited});
        advertBound_ = true;
    }
    bound_ = true;
}

void Statistic::EarlyUpdate() {
    // Counted before the profile's save on the same tick, so a write holds it.
    if (!bound_) return;
    ++timeInGame_;
    if (timeInGame_ % kPlayTimeSaveSeconds == 0) MarkAsDirty();
    CheckHourReport();
}

// Compares whole hours of play, not clock time: 3599 seconds is hour 0 and 3600 is hour 1. The new
// hour is stored before reporting, so the following ticks return early.
void Statistic::CheckHourReport() {
    const int hour = timeInGame_ / kSecondsPerHour;
    if (hour == lastReportHour_) return;
    lastReportHour_ = hour;
    MarkAsDirty();
    MetricsController::LogCustomEvent("GameHourlyProgress", paramsProvider_->GetProgressParams());
    CheckDayleReport();
}

// Runs at the start of a loaded session and after each hourly report, so a day that changes during
// play is noticed at the next full hour played. Several missed days give one report: going from
// day 2 to day 5 sends a single event. Day 0 matches the initial value and sends none.
void Statistic::CheckDayleReport() {
    const int day = GetDay();
    if (lastReportDay_ == day) return;
    lastReportDay_ = day;
    MarkAsDirty();
    MetricsController::LogCustomEvent("GameDailyProgress", paramsProvider_->GetProgressParams());
}

void Statistic::OnStarsEarned(Tarvok::Progress::StarsEarned& event) { starsEarned_ += event.Delta; }
void Statistic::OnStarsSpended(Tarvok::Progress::StarsSpended& event) { starsSpented_ += event.Delta; }

void Statistic::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.WriteInt(JSON_LEVEL_COUNTER, levelsCounter_);
    writer.WriteInt(JSON_CHEST_OPENED, chestsOpened_);
    writer.BeginArray(JSON_CARDS_RECEIVED);
    for (int count : cardsReceived_)
        writer.WriteInt(count);
    writer.EndArray();
    writer.WriteInt(JSON_INGAME_TIME, timeInGame_);
    writer.WriteInt(JSON_STARS_EARNED, starsEarned_);
    writer.WriteInt(JSON_STARS_SPENTED, starsSpented_);
    writer.WriteInt(JSON_FIRST_START, firstSessionStart_);
    writer.WriteInt(JSON_SESSION_NUMBER, sessionNum_);
    writer.WriteInt(JSON_PURCHASE_COUNT, purchasesCount_);
    writer.WriteInt(JSON_REWARDS_COUNT, rewardsCount_);
    writer.WriteInt(JSON_LAST_REPORT_DAY, lastReportDay_);
    writer.WriteInt(JSON_LAST_REPORT_HOUR, lastReportHour_);
    // Stored as a number because Parse reads the flag back as an integer greater than zero.
    writer.WriteInt(JSON_NO_ENERGY_FT, noEnergyFT_ ? 1 : 0);
    writer.WriteInt(JSON_REVISION, revision_);
}

} // namespace Tarvok::Progress
