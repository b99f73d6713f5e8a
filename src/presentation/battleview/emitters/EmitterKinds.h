#pragma once
// The emitter kinds: most fire from their one muzzle offset; a linear array fires
// from a grid of barrels and a spray from an arc. A trigger emitter shows and hides
// the trigger it controls on each simple action.
#include "presentation/battleview/emitters/ShotEmitterView.h"

namespace Tarvok::Battle::FrontEnd {

class SingleDirectionShotEmitter : public ViewOf<SingleDirectionShotEmitter, ShotEmitterView> {
public:
    static constexpr int kComponentType = 160;
};

class PlayerGathlingShotEmitterView
    : public ViewOf<PlayerGathlingShotEmitterView, SingleDirectionShotEmitter> {
public:
    static constexpr int kComponentType = 164;
};

// An emitter of several barrels, each shot naming the barrel it left.
class MultyBarrelShotEmitterView : public ShotEmitterView {
protected:
    MultyBarrelShotEmitterView() = default;
    MultyBarrelShotEmitterView(const MultyBarrelShotEmitterView&) = default;
};

class LinearArrayShotEmitterView : public ViewOf<LinearArrayShotEmitterView, MultyBarrelShotEmitterView> {
public:
    static constexpr int kComponentType = 162;
    core::Vec3 GetBarrelPosition(uint8_t emitterBarrel) const override;

    int _width = 1;
    int _height = 1;
    float _stepX = 1.0f;
    float _stepY = 1.0f;
    static constexpr auto kFields =
        core::Extend(ShotEmitterView::kFields, core::Field("_width", &LinearArrayShotEmitterView::_width),
                     core::Field("_height", &LinearArrayShotEmitterView::_height),
                     core::Field("_stepX", &LinearArrayShotEmitterView::_stepX),
                     core::Field("_stepY", &LinearArrayShotEmitterView::_stepY));
};

class SprayShotEmitter : public ViewOf<SprayShotEmitter, MultyBarrelShotEmitterView> {
public:
    static constexpr int kComponentType = 161;
    core::Vec3 GetBarrelPosition(uint8_t emitterBarrel) const override;
    float Ark() const { return _ark; }
    int ShotNumber() const { return _shotNumber; }

    float _ark = 0.0f;
    int _shotNumber = 1;
    float _radius = 1.0f;
    static constexpr auto kFields =
        core::Extend(ShotEmitterView::kFields, core::Field("_ark", &SprayShotEmitter::_ark),
                     core::Field("_shotNumber", &SprayShotEmitter::_shotNumber),
                     core::Field("_radius", &SprayShotEmitter::_radius));
};

class ShotGunShotEmitterView : public ViewOf<ShotGunShotEmitterView, ShotEmitterView> {
public:
    static constexpr int kComponentType = 166;
    void SimpleAction() override { PlayEffect(); }
    virtual void PlayEffect() {}
};

class TriggerShotEmitterView : public ViewOf<TriggerShotEmitterView, ShotEmitterView> {
public:
    static constexpr int kComponentType = 163;
    void SimpleAction() override { PlayEffect(); }
    void PlayEffect();
    bool Toggled() const { return _toggle; }

    // The trigger's object (its view lives with the trigger family).
    core::Weak<engine::SceneObject> _controlledTrigger;
    static constexpr auto kFields =
        core::Extend(ShotEmitterView::kFields,
                     core::Field("_controlledTrigger", &TriggerShotEmitterView::_controlledTrigger));

private:
    bool _toggle = false;
};

} // namespace Tarvok::Battle::FrontEnd
