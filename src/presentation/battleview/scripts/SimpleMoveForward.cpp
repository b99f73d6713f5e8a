/*
 * Recomputes the position from StartPosition each frame, so steps don't accumulate; if the object
 * turns, the whole offset turns with it.
 */
#include "presentation/battleview/scripts/SimpleMoveForward.h"

#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void SimpleMoveForward::UpdateAction() {
    _transform->SetLocalPosition(StartPosition +
                                 _transform->Forward() * ForwardCurve.Evaluate(ActivationTime));
}

} // namespace Tarvok::Battle::FrontEnd
