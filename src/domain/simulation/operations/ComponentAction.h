#pragma once
// The action codes that operations, commands and timelines apply to components.
#include "core/json/Json.h"

#include <cstdint>
#include <vector>

namespace Tarvok::Battle::BackEnd {

class BackComponent;
class EntityBack;

enum class ComponentAction : int32_t {
    Activate = 1,
    Deactivate = 2,
    ForceAction = 3,
    PauseAction = 4,
    UnPauseAction = 6
};

struct ComponentActivationBinding {
    BackComponent* Component = nullptr;
    int32_t Action = 0;
};

void ApplyComponentAction(BackComponent& component, int32_t action);
// {"cmp": PUID, "act": code} entries, resolved in the owner entity; a PUID that
// names nothing leaves the binding empty.
std::vector<ComponentActivationBinding> ReadActivationBindings(const core::Json& list, EntityBack& owner);
void ApplyBindings(const std::vector<ComponentActivationBinding>& bindings);

} // namespace Tarvok::Battle::BackEnd
