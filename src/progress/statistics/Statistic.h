#pragma once
// The "statistic" section: the play counters the analytics events carry (battles,
// crates and cards, time in game, sessions and days, stars earned and spent, rewarded
// adverts) and the events of sessions, fuel, resources and advert spots. It owns the
// shared parameter builder and the four event loggers. Most counters change without
// marking the profile dirty and reach the file with the next save.
#include "progress/consumables/FuerState.h"
#include "progress/root/ProgressComponent.h"
#include "progress/statistics/EventLoggers.h"
#include "progress/statistics/MetricsSharedParamsProvider.h"

#include <array>
#include <memory>

namespace Tarvok::Progress {

class ItemResourse;
class Reward;
class StarsEarned;
class StarsSpended;

class Statistic : public ProgressComponent {
public:
    static constexpr const char* JSON_STARS_EARNED = "strEarn";
    static constexpr const char* JSON_STARS_SPENTED = "strSpt";
    static constexpr const char* JSON_FIRST_START = "fStr";
    static constexpr const char* JSON_INGAME_TIME = "ingame";
    static constexpr const char* JSON_SESSION_NUMBER = "session";
    static constexpr const char* JSON_PURCHASE_COUNT = "pCount";
    static constexpr const char* JSON_REWARDS_COUNT = "rwd";
    static constexpr const char* JSON_LAST_REPORT_DAY = "lrd";
    static constexpr const char* JSON_LAST_REPORT_HOUR = "lrh";
    static constexpr const char* JSON_LEVEL_COUNTER = "levelsCounter";
    static constexpr const char* JSON_CHEST_OPENED = "chestsOpened";
    static constexpr const char* JSON_CARDS_RECEIVED = "cardsReceived";
    static constexpr const char* JSON_NO_ENERGY_FT = "noEnergyFT";
    static constexpr const char* JSON_REVISION = "rvs";
    static constexpr int kCardKinds = 11;
    static constexpr int kSecondsPerHour = 3600;
    // Play time alone asks for a write this often; leaving the game writes it always.
    static constexpr int kPlayTimeSaveSeconds = 60;
    static constexpr int kSecondsPerDay = 86400;
    static constexpr int kDayRecheckSeconds = 30;

    explicit Statistic(GameProgress& progress);
    ~Statistic() override;

    const MetricsSharedParamsProvider& ParamsProvider() const { return *paramsProvider_; }

    int IngameTime() const { return timeInGame_; }
    int RewardsCount() const { return rewardsCount_; }
    int PurchasesCount() const { return purchasesCount_; }
    int StarsEarned() const { return starsEarned_; }
    int StarsSpended() const { return starsSpented_; }
    int Revision() const { return revision_; }
    int SessionNum() const { return sessionNum_; }
    int LevelsCounter() const { return levelsCounter_; }
    int ChestsOpened() const { return chestsOpened_; }
    int CardsReceived(int kind) const { return cardsReceived_.at(static_cast<size_t>(kind)); }
    bool ResourcesApplied() const { return resourcesApplied_; }
    bool NoEnergyFT() const { return noEnergyFT_; }

    void AddPlayedLevel() { ++levelsCounter_; }
    void AddOpenedChest() { ++chestsOpened_; }
    void AddCard(const Reward& card);
    void SetResourcesApplied() { resourcesApplied_ = true; }

    void CheckNoEnergyEvent();
    void Refuild(int amount, RefuelType refuelType);
    void UnlimFuel(bool addTime);
    void LogAddingResources(const ItemResourse& resource, int delta, std::string_view source);
    void LogSpendingResources(const ItemResourse& resource, int delta, std::string_view target);
    void LogRewardSpot(const std::string& spotID);
    void AnyRewardComplited(const std::string& placement);
    void LogRewardSpotUsed(const std::string& spotID);
    // Whole UTC days since the day of the first session, recomputed at most every 30 s.
    int GetDay();

    void InitNew() override;
    void Parse(const core::Json& map) override;
    void PlayerReady() override;
    // One second of play on every tick of the clock.
    void EarlyUpdate() override;
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    std::string ClassName() const override { return "Tarvok::Progress::Statistic"; }

private:
    void StartFirstSession();
    void StartNewSession();
    void SetFirstSession(int32_t first);
    void CheckHourReport();
    void CheckDayleReport();
    void OnStarsEarned(Tarvok::Progress::StarsEarned& event);
    void OnStarsSpended(Tarvok::Progress::StarsSpended& event);
    void Send(const char* event, EventParams params) const;

    std::unique_ptr<MetricsSharedParamsProvider> paramsProvider_;
    std::vector<std::unique_ptr<EventLogger>> loggers_;
    int levelsCounter_ = 0;
    int timeInGame_ = 0;
    int chestsOpened_ = 0;
    std::array<int, kCardKinds> cardsReceived_{};
    bool resourcesApplied_ = false;
    bool noEnergyFT_ = false;
    int rewardsCount_ = 0;
    int purchasesCount_ = 0;
    int32_t lastDayUpdate_ = 0;
    int lastDayNumber_ = 0;
    bool dayComputed_ = false;
    int starsEarned_ = 0;
    int starsSpented_ = 0;
    int revision_ = 0;
    int lastReportHour_ = 0;
    int sessionNum_ = 0;
    int32_t firstSessionStart_ = 0;
    int64_t firstSessionDate_ = 0;
    int lastReportDay_ = 0;
    bool bound_ = false;
    bool advertBound_ = false;
};

} // namespace Tarvok::Progress
