/*
 * Poses an object tree from a clip's tracks and raises the clip's events. Apply finds each track's
 * target by path below the root, samples its curves and writes the result through the target's
 * setters or its own material. FireEvents works separately on a span of time. Neither keeps state,
 * so the caller holds the playback time and picks the span.
 */
#include "engine/animation/ClipSampler.h"

#include "core/math/Rotation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Renderer.h"

namespace engine {
namespace {

// Components without a curve keep the fallback, which Apply fills with the target's present value.
// A position track with a curve for y alone thus moves y and leaves x and z as they are. Curves
// past the fourth are ignored.
core::Vec4 Sample(const AnimationClip::Track& track, float t, core::Vec4 fallback) {
    for (size_t i = 0; i < track.curves.size() && i < 4; ++i)
        if (!track.curves[i].Empty()) fallback[static_cast<int>(i)] = track.curves[i].Evaluate(t);
    return fallback;
}

} // namespace

void ClipSampler::Apply(const AnimationClip& clip, float t, SceneObject& root) {
    for (const AnimationClip::Track& track : clip.tracks) {
        SceneObject* target = root.Find(track.path);
        if (!target) continue;
        switch (track.property) {
        case AnimationClip::Property::Position:
            target->SetLocalPosition(core::Vec3(Sample(track, t, core::Vec4(target->LocalPosition(), 0.0f))));
            break;
        case AnimationClip::Property::Rotation:
            target->SetLocalRotation(
                core::Euler(core::Vec3(Sample(track, t, core::Vec4(target->LocalEulerAngles(), 0.0f)))));
            break;
        case AnimationClip::Property::Scale:
            target->SetLocalScale(core::Vec3(Sample(track, t, core::Vec4(target->LocalScale(), 0.0f))));
            break;
        case AnimationClip::Property::Active:
            // A sample of exactly 0.5 switches the object off.
            target->SetActive(Sample(track, t, core::Vec4(target->ActiveSelf() ? 1.0f : 0.0f)).x > 0.5f);
            break;
        case AnimationClip::Property::MaterialColor:
        case AnimationClip::Property::MaterialFloat: {
            Renderer* renderer = target->GetComponent<Renderer>();
            Material* material = renderer ? renderer->OwnMaterial() : nullptr;
            // A missing renderer or material skips this track and the rest still apply.
            if (!material) break;
            if (track.property == AnimationClip::Property::MaterialFloat) {
                material->SetFloat(
                    track.materialProperty,
                    Sample(track, t, core::Vec4(material->GetFloat(track.materialProperty))).x);
            } else {
                material->SetColor(track.materialProperty,
                                   Sample(track, t, material->GetColor(track.materialProperty)));
            }
            break;
        }
        }
    }
}

void ClipSampler::FireEvents(const AnimationClip& clip, float from, float to, SceneObject& root) {
    // A handler may destroy the object: the reference keeps it valid for the IsAlive test before
    // each later event.
    core::Ref<SceneObject> keep(&root);
    for (const AnimationClip::Event& e : clip.events) {
        const bool inside = e.timeSeconds > from && e.timeSeconds <= to;
        if (inside && root.IsAlive()) AnimationEvents::Raise(root, e.function, e.argument);
    }
}

} // namespace engine
