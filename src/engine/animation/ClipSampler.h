#pragma once
// Applies a clip at one moment to an object tree, and fires the clip's events
// that lie in a stretch of time.
namespace engine {

class AnimationClip;
class SceneObject;

class ClipSampler {
public:
    static void Apply(const AnimationClip& clip, float timeSeconds, SceneObject& root);
    // Events with from < time <= to; with from < 0 an event at 0 fires too.
    static void FireEvents(const AnimationClip& clip, float fromSeconds, float toSeconds, SceneObject& root);
};

} // namespace engine
