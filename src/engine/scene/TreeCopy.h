#pragma once
// Deep copies of object trees. The copy is detached (in no scene, so no hook runs),
// and every reference its components hold to an object or component of the source
// tree is pointed at the matching part of the copy.
#include "core/Ref.h"

namespace engine {

class SceneObject;

class TreeCopy {
public:
    static core::Ref<SceneObject> Copy(const SceneObject& source);
};

} // namespace engine
