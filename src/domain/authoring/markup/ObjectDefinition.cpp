/*
 * Gives scene objects small ids by a linear search of the binding table, keyed on the object's
 * address.
 */
#include "domain/authoring/markup/ObjectDefinition.h"

#include "engine/scene/SceneObject.h"

namespace Tarvok::Battle::Authoring {

int64_t ObjectDefinition::InstanceID(const engine::SceneObject& object) {
    // Objects live at one address for the whole authoring run.
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(&object));
}

int ObjectDefinition::GetInternalObjectID(const engine::SceneObject& target) {
    if (&target == &Owner()) return 0;
    return GetInternalObjectID(InstanceID(target));
}

int ObjectDefinition::GetInternalObjectID(int64_t instanceID) {
    // Without an owner the zero case is skipped and the table alone decides.
    if (const engine::SceneObject* owner = OwnerOrNull(); owner && instanceID == InstanceID(*owner)) return 0;
    for (const ObjectPUIDBinding& binding : _puidBindings)
        if (binding.Puid == instanceID) return binding.ResultID;
    // Raised before use: from 1, the first new object gets 2 and the next 3, so the counter holds
    // the last id given.
    ++nextInternalID;
    _puidBindings.push_back({instanceID, nextInternalID});
    return nextInternalID;
}

} // namespace Tarvok::Battle::Authoring
