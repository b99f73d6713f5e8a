#pragma once
// A link from a property modification to a component of an entity: (instance id, PUID).
#include <cstdint>

namespace Tarvok::Battle::Core {

struct Link {
    int32_t InstanceID = 0;
    int32_t ObjectID = 0;
};

} // namespace Tarvok::Battle::Core
