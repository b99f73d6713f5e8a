/*
 * Runs the hit feedback and the destruction sequence of a damageable part. Start hides the wreck
 * and collects the materials that can glow; each hit then sets the flash to full strength, and the
 * updates fade it until it switches itself off. Health and invulnerability events go to virtual
 * hooks that derived views override. SimpleAction is the end of the part, and its last step
 * schedules the removal of the owner.
 */
#include "presentation/battleview/destroy/DestroyableView.h"

#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "presentation/battleview/effects/Effect.h"
#include "presentation/battleview/entities/EntityView.h"
#include "presentation/battleview/level/BattleSound.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/pause/PauseManager.h"
#include "presentation/battleview/pools/InstanceManager.h"

namespace Tarvok::Battle::FrontEnd {

namespace {
const core::Vec4 kFlashColor(1.0f, 0.5f, 0.0f, 1.0f);
}

// Negative means not looked up yet; the first view to start fills it in.
int DestroyableView::s_emissionProperyID = -1;

// Copies only the configured fields. Flash state, materials and gathered hit effects stay empty,
// so the copy collects its own at start and on its first hit instead of flashing the source's
// materials.
DestroyableView::DestroyableView(const DestroyableView& other)
    : ComponentView(other)
    , wrackGO(other.wrackGO)
    , _syncWrackGO(other._syncWrackGO)
    , _highlighters(other._highlighters)
    , _hitSound(other._hitSound)
    , _hitEffect(other._hitEffect)
    , _valume(other._valume)
    , _removeDelay(other._removeDelay) {}

void DestroyableView::CustomStartActon() {
    if (engine::SceneObject* wreck = wrackGO.Get()) wreck->SetActive(false);
    std::vector<engine::MeshRenderer*> renderers;
    if (_highlighters) {
        for (const auto& renderer : *_highlighters)
            if (renderer) renderers.push_back(renderer.Get());
    } else {
        renderers = Owner().GetComponentsInChildren<engine::MeshRenderer>(true);
    }
    if (s_emissionProperyID < 0) s_emissionProperyID = engine::PropertyId(kEmissionProperty);
    // Cleared first, so that starting again does not list a material twice.
    _highlightMaterials.clear();
    for (engine::MeshRenderer* renderer : renderers) {
        // The shared material is only tested. The one renamed and later recoloured is the
        // renderer's own, so a flash does not spread to other objects using the same material.
        engine::Material* shared = renderer->SharedMaterial();
        if (!shared || !shared->HasProperty(s_emissionProperyID)) continue;
        engine::Material* own = renderer->OwnMaterial(0);
        own->SetName("HL_" + own->Name());
        _highlightMaterials.emplace_back(own);
    }
}

void DestroyableView::Hited(float health, engine::SceneObject* hitBy) {
    HealthChanged(health);
    // Gathered on the first hit and kept, so an effect component added to the owner afterwards is
    // not called. The references are weak, hence the check on each one below.
    if (!_hitEffectsGathered) {
        for (HitEffect* effect : Owner().GetComponents<HitEffect>())
            _hitEffects.emplace_back(effect);
        _hitEffectsGathered = true;
    }
    // Without a shot model the effects still run and receive the origin as the hit point, whereas
    // the pooled hit effect further down is skipped.
    const core::Vec3 point = hitBy ? hitBy->Position() : core::Vec3(0.0f);
    for (const auto& effect : _hitEffects)
        if (effect) effect->ObjectHitted(*this, point);
    BattleSound::Play(_hitSound, _valume);
    if (!_highlightMaterials.empty()) {
        // A hit during a flash finds the keyword already on and only returns the progress to 1.
        if (!_isHighlighted) {
            for (const auto& material : _highlightMaterials)
                material->EnableKeyword(kEmissionKeyword);
            _isHighlighted = true;
        }
        _highlightProgress = 1.0f;
        SetFlashColor();
    }
    InstanceManager* pools = InstanceManager::Instance();
    if (_hitEffect && hitBy && pools) {
        if (engine::SceneObject* effect = pools->GetInstanceByPrefab(_hitEffect)) {
            effect->SetPosition(hitBy->Position());
            effect->SetRotation(hitBy->Rotation());
        }
    }
}

void DestroyableView::SetFlashColor() {
    for (const auto& material : _highlightMaterials)
        material->SetColor(s_emissionProperyID, kFlashColor * _highlightProgress);
}

void DestroyableView::StopFlash() {
    for (const auto& material : _highlightMaterials) {
        material->DisableKeyword(kEmissionKeyword);
        material->SetColor(s_emissionProperyID, core::Vec4(0.0f));
    }
    _isHighlighted = false;
    _highlightProgress = 0.0f;
}

void DestroyableView::CustomUpdateActon() {
    if (!_isHighlighted) return;
    SetFlashColor();
    // The colour is set before the fade step, so a fresh flash is drawn at full strength for one
    // update. With frames of 0.25 s the progress goes 1.0, 0.5, 0.0, and the second update ends
    // the flash.
    _highlightProgress -= kFlashFadePerSecond * Time().deltaSeconds;
    if (_highlightProgress <= 0.0f) StopFlash();
}

void DestroyableView::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    switch (simpleAction.EventNumber()) {
    case kHealthChangedEvent:
        // Goes to HealthChanged and not to Hited, so a health event by itself brings no flash,
        // sound or hit effect.
        HealthChanged(static_cast<float>(simpleAction.CustomInt) / kHealthPayloadScale);
        break;
    case kInvulnerableEvent:
        TurnOnInvunarability();
        break;
    case kVulnerableEvent:
        TurnOffInvunarability();
        break;
    default:
        break;
    }
}

void DestroyableView::SimpleAction() {
    // The flash ends first, so the destroy effects find the part in its normal colours; they run
    // while the wreck is still hidden.
    if (_isHighlighted) StopFlash();
    for (DestroyEffect* effect : Owner().GetComponents<DestroyEffect>())
        effect->ObjectDestroyed(*this);
    if (engine::SceneObject* wreck = wrackGO.Get()) {
        wreck->SetActive(true);
        if (_syncWrackGO) wreck->SetLocalRotation(Owner().LocalRotation());
    }
    if (EntityView* entity = EntityOwner()) {
        PauseManager& pause = entity->LevelFront().Pause();
        // Every component leaves the pause manager now, even when the removal is delayed, so it is
        // not left holding components of a destroyed object.
        for (engine::Component* component : Owner().GetComponentsInChildren<engine::Component>(true))
            pause.RemoveComponent(component);
    }
    // A negative delay counts as none.
    engine::Destroy(Owner(), _removeDelay > 0.0f ? _removeDelay : 0.0f);
}

} // namespace Tarvok::Battle::FrontEnd
