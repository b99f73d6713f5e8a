/*
 * Keeps the player's lifetime counters, saves them, and sends session, energy, resource, reward
 * and progress events. A profile starts through InitNew, which launches the first session at once,
 * or through Parse, which only marks a session as pending. PlayerReady then queues that session
 * and binds the star and advert handlers. From there EarlyUpdate counts play time and triggers the
 * hourly report, which in turn checks the daily one. The loggers made in the constructor use
 * paramsProvider_, which reads back from this object.
 */
#include "domain/progress/statistics/Statistic.h"

#include "core/Deferred.h"
#include "domain/progress/consumables/ConsumablesEvents.h"
#include "domain/progress/consumables/FuerState.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/FApplication.h"
#include "framework/save/SavedFields.h"
#include "framework/statistic/MetricsController.h"
#include "services/advertisement/AdsProvider.h"
#include "services/advertisement/RewardedVideoProvider.h"

#include <fmt/format.h>

namespace Tarvok::Progress {
namespace {
using Nimbra::FApplication;
using Nimbra::Statistic::CustomEventParam;
using Nimbra::Statistic::MetricsController;

// Local time, so the day borders worked out below follow the player's clock.
int32_t Now() { return FApplication::Time().LocalTime(); }

std::string ResourceName(const ItemResourse& resource) {
    // "ResourceUranium" without its prefix names the resource.
    std::string name = ItemName(resource.ItemID());
    constexpr std::string_view kPrefix = "Resource";
    // A name without the prefix is returned whole.
    if (name.starts_with(kPrefix)) name.erase(0, kPrefix.size());
    return name;
}
} // namespace

Statistic::Statistic(GameProgress& progress)
    : ProgressComponent(progress, "statistic")
    , paramsProvider_(std::make_unique<MetricsSharedParamsProvider>(progress, *this)) {
    // Runs after paramsProvider_ is set, since each logger keeps a reference to the provider.
    CreateLoggers();
}

void Statistic::CreateLoggers() {
    ProgressBus& bus = Progress().EventBus();
    _loggers.push_back(MakeLogger<InventoryLoger>(bus, *paramsProvider_));
    _loggers.push_back(MakeLogger<PilotLoger>(bus, *paramsProvider_));
    _loggers.push_back(MakeLogger<ConsumablesLogger>(bus, *paramsProvider_));
    _loggers.push_back(MakeLogger<ShopLogger>(bus, *paramsProvider_));
}

Statistic::~Statistic() {
    if (!FApplication::HasEnvironments()) return;
    // Removes the advert handler only if PlayerReady added it and a provider is still active; the
    // pair must name the same object and method as in Add.
    if (advertBound_ && Nimbra::Advertisement::AdsProvider::HasActive())
        Nimbra::Advertisement::AdsProvider::active().Rewarded().OnComplited.Remove(
            {this, &Statistic::AnyRewardComplited});
}

void Statistic::Send(const char* event, EventParams params) const {
    EventParams list = paramsProvider_->GetCommonEventParams();
    list.insert(list.end(), std::make_move_iterator(params.begin()), std::make_move_iterator(params.end()));
    MetricsController::LogCustomEvent(event, std::move(list));
}

void Statistic::AddCard(const Reward& card) {
    const auto kind = static_cast<size_t>(card.RewardType());
    // Kinds past the end are ignored. A negative kind turns into a huge size_t and fails the same
    // test.
    if (kind < _cardsReceived.size()) ++_cardsReceived[kind];
}

void Statistic::CheckNoEnergyEvent() {
    const EventParams params = paramsProvider_->GetCommonEventParams();
    // The first time sends both events, "NoEnergyFT" and then the regular one. The flag is saved,
    // so later sessions send only the regular one.
    if (!noEnergyFT_) {
        MetricsController::LogCustomEvent("NoEnergyFT", params);
        noEnergyFT_ = true;
        MarkAsDirty();
    }
    MetricsController::LogCustomEvent("NoEnegry", params);
}

void Statistic::Refuild(int, RefuelType refuelType) {
    // Any other refuel type sends nothing.
    if (refuelType == RefuelType::Coins)
        Send("EnergyCoinsRefilled", {});
    else if (refuelType == RefuelType::AdsReward)
        Send("EnergyAdRefilled", {});
}

void Statistic::UnlimFuel(bool) { Send("EnergyUnlimitedPurchased", {}); }

void Statistic::LogAddingResources(const ItemResourse& resource, int delta, std::string_view source) {
    // An addition without a source is not reported; spending has no such condition.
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
    // Raised before the event is sent, so the common group built for it is read after this video
    // was counted.
    ++_rewardsCount;
    LogRewardSpotUsed(placement);
}

void Statistic::LogRewardSpotUsed(const std::string& spotID) {
    Send("RewardSpotUsed", {CustomEventParam("RewardVideoID", spotID)});
}

int Statistic::GetDay() {
    const int32_t now = Now();
    // The cached day is reused until kDayRecheckSeconds have passed since it was computed, so a
    // new day can show up that much late. If the clock moves back, the cached day also stays. The
    // 64-bit subtraction cannot overflow for a small clock value.
    if (dayComputed_ && int64_t{now} - kDayRecheckSeconds < _lastDayUpdate) return _lastDayNumber;
    // A clock set before the first session counts as its day.
    _lastDayNumber =
        static_cast<int>(std::max<int64_t>(int64_t{now} - _firstSessionDate, 0) / kSecondsPerDay);
    _lastDayUpdate = now;
    dayComputed_ = true;
    return _lastDayNumber;
}

void Statistic::SetFirstSession(int32_t first) {
    _firstSessionStart = first;
    const int64_t seconds = first;
    // Rounds down to the start of the day, so days change at midnight and not 24 hours after the
    // first start. With 86400 seconds a day, a first start at 100000 gives 86400, and at 172800
    // GetDay returns 1 after only 72800 seconds. Plain division rounds toward zero, hence the
    // second branch: -1 gives -86400, not 0.
    _firstSessionDate =
        (seconds >= 0 ? seconds / kSecondsPerDay : (seconds - kSecondsPerDay + 1) / kSecondsPerDay) *
        kSecondsPerDay;
    // The cached day was counted from the old start date and must be computed again.
    dayComputed_ = false;
}

void Statistic::InitNew() { StartFirstSession(); }

void Statistic::StartFirstSession() {
    // Set before any event goes out, because the common group in "GameLaunch" contains the day.
    // "GameFirstLaunch" is sent without that group.
    SetFirstSession(Now());
    _sessionNum = 1;
    MetricsController::LogCustomEvent("GameFirstLaunch");
    Send("GameLaunch", {});
}

void Statistic::Parse(const core::Json& map) {
    // This is the number of the last session; StartNewSession adds one for the current one.
    _sessionNum = Nimbra::DataProcess::Saved::AnyInt(map, JSON_SESSION_NUMBER);
    _levelsCounter = Nimbra::DataProcess::Saved::AnyInt(map, JSON_LEVEL_COUNTER);
    _chestsOpened = Nimbra::DataProcess::Saved::AnyInt(map, JSON_CHEST_OPENED);
    _cardsReceived = ParseCards(map);
    _starsEarned = Nimbra::DataProcess::Saved::AnyInt(map, JSON_STARS_EARNED);
    _starsSpented = Nimbra::DataProcess::Saved::AnyInt(map, JSON_STARS_SPENTED);
    _timeInGame = Nimbra::DataProcess::Saved::AnyInt(map, JSON_INGAME_TIME);
    _purchasesCount = Nimbra::DataProcess::Saved::AnyInt(map, JSON_PURCHASE_COUNT);
    _rewardsCount = Nimbra::DataProcess::Saved::AnyInt(map, JSON_REWARDS_COUNT);
    _lastReportDay = Nimbra::DataProcess::Saved::AnyInt(map, JSON_LAST_REPORT_DAY);
    _lastReportHour = Nimbra::DataProcess::Saved::AnyInt(map, JSON_LAST_REPORT_HOUR);
    _revision = Nimbra::DataProcess::Saved::AnyInt(map, JSON_REVISION);
    noEnergyFT_ = Nimbra::DataProcess::Saved::AnyInt(map, JSON_NO_ENERGY_FT) > 0;
    // The current time is the fallback for the first start, which makes today day 0.
    SetFirstSession(map.Get(JSON_FIRST_START).AsInt(Now()));
    // Started once the profile is ready: a save read and then not kept starts none.
    sessionPending_ = true;
}

std::array<int, Statistic::kCardKinds> Statistic::ParseCards(const core::Json& map) {
    // A counter that does not read stays 0 and is damage; the others stand.
    std::array<int, kCardKinds> cards{};
    try {
        const core::Json list = Nimbra::DataProcess::Saved::Array(map, JSON_CARDS_RECEIVED);
        // A longer list is reported, yet its leading counters are still read. A shorter one leaves
        // the remaining kinds at 0 without a report.
        if (list.Size() > cards.size())
            ReadDamaged(fmt::format("'{}' holds {} counters, not {}", JSON_CARDS_RECEIVED, list.Size(),
                                    cards.size()));
        for (size_t i = 0; i < std::min(list.Size(), cards.size()); ++i) {
            // The inner try confines a failure to one counter; the outer one handles a list that
            // cannot be read at all.
            try {
                cards[i] = Nimbra::DataProcess::Saved::Whole(list.At(i),
                                                             fmt::format("{}[{}]", JSON_CARDS_RECEIVED, i), 0,
                                                             Nimbra::DataProcess::Saved::kMaxInt);
            } catch (const Nimbra::DataProcess::SavedDataError& failure) {
                ReadDamaged(failure.what());
            }
        }
    } catch (const Nimbra::DataProcess::SavedDataError& failure) {
        ReadDamaged(failure.what());
    }
    return cards;
}

void Statistic::StartNewSession() {
    // Counted first, so the daily report and the launch event are both built after the new session
    // number is set.
    ++_sessionNum;
    CheckDayleReport();
    Send("GameLaunch", {});
}

void Statistic::PlayerReady() {
    if (sessionPending_) {
        // Cleared before queueing, so a second PlayerReady does not start another session.
        sessionPending_ = false;
        FApplication::BeforeUpdate().Add(core::Keep(this, [](Statistic& self) { self.StartNewSession(); }),
                                         "statistic.startNewSession");
    }
    // The handlers are bound once; a repeated call would otherwise add them again and count stars
    // and videos twice.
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
    // One call adds one second, so the method has to run once per second. Nothing is counted until
    // PlayerReady has bound the handlers.
    ++_timeInGame;
    // Marks the section for saving only at each multiple of kPlayTimeSaveSeconds, not on every
    // tick.
    if (_timeInGame % kPlayTimeSaveSeconds == 0) MarkAsDirty();
    CheckHourReport();
}

void Statistic::CheckHourReport() {
    // Hours of play, not of the clock: with 3600 seconds an hour, 7199 is still hour 1 and 7200 is
    // hour 2. The saved _lastReportHour keeps a restart within the same hour from reporting again.
    const int hour = _timeInGame / kSecondsPerHour;
    if (hour == _lastReportHour) return;
    _lastReportHour = hour;
    MarkAsDirty();
    MetricsController::LogCustomEvent("GameHourlyProgress", paramsProvider_->GetProgressParams());
    // Lets a game left running past midnight send its daily report at the next full hour of play.
    CheckDayleReport();
}

void Statistic::CheckDayleReport() {
    const int day = GetDay();
    // Any difference counts, so a clock set back to an earlier day also sends a report.
    if (_lastReportDay == day) return;
    _lastReportDay = day;
    MarkAsDirty();
    MetricsController::LogCustomEvent("GameDailyProgress", paramsProvider_->GetProgressParams());
}

void Statistic::OnStarsEarned(Tarvok::Progress::StarsEarned& event) { _starsEarned += event.Delta; }
void Statistic::OnStarsSpended(Tarvok::Progress::StarsSpended& event) { _starsSpented += event.Delta; }

void Statistic::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.WriteInt(JSON_LEVEL_COUNTER, _levelsCounter);
    writer.WriteInt(JSON_CHEST_OPENED, _chestsOpened);
    writer.BeginArray(JSON_CARDS_RECEIVED);
    // Written by position, one number per card kind; ParseCards reads them by the same index, so
    // the order of kinds must stay fixed.
    for (int count : _cardsReceived)
        writer.WriteInt(count);
    writer.EndArray();
    writer.WriteInt(JSON_INGAME_TIME, _timeInGame);
    writer.WriteInt(JSON_STARS_EARNED, _starsEarned);
    writer.WriteInt(JSON_STARS_SPENTED, _starsSpented);
    // The exact start is saved, not the rounded date, which SetFirstSession derives again on load.
    writer.WriteInt(JSON_FIRST_START, _firstSessionStart);
    writer.WriteInt(JSON_SESSION_NUMBER, _sessionNum);
    writer.WriteInt(JSON_PURCHASE_COUNT, _purchasesCount);
    writer.WriteInt(JSON_REWARDS_COUNT, _rewardsCount);
    writer.WriteInt(JSON_LAST_REPORT_DAY, _lastReportDay);
    writer.WriteInt(JSON_LAST_REPORT_HOUR, _lastReportHour);
    writer.WriteInt(JSON_NO_ENERGY_FT, noEnergyFT_ ? 1 : 0);
    writer.WriteInt(JSON_REVISION, _revision);
}

} // namespace Tarvok::Progress
