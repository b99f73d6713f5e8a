/*
 * Declares the views that receive beam records and drive line drawing. RayWeaponEmitterView is the
 * common base of the emitters that work through renderer objects and offer their templates by
 * overrides, while the pulse laser switches and stretches a line in an existing scene object. In
 * each, CustomStartActon prepares what is drawn, ProcessEvent picks the record and SyncRay applies
 * it.
 */
#pragma once
// The jet's beam weapons: the ray cannon's fan of straight rays, the flexible
// laser's bending line and its wave variants, and the single pulse laser.
#include "presentation/battleview/rays/RayRenderer.h"
#include "presentation/battleview/rays/RayWeaponEmitterView.h"

#include <memory>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

// Holds one renderer for each ray. CustomUpdateActon grows the set to the wanted count, and the
// set is not cut back when fewer rays are active.
class RayCannonEmitter : public ViewOf<RayCannonEmitter, RayWeaponEmitterView> {
public:
    static constexpr int kComponentType = 165;

    core::Vec3 _startOffset{0.0f};
    // Each beam record overwrites this with its number of active rays, so the configured value
    // only holds until the first one.
    int _rayCount = 1;
    float _rayAngularSpeed = 30.0f;
    float _baseConeRadius = 20.0f;
    float _raySideIntencivity = 0.1f;
    float _rayTTL = -1.0f;
    // When this is empty at the start, no renderers are made and the cannon draws nothing.
    core::Ref<engine::Template> _rayObject;
    core::Ref<engine::Template> _glowRayObject;
    core::Ref<engine::Template> _hitEffect;

    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("_startOffset", &RayCannonEmitter::_startOffset),
                     core::Field("_rayCount", &RayCannonEmitter::_rayCount),
                     core::Field("_rayAngularSpeed", &RayCannonEmitter::_rayAngularSpeed),
                     core::Field("_baseConeRadius", &RayCannonEmitter::_baseConeRadius),
                     core::Field("_raySideIntencivity", &RayCannonEmitter::_raySideIntencivity),
                     core::Field("_rayTTL", &RayCannonEmitter::_rayTTL),
                     core::Field("_rayObject", &RayCannonEmitter::_rayObject),
                     core::Field("_glowRayObject", &RayCannonEmitter::_glowRayObject),
                     core::Field("_hitEffect", &RayCannonEmitter::_hitEffect));

    RayCannonEmitter() = default;
    RayCannonEmitter(const RayCannonEmitter& other);

    engine::Template* RayObj() const override { return _rayObject.Get(); }
    engine::Template* GlowRayObj() const override { return _glowRayObject.Get(); }
    engine::Template* HitEffectObj() const override { return _hitEffect.Get(); }
    void ChangeRaysByBoosterEffect(const RayEffectLevel& level) override;
    float ConeRadius() const { return StraightRayRenderer::kConeRadius; }

    void CustomStartActon() override;
    void CustomUpdateActon() override;
    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;
    void SyncRay(const RayCannonData& data);

    // Empty until CustomStartActon has run; the emitter keeps ownership.
    const std::vector<std::unique_ptr<StraightRayRenderer>>& Renderers() const { return rayRenderers; }

private:
    std::vector<std::unique_ptr<StraightRayRenderer>> rayRenderers;
};

// Draws one bending line through a reused buffer of positions. Subclasses share the buffer and may
// put in another renderer.
class FlexLaserEmitter : public ViewOf<FlexLaserEmitter, RayWeaponEmitterView> {
public:
    static constexpr int kComponentType = 450;
    // One position for the start and up to 29 for the ends of segments; longer records are cut to
    // fit.
    static constexpr int kBufferPositions = 30;

    core::Vec3 _startOffset{0.0f};
    core::Ref<engine::Template> _rayObject;
    core::Ref<engine::Template> _glowRayObject;
    core::Ref<engine::Template> _hitEffect;

    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("_startOffset", &FlexLaserEmitter::_startOffset),
                     core::Field("_rayObject", &FlexLaserEmitter::_rayObject),
                     core::Field("_glowRayObject", &FlexLaserEmitter::_glowRayObject),
                     core::Field("_hitEffect", &FlexLaserEmitter::_hitEffect));

    FlexLaserEmitter() = default;
    FlexLaserEmitter(const FlexLaserEmitter& other);

    engine::Template* RayObj() const override { return _rayObject.Get(); }
    engine::Template* GlowRayObj() const override { return _glowRayObject.Get(); }
    engine::Template* HitEffectObj() const override { return _hitEffect.Get(); }
    void ChangeRaysByBoosterEffect(const RayEffectLevel& level) override;

    void CustomStartActon() override;
    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;
    void SyncRay(const FlexLaserData& data);

    // Null before the start, and still owned by the emitter.
    RayRenderer* Renderer() const { return _rayRenderer.get(); }

protected:
    core::Vec3 StartPoint() const;

    // Held by its base type so that a subclass can replace it; each SyncRay casts it back to the
    // kind it needs and draws nothing if the cast fails.
    std::unique_ptr<RayRenderer> _rayRenderer;
    // Empty until the start, which SyncRay takes as the sign that it cannot draw yet. Entries past
    // the current segment count keep older points.
    std::vector<core::Vec3> _posBuffer;
};

// Adds two configured values and leaves the start, the events and the drawing to the flexible
// laser. It needs no copy constructor of its own, since both fields copy by themselves.
class FlexibleLaserWaveEmitter : public ViewOf<FlexibleLaserWaveEmitter, FlexLaserEmitter> {
public:
    static constexpr int kComponentType = 169;
    float _waveWidth = 5.0f;
    int _waveCount = 10;
    static constexpr auto kFields = core::Extend(
        FlexLaserEmitter::kFields, core::Field("_waveWidth", &FlexibleLaserWaveEmitter::_waveWidth),
        core::Field("_waveCount", &FlexibleLaserWaveEmitter::_waveCount));
};

// Expects a different record from the flexible laser and draws it with a pulse renderer, reusing
// the inherited buffer and start point.
class PulseLaserWaveEmitter : public ViewOf<PulseLaserWaveEmitter, FlexibleLaserWaveEmitter> {
public:
    static constexpr int kComponentType = 168;
    // A hit counter of this many adds full white to the line's end.
    static constexpr float kFullFlareHits = 25.0f;

    float _rayTTL = 2.0f;
    float _damMult = 0.0f;
    static constexpr auto kFields = core::Extend(FlexibleLaserWaveEmitter::kFields,
                                                 core::Field("_rayTTL", &PulseLaserWaveEmitter::_rayTTL),
                                                 core::Field("_damMult", &PulseLaserWaveEmitter::_damMult));

    void CustomStartActon() override;
    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;
    // Hides the inherited overload for the flexible laser's record, so a call through this class
    // takes only the wave record.
    void SyncRay(const PulseLaserWaveData& data);
};

// Has no renderer objects or templates: it shows or hides a scene object and moves the two ends of
// the line found in it.
class PulseLaserEmitter : public ViewOf<PulseLaserEmitter, EquipmentWeaponView> {
public:
    static constexpr int kComponentType = 167;
    // Declared again here because this class does not derive from RayWeaponEmitterView, where the
    // other emitters get theirs.
    static constexpr int kBeamEvent = Core::ComponentEvents::kBeam;

    core::Vec3 _startOffset{0.0f};
    float _rayTTL = 2.0f;
    float _rayWidth = 0.1f;
    float _damMult = 0.0f;
    // A weak reference, as the emitter does not own the object; each use checks that it still
    // exists.
    core::Weak<engine::SceneObject> _rayObject;

    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("_startOffset", &PulseLaserEmitter::_startOffset),
                     core::Field("_rayTTL", &PulseLaserEmitter::_rayTTL),
                     core::Field("_rayWidth", &PulseLaserEmitter::_rayWidth),
                     core::Field("_damMult", &PulseLaserEmitter::_damMult),
                     core::Field("_rayObject", &PulseLaserEmitter::_rayObject));

    PulseLaserEmitter() = default;
    PulseLaserEmitter(const PulseLaserEmitter& other);

    void CustomStartActon() override;
    // A simple action only flips the ray's visibility; its end point and colour come from beam
    // events.
    void SimpleAction() override { PlayEffect(); }
    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;
    virtual void PlayEffect();
    void SyncRay(const PulseLaserData& data);

    engine::LineRenderer* Line() const;

private:
    // Looked up under _rayObject at the start. If none is found, beam events still show and hide
    // the object.
    core::Weak<engine::LineRenderer> _shotRenderer;
    // Starts false so that the first PlayEffect shows the ray.
    bool _toggle = false;
};

} // namespace Tarvok::Battle::FrontEnd
