/*
 * Assigns one layer to a whole object tree by recursion, setting a parent before its children;
 * leaves end it.
 */
#include "presentation/scopes/RenderScopeTools.h"

#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::FrontEnd {

void RenderScopeTools::SetLayerRecursively(engine::SceneObject& go, int layerNumber) {
    go.SetLayer(layerNumber);
    for (int i = 0; i < go.ChildCount(); ++i)
        SetLayerRecursively(go.Child(i), layerNumber);
}

} // namespace Tarvok::Battle::FrontEnd
