/*
 * Looks up the storage's stack once, at construction, where a missing one throws, so Material()
 * can dereference its pointer unchecked; step prices come from a curve parsed on first use.
 */
#include "domain/progress/equipment/RequaredResources.h"

#include "core/math/CurveText.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"

#include <stdexcept>

namespace Tarvok::Progress {

RequaredResources::RequaredResources(ResourceID resource, const Storage& storage)
    : _material(storage.GetResource(resource)) {
    if (!_material) throw std::runtime_error("Unknown material " + ResourceName(resource));
}

int RequaredResources::UpgradeCount(int level) {
    static const core::AnimationCurve s_LevelCurve = core::ParseCurveText(
        "0:1.01:0.04769583:0.04769583;10:2.01:0.25275:0.25275;30:10.1:0.4428391:0.4428391;"
        "50.12626:17.83883:0.3361212:0.3361212;70:23.55707:0.2189068:0.2189068;"
        "120.4315:30.08546:0.03106472:0.03106472");
    // The cast drops the fraction: level 10 evaluates to 2.01 and costs 2 units, level 30 to 10.1
    // and costs 10.
    return static_cast<int>(s_LevelCurve.Evaluate(static_cast<float>(level)));
}

} // namespace Tarvok::Progress
