/*
 * Stores the start pose before StartAction and advances ActivationTime before UpdateAction, so
 * subclasses see current values in both.
 */
#include "presentation/battleview/scripts/Linter.h"

#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void Linter::Start() {
    _transform = &Owner();
    StartPosition = _transform->LocalPosition();
    StartRotation = _transform->LocalRotation();
    StartAction();
}

void Linter::Update() {
    ActivationTime += Time().deltaSeconds;
    UpdateAction();
}

} // namespace Tarvok::Battle::FrontEnd
