/*
 * Connects the pieces of a level icon to observable progress values, so that a change only
 * switches child objects on or off. The components share one helper, which ties a callback to a
 * binding owned by the component; OnDestroy releases that binding. The medal row has no binding of
 * its own and hands each task's value to the matching medal.
 */
#include "presentation/home/map/MapIconParts.h"

#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/JourneyLevelProgress.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Emvironments::Base {

namespace {

// A target that is unset or already gone is skipped, so a scene may leave these references empty.
void SetActive(const core::Weak<engine::SceneObject>& target, bool active) {
    if (engine::SceneObject* object = target.Get()) object->SetActive(active);
}

// Calls back on the component only while it is alive; the binding goes with it.
template <class T, class C, class F>
void Observe(Nimbra::Common::IObservableValueProvider<T>& source,
             Nimbra::Common::ObservableBinding<T>& binding, C* component, F onValue) {
    // Frees the earlier subscription first, so a component bound again follows only the new
    // source.
    binding.Release();
    using Changed = Nimbra::Common::ObservableValueChanged<T>;
    source.BindObserver({static_cast<const void*>(&binding),
                         [weak = core::Weak<C>(component), onValue](Changed& e) {
                             C* self = weak.Get();
                             if (self && self->IsAlive()) onValue(*self, e.Value());
                         }},
                        binding);
}

} // namespace

// binding_ is left out, so a copied body starts unbound and follows no level until its own
// BindLevel.
MapIconBodyDescripter::MapIconBodyDescripter(const MapIconBodyDescripter& other)
    : ComponentOf(other)
    , _bodyOpened(other._bodyOpened)
    , _bodyLocked(other._bodyLocked)
    , _number(other._number) {}

MapIconBodyDescripter::~MapIconBodyDescripter() = default;

void MapIconBodyDescripter::BindLevel(Progress::JourneyLevelProgress& level) {
    Observe<bool>(level.Opened.Get(), binding_, this, [](MapIconBodyDescripter& self, bool opened) {
        SetActive(self._bodyOpened, opened);
        SetActive(self._bodyLocked, !opened);
    });
}

void MapIconBodyDescripter::OnDestroy() { binding_.Release(); }

TaskStateHolder::TaskStateHolder(const TaskStateHolder& other)
    : ComponentOf(other)
    , _fullGO(other._fullGO)
    , _emptyGO(other._emptyGO) {}

TaskStateHolder::~TaskStateHolder() = default;

void TaskStateHolder::BindData(Nimbra::Common::IObservableValueProvider<bool>& completed) {
    Observe<bool>(completed, _stateBinding, this,
                  [](TaskStateHolder& self, bool v) { self.ComplitedProcess(v); });
}

// Both looks are set on every call, so the result does not depend on what was shown before.
void TaskStateHolder::ComplitedProcess(bool value) {
    SetActive(_fullGO, value);
    SetActive(_emptyGO, !value);
}

void TaskStateHolder::OnDestroy() { _stateBinding.Release(); }

void MapIconDifficultyHolder::BindData(Progress::DifficultyProgress& difficulty) {
    const size_t count =
        std::min(_taskStates.size(), static_cast<size_t>(Progress::DifficultyProgress::kTasks));
    // Task ids start at 1 while the row is indexed from 0: _taskStates[0] gets task 1. An empty
    // slot is skipped without shifting the ids of the later ones.
    for (size_t i = 0; i < count; ++i)
        if (TaskStateHolder* task = _taskStates[i].Get())
            task->BindData(difficulty.TasksComplited(static_cast<Progress::TaskID>(i + 1)));
}

MapDifficultyIconDescripter::MapDifficultyIconDescripter(const MapDifficultyIconDescripter& other)
    : ComponentOf(other)
    , _normalIcon(other._normalIcon)
    , _mdeiumIcon(other._mdeiumIcon)
    , _hardIcon(other._hardIcon) {}

MapDifficultyIconDescripter::~MapDifficultyIconDescripter() = default;

void MapDifficultyIconDescripter::BindLevel(Progress::JourneyLevelProgress& level) {
    Observe<core::Ref<Progress::DifficultyProgress>>(
        level.CurrentDifficulty.Get(), binding_, this,
        [](MapDifficultyIconDescripter& self, const core::Ref<Progress::DifficultyProgress>& current) {
            // With no current difficulty, or one outside Normal to Hard, the icons keep whatever
            // they showed last.
            if (!current) return;
            const Model::Difficulty d = current->Difficulty();
            if (d < Model::Difficulty::Normal || d > Model::Difficulty::Hard) return;
            SetActive(self._normalIcon, d == Model::Difficulty::Normal);
            SetActive(self._mdeiumIcon, d == Model::Difficulty::Medium);
            SetActive(self._hardIcon, d == Model::Difficulty::Hard);
        });
}

void MapDifficultyIconDescripter::OnDestroy() { binding_.Release(); }

} // namespace Tarvok::Emvironments::Base
