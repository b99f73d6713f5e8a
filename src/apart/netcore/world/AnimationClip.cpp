/*
 * Parses baked clips from JSON into key frames, looks the frames up, and switches an object
 * between clips. LoadFromFile builds the whole list through the two Deserialize functions and
 * publishes it last, so an exception on a missing key leaves the clip's previous frames in place.
 * Lookups by index fall back on one shared zero frame instead of failing. AnimationState keeps a
 * step and progress of its own, apart from the clip's CurrentTime, and SetNewClip resets both.
 */
#include "apart/netcore/world/AnimationClip.h"

#include "apart/netcore/core/DataLoader.h"
#include "core/Log.h"
#include "framework/json/DictionaryExtension.h"

#include <limits>
#include <stdexcept>

namespace Tarvok::Core::Battle {

using Nimbra::DataProcess::DictionaryExtension;

namespace {
// Namespace scope keeps it alive for the references that KeyFrame and GetCurrentClipFrame hand
// out.
const AnimationKeyFrame kZeroFrame{};

// Turns an absent key into an exception, so a malformed file stops the load rather than yielding a
// zero position.
core::Json Required(const core::Json& map, std::string_view key) {
    const core::Json* value = map.Find(key);
    if (!value) throw std::invalid_argument("missing key \"" + std::string(key) + "\"");
    return *value;
}
} // namespace

ColliderAnimation ColliderAnimation::Deserialize(const core::Json& map) {
    ColliderAnimation out;
    out.ColliderID = DictionaryExtension::GetInt(map, "ColliderID");
    out.CenterPosition = DataLoader::ConvertJSON2Vector2(Required(map, "Position"));
    out.CircleRadius = DictionaryExtension::GetFloat(map, "CircleRadius");
    auto vertices = std::make_shared<std::vector<core::Vec2>>();
    for (const core::Json& v : map.Get("Vertices").Items())
        vertices->push_back(DataLoader::ConvertJSON2Vector2(v));
    // Counted before the move below, which leaves the local pointer null.
    out.VerticesCount = static_cast<int>(vertices->size());
    out.Vertices = std::move(vertices);
    return out;
}

AnimationKeyFrame AnimationKeyFrame::Deserialize(const core::Json& map) {
    if (!map.IsObject()) throw std::invalid_argument("key frame is not an object");
    AnimationKeyFrame out;
    out.Position = DataLoader::ConvertJSON2Vector3(Required(map, "Position"));
    out.Rotation = DictionaryExtension::GetFloat(map, "Rotation");
    for (const core::Json& child : map.Get("Childs").Items()) {
        const core::Vec2 at = DataLoader::ConvertJSON2Vector2(Required(child, "Position"));
        // Child positions have two coordinates in the file, so z is 0. ChildID stays 0 too: a
        // child is identified by its place in the list.
        out.Childs.push_back(
            {0, core::Vec3(at.x, at.y, 0), DictionaryExtension::GetFloat(child, "Rotation")});
    }
    out.ChildCount = static_cast<int>(out.Childs.size());
    const core::Json colliders = map.Get("Colliders");
    for (const core::Json& collider : colliders.Items())
        out.Colliders.push_back(ColliderAnimation::Deserialize(collider));
    out.CollidersCount = static_cast<int>(out.Colliders.size());
    // A wrong count is only logged; the number of records parsed is what the frame keeps.
    if (DictionaryExtension::GetInt(map, "CollidersCount") != out.CollidersCount)
        core::Log::Error("Number of colliders doesn't equals the fact");
    return out;
}

ColliderAnimation AnimationKeyFrame::GetColliderFromClip(int idx) const {
    for (const ColliderAnimation& c : Colliders)
        if (c.ColliderID == idx) return c;
    // The zero record has null Vertices: ChangeColliderProjection would clear the center and
    // radius with it but keep the old shape.
    return {};
}

bool TarvokAnimationClip::LoadFromFile(const std::string& fileName) {
    const core::Json data = DataLoader::LoadJSONData(fileName);
    if (data.IsNull()) return false;
    const core::Json frames = Required(data, "Keyframes");
    auto keys = std::make_shared<std::vector<AnimationKeyFrame>>();
    for (const core::Json& frame : frames.Items())
        keys->push_back(AnimationKeyFrame::Deserialize(frame));
    if (DictionaryExtension::GetInt(data, "KeyframesCount") != static_cast<int>(keys->size()))
        core::Log::Error("Number of keyframes doesn't equals the fact");
    SceneClipName = DictionaryExtension::GetString(data, "AnimationFile");
    FrameRate = DictionaryExtension::GetFloat(data, "FrameRate");
    // 30 frames at 15 per second last 2 seconds. A rate of 0 would divide by zero, so the length
    // becomes infinite.
    length_ = FrameRate == 0 ? std::numeric_limits<float>::infinity()
                             : static_cast<float>(keys->size()) / FrameRate;
    keys_ = std::move(keys);
    return true;
}

const AnimationKeyFrame& TarvokAnimationClip::KeyFrame(int index) const {
    // An empty clip has a MaxFrameIndex of -1, which SetNewClip can store as a step; the range
    // check turns that into the zero frame.
    if (!keys_ || index < 0 || index >= KeysCount()) return kZeroFrame;
    return (*keys_)[static_cast<size_t>(index)];
}

const AnimationKeyFrame& TarvokAnimationClip::ActiveKeyFrame() const { return KeyFrame(CurrentFrame()); }

// Both lookups use find, so an unknown name throws std::out_of_range and adds no empty entry, as
// operator[] would.
const Nimbra::Common::HermiteSpline& TarvokAnimationClip::GetObjCurve(const std::string& objName,
                                                                      const std::string& property) {
    auto object = _curves.find(objName);
    if (object == _curves.end()) throw std::out_of_range("Unknown object " + objName);
    _objName = objName;
    auto curve = object->second.find(property);
    if (curve == object->second.end())
        throw std::out_of_range("Unknown property " + property + " for object " + objName);
    return curve->second;
}

void AnimationState::SetNewClip(std::shared_ptr<TarvokAnimationClip> value) {
    if (!value) return;
    // Clips are compared by scene name, not by pointer: a second clip object with the same name is
    // dropped and the current one turns round instead.
    if (!clip || value->SceneClipName != clip->SceneClipName) {
        clip = std::move(value);
        RevertPlaying = false;
        AnimationStep = 0;
        AnimationProgress = 0;
        return;
    }
    RevertPlaying = !RevertPlaying;
    // With 30 frames, asking for the playing clip again starts it backwards from step 29 at full
    // length; asking once more starts it forwards from step 0.
    AnimationStep = RevertPlaying ? clip->MaxFrameIndex() : 0;
    AnimationProgress = RevertPlaying ? clip->Length() : 0;
}

const AnimationKeyFrame& AnimationState::GetCurrentClipFrame() const {
    return clip ? clip->KeyFrame(AnimationStep) : kZeroFrame;
}

} // namespace Tarvok::Core::Battle
