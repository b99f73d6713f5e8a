#pragma once
// A drone's retaliation burst: a pooled sphere grows at the drone to twice the burst's
// radius over the effect's lifetime, then goes. A report made while the ability was
// still cooling down shows nothing.
#include "core/Math.h"
#include "core/fields/Field.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/effects/GrowingSphere.h"
#include "presentation/battleview/entities/ComponentView.h"

namespace engine {
class SceneObject;
}

namespace Tarvok::Battle::FrontEnd {

class DroneAbilityView : public ComponentView {
protected:
    DroneAbilityView() = default;
    DroneAbilityView(const DroneAbilityView&) = default;
};

class DroneAbilityRetallView : public ViewOf<DroneAbilityRetallView, DroneAbilityView> {
public:
    static constexpr int kComponentType = 600;
    static constexpr int kTriggeredEvent = Core::ComponentEvents::kAbilityTriggered;
    // The radius of a burst that names none.
    static constexpr float kFullRadius = 1000.0f;

    core::Ref<engine::Template> _spawnPrefab;
    float _effectTTL = 0.5f;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_spawnPrefab", &DroneAbilityRetallView::_spawnPrefab),
        core::Field("_effectTTL", &DroneAbilityRetallView::_effectTTL));

    void SimpleAction() override { Show(kFullRadius); }
    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;
    void CustomUpdateActon() override;
    void Show(float radius);

    engine::SceneObject* Sphere() const;
    bool Active() const { return _sphere.Active(); }
    const core::Vec3& FinalSize() const { return _sphere.FinalSize(); }

private:
    GrowingSphere _sphere;
};

} // namespace Tarvok::Battle::FrontEnd
