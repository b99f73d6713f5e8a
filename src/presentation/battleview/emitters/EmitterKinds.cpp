/*
 * Works out where each barrel of a grid or an arc sits, and switches a trigger's object on and
 * off.
 */
#include "presentation/battleview/emitters/EmitterKinds.h"

#include "core/math/Rotation.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

core::Vec3 LinearArrayShotEmitterView::GetBarrelPosition(uint8_t emitterBarrel) const {
    // Barrels fill a row before the next begins: with width 4, barrel 6 is column 2, row 1. Width
    // 0 puts all in one row, avoiding a division by zero.
    const int b = emitterBarrel;
    const int column = _width != 0 ? b % _width : b;
    const int row = _width != 0 ? b / _width : 0;
    return _offset + core::Vec3(1, 0, 0) * _stepX * static_cast<float>(column) +
           core::Vec3(0, 1, 0) * _stepY * static_cast<float>(row);
}

core::Vec3 SprayShotEmitter::GetBarrelPosition(uint8_t emitterBarrel) const {
    // An arc of no barrels fans nothing: every barrel then sits at the start of the arc.
    const float step = _shotNumber > 0 ? _ark * 2.0f / static_cast<float>(_shotNumber) : 0.0f;
    // The arc starts at -_ark: with _ark 30 and 4 shots, barrels 0 to 3 sit at -30, -15, 0 and 15.
    const float angle = step * static_cast<float>(emitterBarrel) - _ark;
    return _offset + core::Rotate(core::AngleAxis(angle, {0, 1, 0}), core::Vec3(0, 0, 1)) * _radius;
}

void TriggerShotEmitterView::PlayEffect() {
    _toggle = !_toggle;
    if (engine::SceneObject* trigger = _controlledTrigger.Get()) trigger->SetActive(_toggle);
}

} // namespace Tarvok::Battle::FrontEnd
