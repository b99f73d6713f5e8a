#pragma once
// The part of a render scope that takes a thumbnail: a camera that renders into a
// texture on demand and the place the model is put. Rendering frames the model's
// bounds from above and to the side, draws once, and puts the model away again.
#include "engine/scene/Component.h"
#include "engine/scene/rendering/Camera.h"

namespace Tarvok::Common {

class ItemThumb;

class SimpleScopeDescripter : public engine::ComponentOf<SimpleScopeDescripter> {
public:
    // The layer only thumbnail cameras see.
    static constexpr int kThumbLayer = 14;

    core::Weak<engine::Camera> _camera;
    core::Weak<engine::SceneObject> _modelHolder;

    engine::Camera* Camera() const { return _camera.Get(); }
    engine::SceneObject* ModelHolder() const { return _modelHolder.Get(); }

    void Render(ItemThumb& thumb);
};

} // namespace Tarvok::Common
