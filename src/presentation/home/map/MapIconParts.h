#pragma once
// The small parts of a map level icon, each a component placed in the map scope's
// scene: the open and locked bodies, one medal row per difficulty with a full or
// empty medal per task, and an optional marker of the current difficulty. The code
// only binds them to the profile and switches their child objects.
#include "core/fields/Field.h"
#include "domain/model/Difficulty.h"
#include "engine/scene/Component.h"
#include "framework/observables/IObservableValueProvider.h"

#include <vector>

namespace engine {
class SceneObject;
}
namespace Tarvok::Progress {
class DifficultyProgress;
class JourneyLevelProgress;
} // namespace Tarvok::Progress

namespace Tarvok::Emvironments::Base {

// Shows the open body while the level is open, the locked one otherwise.
class MapIconBodyDescripter : public engine::ComponentOf<MapIconBodyDescripter> {
public:
    core::Weak<engine::SceneObject> _bodyOpened, _bodyLocked, _number;
    static constexpr auto kFields =
        core::Fields(core::Field("_bodyOpened", &MapIconBodyDescripter::_bodyOpened),
                     core::Field("_bodyLocked", &MapIconBodyDescripter::_bodyLocked),
                     core::Field("_number", &MapIconBodyDescripter::_number));

    MapIconBodyDescripter() = default;
    MapIconBodyDescripter(const MapIconBodyDescripter& other);
    ~MapIconBodyDescripter() override;
    void BindLevel(Progress::JourneyLevelProgress& level);

protected:
    void OnDestroy() override;

private:
    Nimbra::Common::ObservableBinding<bool> binding_;
};

// One task medal: the earned or the empty look.
class TaskStateHolder : public engine::ComponentOf<TaskStateHolder> {
public:
    core::Weak<engine::SceneObject> _fullGO, _emptyGO;
    static constexpr auto kFields = core::Fields(core::Field("_fullGO", &TaskStateHolder::_fullGO),
                                                 core::Field("_emptyGO", &TaskStateHolder::_emptyGO));

    TaskStateHolder() = default;
    TaskStateHolder(const TaskStateHolder& other);
    ~TaskStateHolder() override;
    // A second binding releases the first.
    void BindData(Nimbra::Common::IObservableValueProvider<bool>& completed);
    void ComplitedProcess(bool value);

protected:
    void OnDestroy() override;

private:
    Nimbra::Common::ObservableBinding<bool> _stateBinding;
};

// The medal row of one difficulty.
class MapIconDifficultyHolder : public engine::ComponentOf<MapIconDifficultyHolder> {
public:
    std::vector<core::Weak<TaskStateHolder>> _taskStates;
    static constexpr auto kFields =
        core::Fields(core::Field("_taskStates", &MapIconDifficultyHolder::_taskStates));

    // Binds as many tasks as both sides have.
    void BindData(Progress::DifficultyProgress& difficulty);
};

// The icon of the difficulty the player picked for the level; nothing in the game binds it.
class MapDifficultyIconDescripter : public engine::ComponentOf<MapDifficultyIconDescripter> {
public:
    core::Weak<engine::SceneObject> _normalIcon, _mdeiumIcon, _hardIcon;
    static constexpr auto kFields =
        core::Fields(core::Field("_normalIcon", &MapDifficultyIconDescripter::_normalIcon),
                     core::Field("_mdeiumIcon", &MapDifficultyIconDescripter::_mdeiumIcon),
                     core::Field("_hardIcon", &MapDifficultyIconDescripter::_hardIcon));

    MapDifficultyIconDescripter() = default;
    MapDifficultyIconDescripter(const MapDifficultyIconDescripter& other);
    ~MapDifficultyIconDescripter() override;
    void BindLevel(Progress::JourneyLevelProgress& level);

protected:
    void OnDestroy() override;

private:
    Nimbra::Common::ObservableBinding<core::Ref<Progress::DifficultyProgress>> binding_;
};

} // namespace Tarvok::Emvironments::Base
