/*
 * Fills the name maps from file paths alone; an entity goes into two of them, as an entity and as
 * a template.
 */
#include "baker/entities/ContentIndex.h"

#include "baker/entities/EntityGenerator.h"
#include "baker/framework/BakeError.h"

namespace bake::entities {

namespace {

// Takes off the folder, its slash and the five characters of ".json", which the path must have:
// "templates/shots/bullet.player.json" gives "shots/bullet.player".
std::string Below(const std::string& file, const std::string& folder) {
    return file.substr(folder.size() + 1, file.size() - folder.size() - 1 - 5);
}

} // namespace

ContentIndex ContentIndex::Read(const SourceTree& tree) {
    ContentIndex index;
    for (const auto& file : tree.Under(kEntityFolder, ".json")) {
        // The id drops subfolders, so entities/a/x.json and entities/b/x.json collide.
        const std::string id = EntityIdOf(file);
        auto [it, fresh] = index.entities.emplace(id, file);
        if (!fresh) throw BakeError(file, "", "entity id '" + id + "' is also defined by " + it->second);
        index.templates.emplace("entities/" + id, file);
    }
    for (const auto& file : tree.Under(kTemplateFolder, ".json"))
        index.templates.emplace(Below(file, kTemplateFolder), file);
    for (const auto& file : tree.Under(kSceneFolder, ".json"))
        index.scenes.emplace(Below(file, kSceneFolder), file);
    for (const auto& file : tree.Under("models", ".json")) {
        const std::string name = Below(file, "models");
        // rfind from position 0 is a prefix test. The palette and the parts get no entry.
        if (name != "palette" && name.rfind("parts/", 0) != 0) index.models.emplace(name, file);
    }
    return index;
}

} // namespace bake::entities
