#pragma once
// The seven achievements of the pilot, in a fixed order, with the flag that some
// active stage waits to be taken and the player rank they feed. Saved inside the
// pilot section as {"achievements":[{"id", "stage":{"idx","prg","st"}}]}.
#include "core/Lifeline.h"
#include "domain/progress/career/AchivementData.h"
#include "domain/progress/career/PlayerRank.h"

#include <memory>

namespace Tarvok::Progress {

class GameProgress;

class AchivementsCollection {
public:
    AchivementsCollection(GameProgress& progress, const AchievementCollectionConfig& configuration);
    ~AchivementsCollection();

    Nimbra::Common::IObservableValueProvider<bool>& AnyComplited() const { return anyComplited_.Get(); }
    const std::vector<core::Ref<AchivementData>>& Achivements() const { return _achivements; }
    AchivementData* Find(std::string_view id) const;
    IPlayerRank& Rank() const { return *_rank; }
    IRangInfoProvider& RankProvider() const { return *_rank; }

    void InitNew();
    void PlayerReady();
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const;
    // Throws on a saved stage index outside its achievement.
    void Parse(const core::Json& json);

private:
    void Build(GameProgress& progress, const AchievementCollectionConfig& configuration);
    void UpdateAnyComplited();

    OwnedValue<bool> anyComplited_{"AchievmentsAnyComplited", false};
    std::vector<core::Ref<AchivementData>> _achivements;
    std::unique_ptr<PlayerRank> _rank;
    bool ready_ = false;
    // Ends the achievements' calls back here, should one outlive the collection.
    core::LifeAnchor anchor_;
};

} // namespace Tarvok::Progress
