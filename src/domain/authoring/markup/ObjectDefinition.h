#pragma once
// The root marker of an authored entity template: its template id and flags, and the
// object ids the export hands to the objects under it. The definition's own object is
// 0; every other object gets the next free number from 2 on the first time it is
// asked about, and keeps it; the table only grows.
#include "domain/authoring/markup/EditorOnlyComponent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Tarvok::Battle::Authoring {

struct ObjectPUIDBinding {
    // The scene object's instance id within the authoring run.
    int64_t Puid = 0;
    int ResultID = 0;
};

class ObjectDefinition : public engine::ComponentOf<ObjectDefinition, EditorOnlyComponent> {
public:
    const std::string& Id() const { return _id; }
    int32_t Flags() const { return _flags; }
    // The template id is set by the export, not by hand.
    void SetId(const std::string&) {}

    int GetInternalObjectID(const engine::SceneObject& target);
    int GetInternalObjectID(int64_t instanceID);
    // The id the authoring run knows a scene object by.
    static int64_t InstanceID(const engine::SceneObject& object);

    std::string _id;
    // The bits of the battle's entity flags.
    int32_t _flags = 0;
    std::vector<ObjectPUIDBinding> _puidBindings;
    int nextInternalID = 1;

    static constexpr auto kFields = core::Fields(
        core::Field("_id", &ObjectDefinition::_id), core::Field("_flags", &ObjectDefinition::_flags),
        core::Field("nextInternalID", &ObjectDefinition::nextInternalID));
};

} // namespace Tarvok::Battle::Authoring
