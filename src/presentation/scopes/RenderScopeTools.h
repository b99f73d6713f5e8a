#pragma once
// Helpers for render scopes: moving an object tree to the layer of the camera
// that is to see it.
namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class RenderScopeTools {
public:
    // The object and every descendant, depth first in child order.
    static void SetLayerRecursively(engine::SceneObject& go, int layerNumber);
};

} // namespace Tarvok::Battle::FrontEnd
