#pragma once
// The "statistic" section: the play counters the analytics events carry (battles,
// crates and cards, time in game, sessions and days, stars earned and spent, rewarded
// adverts) and the events of sessions, fuel, resources and advert spots. It owns the
// shared parameter builder and the four event loggers. Most counters change without
// marking the profile dirty and reach the file with the next save.
#include "domain/progress/root/ProgressComponent.h"
#include "domain/progress/statistics/EventLoggers.h"
#include "domain/progress/statistics/MetricsSharedParamsProvider.h"

#include <array>
#include <memory>

namespace Tarvok::Progress {

class ItemResourse;
class Reward;
class StarsEarned;
class StarsSpended;
enum class RefuelType;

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

    int IngameTime() const { return _timeInGame; }
    int RewardsCount() const { return _rewardsCount; }
    int PurchasesCount() const { return _purchasesCount; }
    int StarsEarned() const { return _starsEarned; }
    int StarsSpended() const { return _starsSpented; }
    int Revision() const { return _revision; }
    int SessionNum() const { return _sessionNum; }
    int LevelsCounter() const { return _levelsCounter; }
    int ChestsOpened() const { return _chestsOpened; }
    int CardsReceived(int kind) const { return _cardsReceived.at(static_cast<size_t>(kind)); }
    bool ResourcesApplied() const { return resourcesApplied_; }
    bool NoEnergyFT() const { return noEnergyFT_; }

    void AddPlayedLevel() { ++_levelsCounter; }
    void AddOpenedChest() { ++_chestsOpened; }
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
    // The four loggers, each listening on the bus from here on.
    void CreateLoggers();
    void StartFirstSession();
    void StartNewSession();
    void SetFirstSession(int32_t first);
    std::array<int, kCardKinds> ParseCards(const core::Json& map);
    void CheckHourReport();
    void CheckDayleReport();
    void OnStarsEarned(Tarvok::Progress::StarsEarned& event);
    void OnStarsSpended(Tarvok::Progress::StarsSpended& event);
    void Send(const char* event, EventParams params) const;

    std::unique_ptr<MetricsSharedParamsProvider> paramsProvider_;
    std::vector<core::Ref<EventLogger>> _loggers;
    int _levelsCounter = 0;
    int _timeInGame = 0;
    int _chestsOpened = 0;
    std::array<int, kCardKinds> _cardsReceived{};
    bool resourcesApplied_ = false;
    bool noEnergyFT_ = false;
    int _rewardsCount = 0;
    int _purchasesCount = 0;
    int32_t _lastDayUpdate = 0;
    int _lastDayNumber = 0;
    bool dayComputed_ = false;
    int _starsEarned = 0;
    int _starsSpented = 0;
    int _revision = 0;
    int _lastReportHour = 0;
    int _sessionNum = 0;
    int32_t _firstSessionStart = 0;
    int64_t _firstSessionDate = 0;
    int _lastReportDay = 0;
    bool bound_ = false;
    bool sessionPending_ = false;
    bool advertBound_ = false;
};

} // namespace Tarvok::Progress
