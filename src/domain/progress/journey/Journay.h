#pragma once
// The "journay" section: the player's career of chapters and levels read from
// "data/journey", the journey-wide medal count and battle totals, and the reminder
// of the next medal threshold. Levels open as the journey changes, each watching the
// level before it and the medal count. Every change of a level or difficulty marks the
// profile dirty.
#include "domain/progress/journey/JourneyEvents.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/root/ProgressComponent.h"
#include "framework/events/Multicast.h"

#include <vector>

namespace Tarvok::Progress {

// The levels of every chapter as the game ships them.
class JourneyStructure : public core::Object {
public:
    static constexpr const char* kPath = "data/journey";
    // Throws ConfigError; the first chapter needs at least two levels.
    static core::Ref<JourneyStructure> Load(const ConfigSource& source);
    static core::Ref<JourneyStructure> FromJson(const core::Json& root, std::string_view file);
    std::vector<std::vector<JourneyLevelPrefab>> chapters;
};

class Chapter {
public:
    const std::vector<core::Ref<JourneyLevelProgress>>& Levels() const { return levels_; }
    JourneyLevelProgress* GetLevelByID(std::string_view id) const;

private:
    friend class Journay;
    std::vector<core::Ref<JourneyLevelProgress>> levels_;
};

class Journay : public ProgressComponent {
public:
    static constexpr const char* CHAPTERS_KEY = "chapters";

    explicit Journay(GameProgress& progress);

    const std::vector<Chapter>& Chapters() const { return chapters_; }
    Nimbra::Common::IObservableValueProvider<int>& MedalsCount() const { return medals_.Get(); }
    int TotalStarts() const { return starts_.Value(); }
    int TotalLoses() const { return loses_.Value(); }
    int TotalWins() const { return wins_.Value(); }

    void Parse(const core::Json& map) override;
    void InitNew() override;
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    void PushRequest(NotificationRequest& request) override;
    std::string ClassName() const override { return "Tarvok::Progress::Journay"; }

    // Raised by every difficulty of this journey.
    Nimbra::Events::Multicast<DifficultyProgress&> OnAnyMissionStarted;
    Nimbra::Events::Multicast<DifficultyProgress&, Result> OnAnyMissionEnded;

    // Called by the difficulties: count the battle, tell the listeners, mark dirty.
    void MissionStarted(DifficultyProgress& difficulty);
    void MissionEnded(DifficultyProgress& difficulty, Result result);

private:
    // Every level judges its opening and then follows what it waits for.
    void PrepireLevels();
    // Sums the medals and battles, then counts each medal not yet won when it is.
    void BindMedalsData();

    std::vector<Chapter> chapters_;
    OwnedValue<int> medals_{"Journay.MedalCount", 0};
    OwnedValue<int> starts_{"Journay.TotalStarts", 0};
    OwnedValue<int> loses_{"Journay.TotalLoses", 0};
    OwnedValue<int> wins_{"Journay.TotalWins", 0};
    bool medalsBound_ = false;
};

} // namespace Tarvok::Progress
