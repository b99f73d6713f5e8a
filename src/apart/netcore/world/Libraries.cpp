/*
 * Moves level and object libraries between memory and two JSON layouts, and looks entries up by
 * id. ABaseScriptable::Parse reads the layout with a "library" map holding an "items" array and
 * hands each item to its own Parse. Serialize and Deserialize of the two derived classes use a
 * flat document keyed "Level" or "ObjectPrefab_<n>" instead. The layouts spell level keys
 * differently, so a document has to go to the reader of its own layout. Both kinds of load replace
 * what Library held.
 */
#include "apart/netcore/world/Libraries.h"

#include "core/Log.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JSON_Extension.h"
#include "framework/json/JsonFacade.h"

#include <stdexcept>

namespace Tarvok::Core::Battle {

using Nimbra::DataProcess::DictionaryExtension;
using Nimbra::DataProcess::JSON_Extension;

void LevelConfig::Write(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.BeginMap();
    writer.WriteInt("id", LevelID);
    writer.WriteString("name", LevelName);
    writer.WriteString("path", FileName);
    writer.WriteString("startPos", JSON_Extension::ToFormattedString(StartPlayerPosition));
    writer.EndMap();
}

// LandscapePrefab is neither written nor read in this form, so it keeps the value it had. An empty
// "startPos" becomes the zero vector without reaching ParseVector3.
void LevelConfig::Parse(const core::Json& map) {
    LevelName = DictionaryExtension::GetString(map, "name");
    FileName = DictionaryExtension::GetString(map, "path");
    LevelID = DictionaryExtension::GetInt(map, "id");
    const std::string start = DictionaryExtension::GetString(map, "startPos");
    StartPlayerPosition = start.empty() ? core::Vec3(0) : JSON_Extension::ParseVector3(start);
}

// A missing or non-array "library" gives nullopt, while an empty array gives a valid library with
// no items.
std::optional<GameScenePrefabLib> GameScenePrefabLib::FromJson(const core::Json& document) {
    const core::Json* items = document.Find("library");
    if (!items || !items->IsArray()) return std::nullopt;
    GameScenePrefabLib lib;
    for (const core::Json& item : items->Items())
        lib.library.push_back({static_cast<uint16_t>(DictionaryExtension::GetUInt(item, "ID")),
                               static_cast<uint16_t>(DictionaryExtension::GetUInt(item, "Category")),
                               DictionaryExtension::GetString(item, "Prefab")});
    return lib;
}

// The pointer aims into the library vector, so it holds only until that vector is changed or
// destroyed.
const std::string* GameScenePrefabLib::GetPrefabByID(uint16_t id) const {
    for (const LibraryItem& item : library)
        if (item.ID == id) return &item.Prefab;
    return nullptr;
}

} // namespace Tarvok::Core::Battle

namespace Tarvok::Core::Baking {

using Nimbra::DataProcess::DictionaryExtension;

template <class T>
void ABaseScriptable<T>::Parse(const core::Json& map) {
    core::Log::Message("Parse");
    const core::Json* library = map.Find("library");
    if (!library || !library->IsObject()) throw std::invalid_argument("missing key \"library\"");
    ParseLibrary(*library);
}

// Both checks come before the clear, so a document without an items array leaves Library as it
// was. A throw from an item's own Parse comes later and leaves just the items read before it. The
// stored "count" is not consulted; the array's length decides.
template <class T>
void ABaseScriptable<T>::ParseLibrary(const core::Json& library) {
    const core::Json* items = library.Find("items");
    if (!items || !items->IsArray()) throw std::invalid_argument("missing key \"items\"");
    Library.clear();
    for (const core::Json& item : items->Items()) {
        T value;
        value.Parse(item);
        Library.push_back(std::move(value));
    }
}

// The template bodies live in this source file, so an item type used elsewhere needs its line
// here; without it the linker finds no Parse for that type.
template class ABaseScriptable<Battle::LevelConfig>;
template class ABaseScriptable<ObjectDataSerialized>;

// An empty library encodes an empty object, which Deserialize answers with false.
std::string LevelDataLibrary::Serialize() const {
    if (Library.size() > 1)
        throw std::logic_error("An item with the same key has already been added. Key: Level");
    core::Json root = core::Json::NewObject();
    if (!Library.empty()) {
        const Battle::LevelConfig& level = Library.front();
        core::Json entry = core::Json::NewObject();
        entry.Set("LevelName", level.LevelName);
        entry.Set("LevelID", level.LevelID);
        entry.Set("FileName", level.FileName);
        entry.Set("StartPlayerPosition",
                  Nimbra::DataProcess::JSON_Extension::ToFormattedString(level.StartPlayerPosition));
        root.Set("Level", entry);
    }
    return Nimbra::DataProcess::Json::Encode(root, true);
}

// False means Library was left alone. A non-empty object without "Level" still counts as success
// and leaves Library empty.
bool LevelDataLibrary::Deserialize(std::string_view input) {
    const core::Json root = Nimbra::DataProcess::Json::Parse(input);
    if (!root.IsObject() || root.Empty()) return false;
    Library.clear();
    if (const core::Json* level = root.Find("Level")) {
        Battle::LevelConfig config;
        config.LevelName = DictionaryExtension::GetString(*level, "LevelName");
        config.LevelID = DictionaryExtension::GetInt(*level, "LevelID");
        config.FileName = DictionaryExtension::GetString(*level, "FileName");
        config.StartPlayerPosition =
            Nimbra::DataProcess::JSON_Extension::GetVector3(*level, "StartPlayerPosition");
        Library.push_back(std::move(config));
    }
    return true;
}

// With duplicate ids the first template wins. The pointer goes stale once Library is changed or
// reloaded.
const ObjectDataSerialized* ObjectDataLibrary::GetConfigByID(int configNum) const {
    for (const ObjectDataSerialized& item : Library)
        if (item.PrefabID == configNum) return &item;
    return nullptr;
}

std::string ObjectDataLibrary::Serialize() const {
    core::Json root = core::Json::NewObject();
    // Numbered keys keep two templates of one id apart; the first stays the one found.
    for (size_t i = 0; i < Library.size(); ++i)
        root.Set("ObjectPrefab_" + std::to_string(i),
                 Nimbra::DataProcess::Json::Encode(Library[i].ToDataEntry(), false));
    return Nimbra::DataProcess::Json::Encode(root, true);
}

bool ObjectDataLibrary::Deserialize(std::string_view input) {
    const core::Json root = Nimbra::DataProcess::Json::Parse(input);
    if (!root.IsObject() || root.Empty()) return false;
    Library.clear();
    for (const core::JsonMember& m : root.Members()) {
        // "ObjectPrefab" is 12 characters long, and rfind from position 0 matches at the very
        // start or not at all: "ObjectPrefab_0" passes, "MyObjectPrefab_0" does not.
        if (m.key.size() < 12 || m.key.rfind("ObjectPrefab", 0) != 0 || !m.value.IsString()) continue;
        ObjectDataSerialized item;
        // A template whose text is an empty object is skipped, but one that lacks a required key
        // throws and ends the whole load, with the templates before it already stored.
        if (item.Deserialize(m.value.AsString())) Library.push_back(std::move(item));
    }
    return true;
}

} // namespace Tarvok::Core::Baking
