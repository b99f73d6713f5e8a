#pragma once
// One level icon of the journey map, a component in the map scope's scene: it names
// its level, shows whether the level is open, one medal row per unlocked difficulty,
// and plays its opening once when a level it saw locked becomes open.
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "framework/observables/IObservableValueProvider.h"

#include <string>
#include <vector>

namespace engine {
class StateAnimator;
}
#include "domain/progress/journey/JourneyLevelProgress.h"

namespace Tarvok::Emvironments::Base {

class MapIconBodyDescripter;
class MapIconDifficultyHolder;

class MapIconDescripter : public engine::ComponentOf<MapIconDescripter> {
public:
    std::string _levelID;
    std::vector<core::Weak<MapIconDifficultyHolder>> _difficulties;
    std::string _closedIdleState = "closed";
    std::string _openedIdleState = "opened";
    std::string _openingState = "opening";
    static constexpr auto kFields =
        core::Fields(core::Field("_levelID", &MapIconDescripter::_levelID),
                     core::Field("_difficulties", &MapIconDescripter::_difficulties),
                     core::Field("_closedIdleState", &MapIconDescripter::_closedIdleState),
                     core::Field("_openedIdleState", &MapIconDescripter::_openedIdleState),
                     core::Field("_openingState", &MapIconDescripter::_openingState));

    MapIconDescripter() = default;
    MapIconDescripter(const MapIconDescripter& other);
    ~MapIconDescripter() override;

    const std::string& LevelID() const { return _levelID; }
    Progress::JourneyLevelProgress* Level() const { return level_.Get(); }

    // Throws when the icon has no body among its children.
    void Init();
    void BindLevel(Progress::JourneyLevelProgress& level);

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    void BindDifficuly(Progress::JourneyLevelProgress& level);
    void PrcessOpened(bool opened);
    void Play(const std::string& state);

    engine::StateAnimator* _animator = nullptr;
    MapIconBodyDescripter* _bodyDesctipter = nullptr;
    bool _inited = false;
    bool _wasLocked = false;
    core::Weak<Progress::JourneyLevelProgress> level_;
    Nimbra::Common::ObservableBinding<bool> openedBinding_;
    std::vector<Nimbra::Common::ObservableBinding<bool>> visibilityBindings_;
};

} // namespace Tarvok::Emvironments::Base
