#pragma once
// Marks a thumbnail scope: the camera that draws it and the holder that receives the
// model shown, so whoever instantiates the scope knows where the model goes. It can
// take a thumbnail itself: frame the model's bounds from above and to the side, draw
// once into the thumbnail's picture, and put the model away again.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"

namespace Tarvok::Common {

class ItemThumb;

class TumbsScopeDescripter : public engine::ComponentOf<TumbsScopeDescripter> {
public:
    // The layer only thumbnail cameras see.
    static constexpr int kThumbLayer = 14;

    core::Weak<engine::Camera> _camera;
    core::Weak<engine::SceneObject> _modelHolder;

    static constexpr auto kFields =
        core::Fields(core::Field("_camera", &TumbsScopeDescripter::_camera),
                     core::Field("_modelHolder", &TumbsScopeDescripter::_modelHolder));

    engine::Camera* Camera() const { return _camera.Get(); }
    engine::SceneObject* ModelHolder() const { return _modelHolder.Get(); }

    void Render(ItemThumb& thumb);
};

} // namespace Tarvok::Common
