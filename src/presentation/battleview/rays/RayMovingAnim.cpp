/*
 * Picks a random offset and speed once in Awake, then lowers the offset on each Update and writes
 * it to the line's material.
 */
#include "presentation/battleview/rays/RayMovingAnim.h"

#include "core/math/Random.h"
#include "engine/particles/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void RayMovingAnim::Awake() {
    if (engine::LineRenderer* line = Owner().GetComponent<engine::LineRenderer>())
        _rayMaterial = line->OwnMaterial();
    core::Random& random = core::SharedRandom();
    _xOffSet = random.Range(_minStart, _maxStart);
    _movingSpeed = random.Range(_minSpeed, _maxSpeed);
}

void RayMovingAnim::Update() {
    _xOffSet -= _movingSpeed * Time().deltaSeconds;
    // Wraps below zero: 0.01 less a step of 0.03 is -0.02, which becomes 0.98.
    if (_xOffSet < 0.0f) _xOffSet += 1.0f;
    if (_rayMaterial) _rayMaterial->SetFloat("_OffSetX", _xOffSet);
}

} // namespace Tarvok::Battle::FrontEnd
