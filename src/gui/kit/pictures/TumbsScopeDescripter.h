#pragma once
// Marks a thumbnail scope: the camera that draws it and the holder that receives the
// model shown, so whoever instantiates the scope knows where the model goes.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::Common {

class TumbsScopeDescripter : public engine::ComponentOf<TumbsScopeDescripter> {
public:
    core::Weak<engine::SceneObject> _camera;
    core::Weak<engine::SceneObject> modelHolder;

    static constexpr auto kFields =
        core::Fields(core::Field("_camera", &TumbsScopeDescripter::_camera),
                     core::Field("modelHolder", &TumbsScopeDescripter::modelHolder));
};

} // namespace Tarvok::Common
