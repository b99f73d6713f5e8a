/*
 * Builds the list of effect templates from a JSON resource and looks templates up in it by id.
 * Load fetches and parses the text, then hands the document to Read, which resolves each item's
 * path into a template. Failures are logged and never thrown here: a bad document yields an empty
 * library, while a bad item costs only itself.
 */
#include "domain/authoring/EffectPrefabs.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Template.h"
#include "framework/common/Utillities.h"

namespace Tarvok::Battle::Authoring {

using Nimbra::Common::Utillities;

// The search is linear, and repeated ids are kept by Read, so an earlier item hides a later one
// with the same id.
engine::Template* EffectPrefabs::GetEffectPrefab(int id) const {
    for (const PrefabItem& item : _effectPrefabsList)
        if (item.ID == id) return item.Prefab.Get();
    return nullptr;
}

EffectPrefabs EffectPrefabs::Read(const core::Json& root, std::string_view source) {
    EffectPrefabs library;
    const core::Json effects = root.Get("effects");
    if (!effects.IsArray()) {
        core::Log::Error("{}: no array \"effects\"", source);
        return library;
    }
    for (size_t i = 0; i < effects.Size(); ++i) {
        const core::Json& item = effects.At(i);
        const core::Json id = item.Get("id");
        const core::Json path = item.Get("prefab");
        if (!id.IsNumber() || !path.IsString()) {
            // The index is the item's place in the document, not in the resulting list, which is
            // shorter once items have been skipped.
            core::Log::Error("{}: effects[{}]: wants a number \"id\" and a text \"prefab\"", source, i);
            continue;
        }
        auto prefab = Utillities::LoadResource<engine::Template>(path.AsString());
        if (!prefab) {
            core::Log::Error("{}: effects[{}]: no template '{}'", source, i, path.AsString());
            continue;
        }
        // The cast drops a fraction, so an id of 500.7 is stored as 500.
        library._effectPrefabsList.push_back({static_cast<int>(id.AsDouble()), prefab});
    }
    return library;
}

EffectPrefabs EffectPrefabs::Load(std::string_view path) {
    // Without resources the load is not attempted, and the case is treated like a missing library:
    // a plain message, not an error.
    auto text = Utillities::HasResources() ? Utillities::LoadResource<engine::TextAsset>(path) : nullptr;
    if (!text) {
        core::Log::Message("{}: no effect library; views added at run time get no templates", path);
        return {};
    }
    core::JsonError error;
    const core::Json root = core::ParseJson(text->Text(), &error);
    if (error.Failed()) {
        core::Log::Error("{}: {}", path, error.Text());
        return {};
    }
    return Read(root, path);
}

} // namespace Tarvok::Battle::Authoring
