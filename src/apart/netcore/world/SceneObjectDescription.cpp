/*
 * Turns a tree of placed objects into nested placement records. SerializeObjectDescription writes
 * an object's own values, then descends through Described into ChildObjects, not into the Children
 * of the transform. The caller's lastObjID is passed by reference all the way down, so numbers run
 * depth first.
 */
#include "apart/netcore/world/SceneObjectDescription.h"

#include "framework/json/JSON_Extension.h"

#include <fmt/format.h>

namespace Tarvok::Core::Baking {

namespace {
std::string VectorText(core::Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

core::Json Described(const SceneTransform& child, int& lastObjID, std::string& key) {
    SceneObjectDescription& description = *child.Description;
    // The number is taken before the descent, so a parent precedes its descendants: from 0, the
    // first described child gets 1 and its own first child 2.
    description.ExportID = static_cast<uint16_t>(++lastObjID);
    key = std::to_string(description.ExportID);
    return description.SerializeObjectDescription(child, lastObjID);
}
} // namespace

core::Json SceneObjectDescription::SerializeObjectDescription(const SceneTransform& self, int& lastObjID) {
    core::Json record = core::Json::NewObject();
    record.Set("PrefabID", Config.PrefabID);
    record.Set("Position", VectorText(self.LocalPosition));
    record.Set("Angle", self.RotationY);
    record.Set("ShotID", ShotsID);
    record.Set("TargetCategoryID", TargetCategoryID);
    record.Set("TimeToReload", TimeToReload);
    record.Set("StartShotPosition",
               VectorText(ShootingPosition ? ShootingPosition->LocalPosition : core::Vec3(0)));
    record.Set("HitPoints", HitPoints);
    record.Set("Traectory", AnimCurve2HermitSpline());
    record.Set("TraectoryScale", Traectory.scale);
    record.Set("ScenePrefabID", Config.ScenePrefabID);
    core::Json childs = core::Json::NewObject();
    for (const auto& child : ChildObjects) {
        std::string key;
        if (child->Description) {
            // Kept apart from Set because Described fills in key, which must be ready before it is
            // used.
            core::Json value = Described(*child, lastObjID, key);
            childs.Set(key, value);
            continue;
        }
        // A bare transform takes a number from the same counter, so after "Transform_3" the next
        // object is 4.
        const std::string transformKey = "Transform_" + std::to_string(++lastObjID);
        core::Json node = core::Json::NewObject();
        node.Set("Position", VectorText(child->LocalPosition));
        core::Json inner = core::Json::NewObject();
        // A bare transform has no record of its own, so its described children are gathered here,
        // one level down.
        for (const auto& grandchild : child->Children)
            if (grandchild->Description) {
                core::Json value = Described(*grandchild, lastObjID, key);
                inner.Set(key, value);
            }
        node.Set("Childs", inner);
        childs.Set(transformKey, node);
    }
    record.Set("Childs", childs);
    return record;
}

std::string SceneObjectDescription::AnimCurve2HermitSpline() const {
    return Nimbra::DataProcess::JSON_Extension::AnimCurve2HermitSpline(Traectory.curve, Traectory.scale)
        .serializedText();
}

} // namespace Tarvok::Core::Baking
