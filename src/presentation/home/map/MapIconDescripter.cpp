/*
 * Connects a map icon to the progress of one level: its animation, its body and its difficulty
 * rows. BindLevel is the entry point; it runs Init, observes whether the level is open, plays the
 * matching idle state and then binds the rows. Observers capture weak references and check that
 * their target is alive, and OnDestroy releases the bindings.
 */
#include "presentation/home/map/MapIconDescripter.h"

#include "domain/progress/journey/JourneyLevelProgress.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "presentation/home/map/MapIconParts.h"

#include <stdexcept>

namespace Tarvok::Emvironments::Base {

using Changed = Nimbra::Common::ObservableValueChanged<bool>;

// Copies the configured fields only. The bound level, the observers and the components found by
// Init are left out, so a copy needs its own BindLevel.
MapIconDescripter::MapIconDescripter(const MapIconDescripter& other)
    : ComponentOf(other)
    , _levelID(other._levelID)
    , _difficulties(other._difficulties)
    , _closedIdleState(other._closedIdleState)
    , _openedIdleState(other._openedIdleState)
    , _openingState(other._openingState) {}

MapIconDescripter::~MapIconDescripter() = default;

void MapIconDescripter::Init() {
    if (_inited) return;
    _animator = Owner().GetComponent<engine::StateAnimator>();
    _bodyDesctipter = Owner().GetComponentInChildren<MapIconBodyDescripter>(true);
    // The body is required but the animator is not, as Play tests for it. The flag is set last, so
    // a failed Init is tried again on the next call.
    if (!_bodyDesctipter) throw std::runtime_error("Map icon have not MapIconBodyDescripter");
    _inited = true;
}

void MapIconDescripter::BindLevel(Progress::JourneyLevelProgress& level) {
    Init();
    level_ = core::Weak<Progress::JourneyLevelProgress>(&level);
    // Lets the icon be bound again: the observer on the former level goes before a new one is
    // added.
    openedBinding_.Release();
    level.Opened.Get().BindObserver({static_cast<const void*>(this),
                                     [weak = core::Weak<MapIconDescripter>(this)](Changed& e) {
                                         MapIconDescripter* self = weak.Get();
                                         if (self && self->IsAlive()) self->PrcessOpened(e.Value());
                                     }},
                                    openedBinding_);
    Play(level.Opened.Value() ? _openedIdleState : _closedIdleState);
    _bodyDesctipter->BindLevel(level);
    BindDifficuly(level);
}

// The opening animation needs a locked value first: false, then true plays it once, and a further
// true does nothing.
void MapIconDescripter::PrcessOpened(bool opened) {
    if (!opened) {
        _wasLocked = true;
    } else if (_wasLocked) {
        _wasLocked = false;
        Play(_openingState);
    }
}

void MapIconDescripter::Play(const std::string& state) {
    if (_animator && !state.empty()) _animator->Play(state);
}

void MapIconDescripter::BindDifficuly(Progress::JourneyLevelProgress& level) {
    const auto& difficulties = level.Difficuties();
    // Rows and difficulties are paired by index up to the shorter list; empty holders are skipped.
    for (size_t i = 0; i < _difficulties.size() && i < difficulties.size(); ++i)
        if (MapIconDifficultyHolder* holder = _difficulties[i].Get()) holder->BindData(*difficulties[i]);

    // Normal shows with the level, Medium and Hard once unlocked; a fourth row keeps
    // whatever the scene gave it.
    for (auto& binding : visibilityBindings_)
        binding.Release();
    // Sized before the loop because each element's address serves as its observer's key. Adding
    // elements while binding could move them and make those keys wrong.
    visibilityBindings_.assign(3, {});
    for (size_t i = 0; i < 3 && i < _difficulties.size(); ++i) {
        MapIconDifficultyHolder* holder = _difficulties[i].Get();
        if (!holder) continue;
        Nimbra::Common::IObservableValueProvider<bool>& shown =
            i == 0 ? level.Opened.Get() : difficulties[i]->Unlocked.Get();
        shown.BindObserver({static_cast<const void*>(&visibilityBindings_[i]),
                            [weak = core::Weak<MapIconDifficultyHolder>(holder)](Changed& e) {
                                MapIconDifficultyHolder* h = weak.Get();
                                if (h && h->IsAlive()) h->Owner().SetActive(e.Value());
                            }},
                           visibilityBindings_[i]);
    }
}

void MapIconDescripter::OnDestroy() {
    openedBinding_.Release();
    for (auto& binding : visibilityBindings_)
        binding.Release();
}

} // namespace Tarvok::Emvironments::Base
