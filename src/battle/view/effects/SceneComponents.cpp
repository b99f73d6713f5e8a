/*
 * Fills the engine's component registry with the battle scene's view components, each under a
 * string name, so that scene data can create them and set their fields. A type is entered in one
 * of three ways: RegisterFields without a reader of its own, Register with a lambda that reads
 * chosen fields by key, or Register with the name alone. Curves go through ReadCurve, which turns
 * a list of pairs into curve keys. RegisterBattleViews calls the one public function here as its
 * last step, after its own views are declared.
 */
#include "battle/view/effects/SceneComponents.h"

#include "battle/view/camera/CameraParallax.h"
#include "battle/view/camera/CameraParallaxFlat.h"
#include "battle/view/camera/CameraShifter.h"
#include "battle/view/data/DataViews.h"
#include "battle/view/effects/AnimationEventTools.h"
#include "battle/view/effects/Laser_Effect_Controller.h"
#include "battle/view/effects/MeshCombinerInstance.h"
#include "battle/view/effects/MeshToParticleEffect.h"
#include "battle/view/effects/RiverController.h"
#include "battle/view/effects/SeaWavesEffect.h"
#include "battle/view/effects/levelLoadTest.h"
#include "battle/view/map/ScaleAndEnableByY.h"
#include "battle/view/map/ScrollingController.h"
#include "battle/view/map/StartClouds.h"
#include "battle/view/map/SurfacePlaneCloner.h"
#include "battle/view/map/VisibilityTriggers.h"
#include "battle/view/procedural/GroundShadow.h"
#include "battle/view/procedural/IgnoreBounds.h"
#include "battle/view/procedural/RotorController.h"
#include "battle/view/procedural/SpiderLeg.h"
#include "battle/view/procedural/TextureOffsetter.h"
#include "battle/view/procedural/TrailsController.h"
#include "battle/view/render/SceneVisualConfig.h"
#include "battle/view/scopes/CustomSizeRenderBufferSource.h"
#include "battle/view/scopes/RenderTextureCleaner.h"
#include "battle/view/scopes/ScreenRelativeRenderBufferSource.h"
#include "battle/view/scripts/BehaviuorDestroyOwner.h"
#include "battle/view/scripts/HitHighlighter.h"
#include "battle/view/scripts/InertialRatorion.h"
#include "battle/view/scripts/PickupDesc.h"
#include "battle/view/scripts/ScaledShockWave.h"
#include "battle/view/scripts/SimpleMoveForward.h"
#include "battle/view/server/ServerControlledEmissonMaterial.h"
#include "battle/view/server/ServerControlledPlayAnimation.h"
#include "battle/view/server/ServerControlledPlayParticles.h"
#include "battle/view/server/ServerControlledPlaySound.h"
#include "battle/view/server/ServerControlledScaleObject.h"
#include "battle/view/server/ServerControlledToggleObject.h"
#include "battle/view/voxel/VoxelText.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"

namespace Tarvok::Battle::FrontEnd {
namespace {

using engine::ComponentRegistry;
using engine::FieldReader;

// Reads a curve stored as a list of pairs, x being the position on the curve and y the value
// there: the pairs (0, 1) and (2, 5) give a key of 1 at 0 and a key of 5 at 2. When Read returns
// false the function leaves at once, so the curve the component was constructed with stays in
// force.
void ReadCurve(FieldReader& f, std::string_view key, core::AnimationCurve& curve) {
    std::vector<core::Vec2> keys;
    if (!f.Read(key, keys)) return;
    // Starting from an empty curve makes the stored keys replace the default ones; without this
    // line both sets would be mixed. A list that reads successfully but holds no pairs therefore
    // leaves a curve with no keys.
    curve = core::AnimationCurve();
    for (const core::Vec2& k : keys)
        curve.AddKey(k.x, k.y);
}

} // namespace

void RegisterSceneComponents() {
    RegisterDataViews();
    // The string is the registered name and is independent of the C++ type name. Renaming a class
    // does not change it, and changing the string cuts off any data that still uses the old one,
    // so odd spellings have to be kept on both sides.
    ComponentRegistry::RegisterFields<CameraParallax>("CameraParallax");
    ComponentRegistry::RegisterFields<CameraParallaxFlat>("CameraParallaxFlat");
    // The curve needs ReadCurve because its stored form, a list of pairs, differs from the
    // member's type, while the transform can be read straight into its member. The lambda captures
    // nothing and works only on the component and reader it is handed.
    ComponentRegistry::Register<CameraShifter>("CameraShifter", [](CameraShifter& c, FieldReader& f) {
        ReadCurve(f, "ShiftingPower", c.ShiftingPower);
        f.Read("PlaneTransform", c.PlaneTransform);
    });
    ComponentRegistry::RegisterFields<SeaWavesEffect>("SeaWavesEffect");
    ComponentRegistry::RegisterFields<RiverController>("RiverController");
    ComponentRegistry::RegisterFields<RiverWaterEffect>("RiverWaterEffect");
    ComponentRegistry::RegisterFields<MeshToParticleEffect>("MeshToParticleEffect");
    // Registered by name alone: no field is read for this type here, so a new field that data
    // should set also needs a reader or a switch to RegisterFields.
    ComponentRegistry::Register<Laser_Effect_Controller>("Laser_Effect_Controller");
    ComponentRegistry::Register<AnimatorExtension>("AnimatorExtension");
    ComponentRegistry::Register<SoundExtension>("SoundExtension");
    ComponentRegistry::RegisterFields<MeshCombinerInstance>("MeshCombinerInstance");
    ComponentRegistry::Register<levelLoadTest>("levelLoadTest");
    ComponentRegistry::RegisterFields<SceneVisualConfig>("SceneVisualConfig");
    ComponentRegistry::RegisterFields<CustomSizeRenderBufferSource>("CustomSizeRenderBufferSource");
    ComponentRegistry::RegisterFields<ScreenRelativeRenderBufferSource>("ScreenRelativeRenderBufferSource");
    ComponentRegistry::Register<RenderTextureCleaner>("RenderTextureCleaner");
    ComponentRegistry::RegisterFields<BehaviuorDestroyOwner>("BehaviuorDestroyOwner");
    // The result of Read is not checked in these lambdas, so a field that could not be read raises
    // no error at this point, and the component has to cope with the value it already had.
    ComponentRegistry::Register<HitHighlighter>("HitHighlighter", [](HitHighlighter& c, FieldReader& f) {
        f.Read("TargetRenderer", c.TargetRenderer);
    });
    ComponentRegistry::Register<InertialRatorion>(
        "InertialRatorion",
        [](InertialRatorion& c, FieldReader& f) { f.Read("_controlledTransform", c._controlledTransform); });
    ComponentRegistry::RegisterFields<PickupDesc>("PickupDesc");
    ComponentRegistry::Register<ScaledShockWave>("ScaledShockWave");
    // Only the curve is read from data. If it is absent, ReadCurve returns early and the motion
    // keeps the component's own curve.
    ComponentRegistry::Register<SimpleMoveForward>(
        "SimpleMoveForward",
        [](SimpleMoveForward& c, FieldReader& f) { ReadCurve(f, "ForwardCurve", c.ForwardCurve); });
    ComponentRegistry::RegisterFields<VoxelText>("VoxelText");

    // Effect views share one component type, so templates place them by name only.
    ComponentRegistry::RegisterFields<ServerControlledEmissonMaterial>("ServerControlledEmissonMaterial");
    ComponentRegistry::RegisterFields<ServerControlledPlayAnimation>("ServerControlledPlayAnimation");
    ComponentRegistry::RegisterFields<ServerControlledPlayParticles>("ServerControlledPlayParticles");
    ComponentRegistry::RegisterFields<ServerControlledPlaySound>("ServerControlledPlaySound");
    ComponentRegistry::RegisterFields<ServerControlledScaleObject>("ServerControlledScaleObject");
    ComponentRegistry::RegisterFields<ServerControlledToggleObject>("ServerControlledToggleObject");

    // The targets may be scene objects or components. BecameVisible throws for a live target of
    // another kind, so a wrong entry shows up when the trigger fires.
    ComponentRegistry::Register<ActivateOnBecomeVisible>(
        "ActivateOnBecomeVisible",
        [](ActivateOnBecomeVisible& c, FieldReader& f) { f.Read("_targets", c._targets); });
    ComponentRegistry::RegisterFields<ChangeMusicOnBecomeVisible>("ChangeMusicOnBecomeVisible");
    ComponentRegistry::RegisterFields<SendMetricOnBecomeVisible>("SendMetricOnBecomeVisible");
    ComponentRegistry::RegisterFields<ShowWarningOnBecomeVisible>("ShowWarningOnBecomeVisible");
    ComponentRegistry::RegisterFields<SuppressInterstatialOnBecomeVisivle>(
        "SuppressInterstatialOnBecomeVisivle");
    ComponentRegistry::Register<StartClouds>("StartClouds");
    ComponentRegistry::RegisterFields<SurfacePlaneCloner>("SurfacePlaneCloner");
    ComponentRegistry::RegisterFields<SpiderLeg>("SpiderLeg");
    // This type needs both ways of reading: the curve goes through ReadCurve, and LoadTable
    // handles the component's field table. Dropping either call would leave part of the component
    // at its defaults.
    ComponentRegistry::Register<RotorController>("RotorController", [](RotorController& c, FieldReader& f) {
        ReadCurve(f, "_rotorAngle", c._rotorAngle);
        f.LoadTable(c);
    });
    ComponentRegistry::RegisterFields<TextureOffsetter>("TextureOffsetter");
    ComponentRegistry::RegisterFields<TrailsController>("TrailsController");
    ComponentRegistry::Register<IgnoreBounds>("IgnoreBounds");
    ComponentRegistry::RegisterFields<GroundShadow>("GroundShadow");
    // The key here is "_scrollingSpeed", while ScrollingController below uses "ScrollingSpeed".
    // The two differ in underscore and case and cannot be swapped.
    ComponentRegistry::Register<StartCloudTextureAnimator>(
        "StartCloudTextureAnimator",
        [](StartCloudTextureAnimator& c, FieldReader& f) { f.Read("_scrollingSpeed", c._scrollingSpeed); });
    ComponentRegistry::Register<ScrollingActivator>("ScrollingActivator",
                                                    [](ScrollingActivator& c, FieldReader& f) {
                                                        // A field added to this component has to be read
                                                        // here by hand, since the lambda does not call
                                                        // LoadTable.
                                                        f.Read("SafeZone", c.SafeZone);
                                                        f.Read("target", c.target);
                                                    });
    ComponentRegistry::Register<ScrollingController>("ScrollingController",
                                                     [](ScrollingController& c, FieldReader& f) {
                                                         f.Read("ScrollingSpeed", c.ScrollingSpeed);
                                                         f.Read("CameraHolder", c.CameraHolder);
                                                         f.Read("PlaneHolder", c.PlaneHolder);
                                                     });
    // The key "target" also appears in ScrollingActivator, but each lambda writes to its own
    // component's member, so the two do not affect each other.
    ComponentRegistry::Register<ScaleAndEnableByY>("ScaleAndEnableByY",
                                                   [](ScaleAndEnableByY& c, FieldReader& f) {
                                                       ReadCurve(f, "_scaleCurve", c._scaleCurve);
                                                       f.Read("target", c.target);
                                                   });
}

} // namespace Tarvok::Battle::FrontEnd
