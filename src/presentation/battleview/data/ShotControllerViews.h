/*
 * Describes when emitters fire, as data that other code plays out. ShotController holds what the
 * kinds share, and its subclasses add their timing, extending its table as they go. Emitters are
 * Weak links, so the components they point to live elsewhere.
 */
#pragma once
// Fire controllers: when the emitters they list fire, together or in turn.
#include "presentation/battleview/entities/ComponentView.h"

#include "core/fields/EnumTable.h"

#include <vector>

namespace Tarvok::Battle::FrontEnd {

enum class VolleyType { SameTime = 0, InTurn = 1 };

// The unnamed argument just selects the overload by its type. The table is built on the first call
// and then shared, so the returned reference stays valid; a new VolleyType needs an entry here to
// have a name.
inline const core::EnumTable<VolleyType>& EnumNames(VolleyType) {
    static const core::EnumTable<VolleyType> table{
        "volley type", {{VolleyType::SameTime, "SameTime"}, {VolleyType::InTurn, "InTurn"}}};
    return table;
}

class ShotController : public ComponentView {
public:
    float _startDelay = 0.0f;
    core::Vec3 position{0.0f};
    std::vector<core::Weak<ComponentView>> emitters;
    VolleyType _volleyType = VolleyType::SameTime;
    static constexpr auto kFields =
        core::Extend(ComponentView::kFields, core::Field("_startDelay", &ShotController::_startDelay),
                     core::Field("position", &ShotController::position),
                     core::Field("emitters", &ShotController::emitters),
                     core::Field("_volleyType", &ShotController::_volleyType));
};

class IntervalShotController : public ViewOf<IntervalShotController, ShotController> {
public:
    static constexpr int kComponentType = 180;
    float _interval = 0.0f;
    static constexpr auto kFields =
        core::Extend(ShotController::kFields, core::Field("_interval", &IntervalShotController::_interval));
};

// Builds on the interval kind, so it keeps _interval next to its two queue values, and a cast to
// IntervalShotController accepts it.
class ContinuesShotController : public ViewOf<ContinuesShotController, IntervalShotController> {
public:
    static constexpr int kComponentType = 181;
    float _queueInterval = 0.0f;
    float _queueLength = 0.0f;
    static constexpr auto kFields =
        core::Extend(IntervalShotController::kFields,
                     core::Field("_queueInterval", &ContinuesShotController::_queueInterval),
                     core::Field("_queueLength", &ContinuesShotController::_queueLength));
};

// Derives from ShotController, not from the interval kind: it has no _interval, and its two
// intervals are fields of their own.
class BurstShotControllerView : public ViewOf<BurstShotControllerView, ShotController> {
public:
    static constexpr int kComponentType = 182;
    float _burstInterval = 0.0f;
    int _burstLength = 0;
    float _shotInterval = 0.0f;
    static constexpr auto kFields = core::Extend(
        ShotController::kFields, core::Field("_burstInterval", &BurstShotControllerView::_burstInterval),
        core::Field("_burstLength", &BurstShotControllerView::_burstLength),
        core::Field("_shotInterval", &BurstShotControllerView::_shotInterval));
};

} // namespace Tarvok::Battle::FrontEnd
