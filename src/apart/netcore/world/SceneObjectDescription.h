#pragma once
// The editor's description of a placed object, and its export as a placement record:
// the template, placement, weapon settings, hit points, trajectory and children,
// numbered by one counter across the whole export.
#include "apart/netcore/world/ObjectData.h"
#include "core/json/Json.h"

#include <memory>
#include <vector>

namespace Tarvok::Core::Baking {

class SceneObjectDescription;

// A transform placed in the editor, with the description it carries, if any.
struct SceneTransform {
    core::Vec3 LocalPosition{0};
    float RotationY = 0;
    std::shared_ptr<SceneObjectDescription> Description;
    std::vector<std::shared_ptr<SceneTransform>> Children;
};

class SceneObjectDescription {
public:
    // The record of this object placed at `self`; children take ids from lastObjID on.
    core::Json SerializeObjectDescription(const SceneTransform& self, int& lastObjID);
    // The trajectory as spline text, the values scaled back up.
    std::string AnimCurve2HermitSpline() const;

    int ShotsID = -1;
    uint16_t TargetCategoryID = 0;
    float TimeToReload = 1;
    std::shared_ptr<SceneTransform> ShootingPosition;
    int HitPoints = 100;
    ScaledCurve Traectory;
    ObjectDataSerialized Config;
    std::vector<std::shared_ptr<SceneTransform>> ChildObjects;
    uint16_t ExportID = 0;
};

} // namespace Tarvok::Core::Baking
