/*
 * Connects the names used in templates with the component types they create, together with the way
 * each type's settings are read. Types with a field table go through RegisterFields, types that
 * need no settings are registered by name alone, and the rest supply a small reader function.
 * Curves are the main reason for such a reader, as they are stored as lists of points and rebuilt
 * by ReadCurve. RegisterSceneComponents has to run before any content that uses these names is
 * loaded.
 */
#include "presentation/battleview/effects/SceneComponents.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "presentation/battleview/camera/CameraParallax.h"
#include "presentation/battleview/camera/CameraParallaxFlat.h"
#include "presentation/battleview/camera/CameraShifter.h"
#include "presentation/battleview/data/DataViews.h"
#include "presentation/battleview/effects/AnimationEventTools.h"
#include "presentation/battleview/effects/Laser_Effect_Controller.h"
#include "presentation/battleview/effects/MeshCombinerInstance.h"
#include "presentation/battleview/effects/MeshToParticleEffect.h"
#include "presentation/battleview/effects/RiverController.h"
#include "presentation/battleview/effects/SeaWavesEffect.h"
#include "presentation/battleview/effects/levelLoadTest.h"
#include "presentation/battleview/map/ScaleAndEnableByY.h"
#include "presentation/battleview/map/ScrollingController.h"
#include "presentation/battleview/map/StartClouds.h"
#include "presentation/battleview/map/SurfacePlaneCloner.h"
#include "presentation/battleview/map/VisibilityTriggers.h"
#include "presentation/battleview/procedural/GroundShadow.h"
#include "presentation/battleview/procedural/IgnoreBounds.h"
#include "presentation/battleview/procedural/RotorController.h"
#include "presentation/battleview/procedural/SpiderLeg.h"
#include "presentation/battleview/procedural/TextureOffsetter.h"
#include "presentation/battleview/procedural/TrailsController.h"
#include "presentation/battleview/render/SceneVisualConfig.h"
#include "presentation/battleview/scripts/BehaviuorDestroyOwner.h"
#include "presentation/battleview/scripts/HitHighlighter.h"
#include "presentation/battleview/scripts/InertialRatorion.h"
#include "presentation/battleview/scripts/PickupDesc.h"
#include "presentation/battleview/scripts/ScaledShockWave.h"
#include "presentation/battleview/scripts/SimpleMoveForward.h"
#include "presentation/battleview/server/ServerControlledEmissonMaterial.h"
#include "presentation/battleview/server/ServerControlledPlayAnimation.h"
#include "presentation/battleview/server/ServerControlledPlayParticles.h"
#include "presentation/battleview/server/ServerControlledPlaySound.h"
#include "presentation/battleview/server/ServerControlledScaleObject.h"
#include "presentation/battleview/server/ServerControlledToggleObject.h"
#include "presentation/battleview/voxel/VoxelText.h"
#include "presentation/scopes/CustomSizeRenderBufferSource.h"
#include "presentation/scopes/RenderTextureCleaner.h"
#include "presentation/scopes/ScreenRelativeRenderBufferSource.h"

namespace Tarvok::Battle::FrontEnd {
namespace {

using engine::ComponentRegistry;
using engine::FieldReader;

// Rebuilds a curve from a list of 2D points, where x is the key's position and y its value. The
// points (0, 0) and (1, 2) become two keys, rising from 0 to 2.
void ReadCurve(FieldReader& f, std::string_view key, core::AnimationCurve& curve) {
    std::vector<core::Vec2> keys;
    // If the read fails, the curve the component already has is left as it was, so a default set
    // in its class survives.
    if (!f.Read(key, keys)) return;
    // Starts from an empty curve so that default keys do not mix with the ones read. A list that
    // reads successfully but holds no points therefore leaves a curve without keys.
    curve = core::AnimationCurve();
    for (const core::Vec2& k : keys)
        curve.AddKey(k.x, k.y);
}

} // namespace

// The strings are what content refers to, so they are part of the data format. They repeat the
// class names letter for letter, odd spellings included; renaming a class must leave its string
// alone unless the content changes too.
void RegisterSceneComponents() {
    // The data views have their own registration function, called from here so that one call
    // covers both groups.
    RegisterDataViews();
    ComponentRegistry::RegisterFields<CameraParallax>("CameraParallax");
    ComponentRegistry::RegisterFields<CameraParallaxFlat>("CameraParallaxFlat");
    // The reader function receives the component and a reader over its stored settings. The keys
    // match the member names exactly, with or without the leading underscore, and a member not
    // read here keeps its default.
    ComponentRegistry::Register<CameraShifter>("CameraShifter", [](CameraShifter& c, FieldReader& f) {
        ReadCurve(f, "ShiftingPower", c.ShiftingPower);
        f.Read("PlaneTransform", c.PlaneTransform);
    });
    // RegisterFields relies on the type's kFields table, so a new setting for such a component is
    // added to the table in its header and needs no change here.
    ComponentRegistry::RegisterFields<SeaWavesEffect>("SeaWavesEffect");
    ComponentRegistry::RegisterFields<RiverController>("RiverController");
    ComponentRegistry::RegisterFields<RiverWaterEffect>("RiverWaterEffect");
    ComponentRegistry::RegisterFields<MeshToParticleEffect>("MeshToParticleEffect");
    // Registered without a reader because there is nothing to configure: the state name is a
    // constant and the animator is looked up at start.
    ComponentRegistry::Register<Laser_Effect_Controller>("Laser_Effect_Controller");
    // The _animator member is not read from content; Awake fills it from the same object.
    ComponentRegistry::Register<AnimatorExtension>("AnimatorExtension");
    // Keeps no state of its own; the clip path arrives with each animation event.
    ComponentRegistry::Register<SoundExtension>("SoundExtension");
    // Does nothing in play, yet its name still has to be known for templates that carry it.
    ComponentRegistry::RegisterFields<MeshCombinerInstance>("MeshCombinerInstance");
    ComponentRegistry::Register<levelLoadTest>("levelLoadTest");
    ComponentRegistry::RegisterFields<SceneVisualConfig>("SceneVisualConfig");
    ComponentRegistry::RegisterFields<CustomSizeRenderBufferSource>("CustomSizeRenderBufferSource");
    ComponentRegistry::RegisterFields<ScreenRelativeRenderBufferSource>("ScreenRelativeRenderBufferSource");
    ComponentRegistry::Register<RenderTextureCleaner>("RenderTextureCleaner");
    ComponentRegistry::RegisterFields<BehaviuorDestroyOwner>("BehaviuorDestroyOwner");
    ComponentRegistry::Register<HitHighlighter>("HitHighlighter", [](HitHighlighter& c, FieldReader& f) {
        f.Read("TargetRenderer", c.TargetRenderer);
    });
    ComponentRegistry::Register<InertialRatorion>(
        "InertialRatorion",
        [](InertialRatorion& c, FieldReader& f) { f.Read("_controlledTransform", c._controlledTransform); });
    ComponentRegistry::RegisterFields<PickupDesc>("PickupDesc");
    ComponentRegistry::Register<ScaledShockWave>("ScaledShockWave");
    // The curve is the only setting read, and it goes through ReadCurve because it is stored as
    // points.
    ComponentRegistry::Register<SimpleMoveForward>(
        "SimpleMoveForward",
        [](SimpleMoveForward& c, FieldReader& f) { ReadCurve(f, "ForwardCurve", c.ForwardCurve); });
    ComponentRegistry::RegisterFields<VoxelText>("VoxelText");

    // Effect views share one component type, so templates place them by name only.
    ComponentRegistry::RegisterFields<ServerControlledEmissonMaterial>("ServerControlledEmissonMaterial");
    // Being placed by name makes the string the only thing that tells these views apart, so each
    // one must be unique and paired with its own type.
    ComponentRegistry::RegisterFields<ServerControlledPlayAnimation>("ServerControlledPlayAnimation");
    ComponentRegistry::RegisterFields<ServerControlledPlayParticles>("ServerControlledPlayParticles");
    ComponentRegistry::RegisterFields<ServerControlledPlaySound>("ServerControlledPlaySound");
    ComponentRegistry::RegisterFields<ServerControlledScaleObject>("ServerControlledScaleObject");
    ComponentRegistry::RegisterFields<ServerControlledToggleObject>("ServerControlledToggleObject");

    // Only the list of targets is read, under the member's own name.
    ComponentRegistry::Register<ActivateOnBecomeVisible>(
        "ActivateOnBecomeVisible",
        [](ActivateOnBecomeVisible& c, FieldReader& f) { f.Read("_targets", c._targets); });
    ComponentRegistry::RegisterFields<ChangeMusicOnBecomeVisible>("ChangeMusicOnBecomeVisible");
    ComponentRegistry::RegisterFields<SendMetricOnBecomeVisible>("SendMetricOnBecomeVisible");
    ComponentRegistry::RegisterFields<ShowWarningOnBecomeVisible>("ShowWarningOnBecomeVisible");
    // The spelling of the string follows the class; correcting just one of them would stop
    // existing templates from matching.
    ComponentRegistry::RegisterFields<SuppressInterstatialOnBecomeVisivle>(
        "SuppressInterstatialOnBecomeVisivle");
    ComponentRegistry::Register<StartClouds>("StartClouds");
    ComponentRegistry::RegisterFields<SurfacePlaneCloner>("SurfacePlaneCloner");
    ComponentRegistry::RegisterFields<SpiderLeg>("SpiderLeg");
    ComponentRegistry::Register<RotorController>("RotorController", [](RotorController& c, FieldReader& f) {
        // Combines both ways of reading: the curve is rebuilt from its points by hand, and
        // LoadTable then handles the fields in the component's table.
        ReadCurve(f, "_rotorAngle", c._rotorAngle);
        f.LoadTable(c);
    });
    ComponentRegistry::RegisterFields<TextureOffsetter>("TextureOffsetter");
    ComponentRegistry::RegisterFields<TrailsController>("TrailsController");
    ComponentRegistry::Register<IgnoreBounds>("IgnoreBounds");
    ComponentRegistry::RegisterFields<GroundShadow>("GroundShadow");
    ComponentRegistry::Register<StartCloudTextureAnimator>(
        "StartCloudTextureAnimator",
        [](StartCloudTextureAnimator& c, FieldReader& f) { f.Read("_scrollingSpeed", c._scrollingSpeed); });
    // Two settings with different naming styles; the keys follow the members, so the capital in
    // SafeZone and the small letter in target both matter.
    ComponentRegistry::Register<ScrollingActivator>("ScrollingActivator",
                                                    [](ScrollingActivator& c, FieldReader& f) {
                                                        f.Read("SafeZone", c.SafeZone);
                                                        f.Read("target", c.target);
                                                    });
    // The speed is read along with two holder references, each under its own key.
    ComponentRegistry::Register<ScrollingController>("ScrollingController",
                                                     [](ScrollingController& c, FieldReader& f) {
                                                         f.Read("ScrollingSpeed", c.ScrollingSpeed);
                                                         f.Read("CameraHolder", c.CameraHolder);
                                                         f.Read("PlaneHolder", c.PlaneHolder);
                                                     });
    ComponentRegistry::Register<ScaleAndEnableByY>("ScaleAndEnableByY",
                                                   [](ScaleAndEnableByY& c, FieldReader& f) {
                                                       // If the content gives no curve, ReadCurve leaves
                                                       // the default in place and the target is still read.
                                                       ReadCurve(f, "_scaleCurve", c._scaleCurve);
                                                       f.Read("target", c.target);
                                                   });
}

} // namespace Tarvok::Battle::FrontEnd
