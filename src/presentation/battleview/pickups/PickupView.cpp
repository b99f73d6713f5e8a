/*
 * Creates the right view for an added pickup and carries it through its life on screen. After
 * Create, InitModel must run to give it a model; Synchronize then applies positions and phases,
 * UpdateAction scales the model by the time since the last phase change, and RemoveAction destroys
 * it. The model is held weakly, so each use goes through Model and copes with null.
 */
#include "presentation/battleview/pickups/PickupView.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/level/IBattleViewHost.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/pickups/FrontPickupManager.h"
#include "presentation/battleview/pickups/PickupKinds.h"
#include "presentation/battleview/scripts/PickupDesc.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd {

PickupView::PickupView(uint16_t id, Core::PickupType type, Core::PickupTier tier, FrontPickupManager& manager)
    : Pickup(type, tier)
    , _manager(&manager) {
    SetID(id);
}

std::unique_ptr<PickupView> PickupView::Create(const Core::PickupAdded& record, FrontPickupManager& manager) {
    switch (record.Type) {
    case Core::PickupType::Coin:
        return std::make_unique<CoinView>(record.PickupID, record.Param, manager);
    case Core::PickupType::Booster:
        return std::make_unique<BoosterView>(record.PickupID, record.Param, manager);
    case Core::PickupType::Reward: {
        // Both ClassifyReward and the later icon binding dereference the reward, so a record
        // without one gets no view.
        if (!record.reward) return nullptr;
        switch (manager.Level().Host().ClassifyReward(*record.reward)) {
        case RewardPickupKind::Resources:
            return std::make_unique<ResourceRewardPickupView>(record.PickupID, record.reward, manager);
        case RewardPickupKind::Crate:
            return std::make_unique<CrateRewardPickupView>(record.PickupID, record.reward, manager);
        default:
            return nullptr;
        }
    }
    default:
        return nullptr;
    }
}

engine::SceneObject* PickupView::Model() const {
    engine::SceneObject* model = _modelGO.Get();
    return model && model->IsAlive() ? model : nullptr;
}

// Kept apart from the constructor because CreateObject is virtual, and a call from the base
// constructor would not reach the subclass.
void PickupView::InitModel() {
    core::Ref<engine::SceneObject> model = CreateObject();
    _modelGO = model.Get();
    if (model) _pickupDesc = model->GetComponentInChildren<PickupDesc>(true);
}

void PickupView::Synchronize(const Core::PickupUpdated& update) {
    Position = update.Position;
    // The first update sets the phase even if it equals the initial value. Later updates with the
    // same phase pass by, so the scaling clock is not restarted and the collect sound is not
    // queued again.
    if (!_hasPhase || update.Phase != Phase) {
        SetPhase(update.Phase);
        _hasPhase = true;
        _phaseChangeTime = _manager->Level().Time().CurrentTime;
    }
    if (engine::SceneObject* model = Model())
        model->SetLocalPosition({Position.x, LevelFrontEnd::kPlaneHeight, Position.y});
}

// The collect sound is queued even when the model has gone; only the call to PickupDesc depends on
// it.
void PickupView::SetPhase(Core::PickupPhase phase) {
    Pickup::SetPhase(phase);
    if (phase != Core::PickupPhase::Consuming) return;
    if (PickupDesc* desc = _pickupDesc.Get(); desc && Model()) desc->Consumed();
    if (core::Ref<engine::AudioClip> clip = ConsumeSound())
        _manager->PlayLater(std::move(clip), kConsumeSoundDelaySeconds, kConsumeVolume, PitchSpread());
}

void PickupView::UpdateAction() {
    engine::SceneObject* model = Model();
    if (!_hasPhase || !model) return;
    // Time is capped at the full length of the phase. A quarter of the way in, an appearing model
    // has scale 0.25 and a consumed one 0.75; in other phases the scale is left as it is.
    const float t = _manager->Level().Time().CurrentTime - _phaseChangeTime;
    if (Phase == Core::PickupPhase::Appearing)
        model->SetLocalScale(core::Vec3(std::min(t / APPEARING_TIME, 1.0f)));
    else if (Phase == Core::PickupPhase::Consuming)
        model->SetLocalScale(core::Vec3(1.0f - std::min(t / DESAPPEARING_TIME, 1.0f)));
}

void PickupView::RemoveAction() {
    if (engine::SceneObject* model = Model()) engine::Destroy(*model);
    // Released even if there was no model left to destroy, and cleared afterwards so that a second
    // call cannot release it twice.
    if (_releaseBinding) {
        _releaseBinding();
        _releaseBinding = nullptr;
    }
}

} // namespace Tarvok::Battle::FrontEnd
