#pragma once
// The effect template library: which scene template shows the effect of a component
// type. Authored as a list of (component type id, template) items; the battle front
// end loads it once per battle and asks it for the template of a view it adds at run
// time. The only authoring record the running game reads.
#include "core/Ref.h"

#include <string_view>
#include <vector>

namespace core {
class Json;
}
namespace engine {
class Template;
}

namespace Tarvok::Battle::Authoring {

class EffectPrefabs {
public:
    struct PrefabItem {
        int ID = 0;
        core::Ref<engine::Template> Prefab;
    };

    // The template of the first item with this id, in list order; none without one.
    engine::Template* GetEffectPrefab(int id) const;

    // {"effects": [{"id": 500, "prefab": "effects/flame"}, ...]}, templates loaded
    // through the resources. Items whose template is missing are logged, naming the
    // source and the item, and left out; a broken document gives an empty library.
    static EffectPrefabs Read(const core::Json& root, std::string_view source);
    // The library of the resource at `path`; empty, with a message, when there is none.
    static EffectPrefabs Load(std::string_view path);

    std::vector<PrefabItem> _effectPrefabsList;
};

} // namespace Tarvok::Battle::Authoring
