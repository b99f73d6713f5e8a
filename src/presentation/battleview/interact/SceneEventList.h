#pragma once
// Reactions a designer binds to a view in a template: objects to switch on or off
// when the view's moment comes, in list order.
#include "core/Ref.h"
#include "core/fields/Field.h"

#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

struct SceneEventEntry {
    core::Weak<engine::SceneObject> target;
    bool active = true;

    static constexpr auto kFields = core::Fields(core::Field("target", &SceneEventEntry::target),
                                                 core::Field("active", &SceneEventEntry::active));
};

struct SceneEventList {
    std::vector<SceneEventEntry> entries;

    // Targets that are gone are skipped.
    void Invoke() const;

    static constexpr auto kFields = core::Fields(core::Field("entries", &SceneEventList::entries));
};

} // namespace Tarvok::Battle::FrontEnd
