#pragma once
// An object's baked animation: key frames at a fixed rate, each with an offset, a
// turn, child poses and new collider shapes, and the name of the scene clip that the
// client plays with it. Loaded key frames are shared between the clips made from one
// file; each clip keeps its own playing time.
#include "core/Math.h"
#include "core/json/Json.h"
#include "framework/math/Hermite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tarvok::Core::Battle {

struct ChildAnimation {
    int ChildID = 0;
    core::Vec3 Position{0};
    float Rotation = 0;
};

struct ColliderAnimation {
    int ColliderID = 0;
    core::Vec2 CenterPosition{0};
    float CircleRadius = 0;
    int VerticesCount = 0;
    std::shared_ptr<const std::vector<core::Vec2>> Vertices;

    static ColliderAnimation Deserialize(const core::Json& map);
};

struct AnimationKeyFrame {
    core::Vec3 Position{0};
    float Rotation = 0;
    int ChildCount = 0;
    std::vector<ChildAnimation> Childs;
    int CollidersCount = 0;
    std::vector<ColliderAnimation> Colliders;

    static AnimationKeyFrame Deserialize(const core::Json& map);
    // The first record for that collider, or an all-zero one.
    ColliderAnimation GetColliderFromClip(int idx) const;
};

class TarvokAnimationClip {
public:
    // False for an empty or unreadable file, which changes nothing; a missing file throws.
    bool LoadFromFile(const std::string& fileName);

    int CurrentFrame() const { return static_cast<int>(CurrentTime * FrameRate); }
    // The key frame at the current frame, or an all-zero one past the end.
    const AnimationKeyFrame& ActiveKeyFrame() const;
    int KeysCount() const { return keys_ ? static_cast<int>(keys_->size()) : 0; }
    int MaxFrameIndex() const { return KeysCount() - 1; }
    float Length() const { return length_; }
    void Length(float value) { length_ = value; }
    const AnimationKeyFrame& KeyFrame(int index) const;
    const Nimbra::Common::HermiteSpline& GetObjCurve(const std::string& objName, const std::string& property);

    std::string SceneClipName;
    float FrameRate = 0;
    float CurrentTime = 0;

private:
    std::map<std::string, std::map<std::string, Nimbra::Common::HermiteSpline>> _curves;
    std::string _objName;
    std::shared_ptr<const std::vector<AnimationKeyFrame>> keys_;
    float length_ = 0;
};

// Which clip of an object's list plays, forwards or backwards.
struct AnimationState {
    bool RevertPlaying = false;
    std::shared_ptr<TarvokAnimationClip> clip;
    int AnimationStep = 0;
    float AnimationProgress = 0;

    void SetNewClip(std::shared_ptr<TarvokAnimationClip> value);
    const std::shared_ptr<TarvokAnimationClip>& GetCurrentClip() const { return clip; }
    std::string ActiveSceneClipName() const { return clip ? clip->SceneClipName : std::string(); }
    const AnimationKeyFrame& GetCurrentClipFrame() const;
};

} // namespace Tarvok::Core::Battle
