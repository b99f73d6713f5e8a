#pragma once
// One rendered picture of an item's 3-D model: a render texture and the inactive
// copy of the model it was made from, which the thumbnail owns for the rest of the
// run. The renderer that made it keeps it by the model template it came from.
#include "core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <cstdint>

namespace Tarvok::Common {

class ItemThumb {
public:
    static constexpr int kDepthBits = 16;

    // Copies the model, detached and inactive; renders nothing yet.
    ItemThumb(int width, int height, const engine::Template& thumbModel);
    ~ItemThumb();

    uintptr_t InstanceID;
    core::Ref<engine::RenderTexture> Image;
    core::Ref<engine::SceneObject> Model;
    engine::SceneObject& Transform() const { return *Model; }
};

} // namespace Tarvok::Common
