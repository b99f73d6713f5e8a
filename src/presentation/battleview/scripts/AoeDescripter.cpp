/*
 * Caches the owner for subclasses, which must not use _transform before Start.
 */
#include "presentation/battleview/scripts/AoeDescripter.h"

#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void AoeDescripter::Start() { _transform = &Owner(); }

} // namespace Tarvok::Battle::FrontEnd
