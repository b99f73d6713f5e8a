/*
 * Declares a scaling effect whose mode decides how a trigger maps to movement. The settings name
 * the object, the two edge scales and the duration. The private members track one run at a time,
 * with a plain pointer to the target that is not owned.
 */
#pragma once
// Scales an object when triggered: out on one trigger and back on the next, or
// out and back within one trigger.
#include "presentation/battleview/server/ServerControlledEffect.h"

#include "core/Math.h"
#include "core/fields/EnumTable.h"

#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

// ScaleStopRevert covers one leg per trigger in the full _scaleTimer. PingPongScale fits both legs
// into that time, so each takes half.
enum class EScaleMode { ScaleStopRevert = 0, PingPongScale = 1 };

// The unnamed argument only selects the overload by type. The table is built on the first call and
// then shared.
inline const core::EnumTable<EScaleMode>& EnumNames(EScaleMode) {
    static const core::EnumTable<EScaleMode> table{
        "scale mode",
        {{EScaleMode::ScaleStopRevert, "ScaleStopRevert"}, {EScaleMode::PingPongScale, "PingPongScale"}}};
    return table;
}

class ServerControlledScaleObject : public ViewOf<ServerControlledScaleObject, ServerControlledEffect> {
public:
    // When this is empty at start, the owner itself is scaled.
    core::Weak<engine::SceneObject> _affectedTransform;
    // The first entry is the resting scale and the second the far one. With the defaults both are
    // 1, so a run changes nothing visible.
    std::vector<core::Vec3> _edgeScaleValues{core::Vec3(1.0f), core::Vec3(1.0f)};
    float _scaleTimer = 1.0f;
    EScaleMode _mode = EScaleMode::ScaleStopRevert;

    static constexpr auto kFields =
        core::Extend(ComponentView::kFields,
                     core::Field("_affectedTransform", &ServerControlledScaleObject::_affectedTransform),
                     core::Field("_edgeScaleValues", &ServerControlledScaleObject::_edgeScaleValues),
                     core::Field("_scaleTimer", &ServerControlledScaleObject::_scaleTimer),
                     core::Field("_mode", &ServerControlledScaleObject::_mode));

    ServerControlledScaleObject() = default;
    ServerControlledScaleObject(const ServerControlledScaleObject& other);

    void CustomStartActon() override;
    void CustomUpdateActon() override;
    void PlayEffect() override;
    void StopEffect() override;
    void Reverse();

    bool Active() const { return _active; }

private:
    // Null until CustomStartActon has run, and the other overrides return early while it is.
    engine::SceneObject* _target = nullptr;
    float _timer = 0.0f;
    core::Vec3 _nextTrgScale{1.0f};
    core::Vec3 _prevTrgScale{1.0f};
    bool _revert = false;
    bool _active = false;
};

} // namespace Tarvok::Battle::FrontEnd
