#pragma once
// The visible side of a part the simulation can damage: it flashes the hit parts
// orange, plays the hit sound and hit effects, follows health and invulnerability
// events, and on destruction runs the destroy effects, shows the wreck and removes
// its own object (so a wreck must lie outside it).
#include "core/Math.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "presentation/battleview/entities/ComponentView.h"
#include "presentation/battleview/pools/PoolInterfaces.h"

#include <optional>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

class HitEffect;

class DestroyableView : public ComponentView, public IRequareCashedPrefab {
public:
    static constexpr int kHealthChangedEvent = Core::ComponentEvents::kHealthChanged;
    static constexpr int kInvulnerableEvent = Core::ComponentEvents::kInvulnerable;
    static constexpr int kVulnerableEvent = Core::ComponentEvents::kVulnerable;
    static constexpr float kHealthPayloadScale = Core::kHealthEventScale;
    // The flash fades over half a second.
    static constexpr float kFlashFadePerSecond = 2.0f;
    static constexpr const char* kEmissionProperty = "_EmissionConstant";
    static constexpr const char* kEmissionKeyword = "EMISSION_CONST_ON";

    std::vector<CachRequest> Prefabs() const override { return {{_hitEffect, 1}}; }
    virtual void TurnOnInvunarability() {}
    virtual void TurnOffInvunarability() {}
    virtual void HealthChanged(float health) { (void)health; }
    // A hit leaving health (0..1), by the shot model at hitBy when the shot has a view.
    virtual void Hited(float health, engine::SceneObject* hitBy);

    void CustomStartActon() override;
    void SimpleAction() override;
    void CustomUpdateActon() override;
    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;

    bool Flashing() const { return _isHighlighted; }
    float FlashProgress() const { return _highlightProgress; }
    const std::vector<core::Ref<engine::Material>>& HighlightMaterials() const { return _highlightMaterials; }

    core::Weak<engine::SceneObject> wrackGO;
    bool _syncWrackGO = false;
    // Absent: every mesh renderer below flashes; empty: none does.
    std::optional<std::vector<core::Weak<engine::MeshRenderer>>> _highlighters;
    core::Ref<engine::AudioClip> _hitSound;
    core::Ref<engine::Template> _hitEffect;
    float _valume = 1.0f;
    float _removeDelay = 0.0f;

    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("wrackGO", &DestroyableView::wrackGO),
                     core::Field("_syncWrackGO", &DestroyableView::_syncWrackGO),
                     core::Field("_highlighters", &DestroyableView::_highlighters),
                     core::Field("_hitSound", &DestroyableView::_hitSound),
                     core::Field("_hitEffect", &DestroyableView::_hitEffect),
                     core::Field("_valume", &DestroyableView::_valume),
                     core::Field("_removeDelay", &DestroyableView::_removeDelay));

protected:
    DestroyableView() = default;
    DestroyableView(const DestroyableView& other);

private:
    void StopFlash();
    void SetFlashColor();

    // The emission colour's property id, looked up once for every view.
    static int s_emissionProperyID;
    std::vector<core::Ref<engine::Material>> _highlightMaterials;
    float _highlightProgress = 0.0f;
    bool _isHighlighted = false;
    bool _hitEffectsGathered = false;
    std::vector<core::Weak<HitEffect>> _hitEffects;
};

} // namespace Tarvok::Battle::FrontEnd
