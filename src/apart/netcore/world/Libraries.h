#pragma once
// The level library and the object library documents, and the client's library of
// scene templates by id.
#include "apart/netcore/world/ObjectData.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvok::Core::Battle {

struct LevelConfig {
    std::string LevelName;
    int LevelID = 0;
    std::string FileName;
    // The scene template of the level's landscape; none in the library document.
    std::optional<uint16_t> LandscapePrefab;
    core::Vec3 StartPlayerPosition{0};

    void Write(Nimbra::DataProcess::JSON_Writer& writer) const;
    void Parse(const core::Json& map);
};

} // namespace Tarvok::Core::Battle

namespace Tarvok::Core::Baking {

// A library document: {"head":{"version":1},"library":{"count":N,"items":[...]}}.
template <class T>
class ABaseScriptable {
public:
    virtual ~ABaseScriptable() = default;

    // Writes "head" and "library" into the map the caller has opened.
    void SerializeTo(JSON_Writer& writer) const {
        WriteHead(writer);
        WriteLibrary(writer);
    }
    // Throws std::invalid_argument without "library" or its "items".
    void Parse(const core::Json& map);

    std::string SavePath;
    std::vector<T> Library;

protected:
    virtual void WriteItem(JSON_Writer& writer, const T& item) const = 0;

private:
    void WriteHead(JSON_Writer& writer) const {
        writer.BeginMap("head");
        writer.WriteInt("version", 1);
        writer.EndMap();
    }
    void WriteLibrary(JSON_Writer& writer) const {
        writer.BeginMap("library");
        writer.WriteInt("count", static_cast<int32_t>(Library.size()));
        writer.BeginArray("items");
        for (const T& item : Library)
            WriteItem(writer, item);
        writer.EndArray();
        writer.EndMap();
    }
    void ParseLibrary(const core::Json& library);
};

class LevelDataLibrary : public ABaseScriptable<Battle::LevelConfig> {
public:
    // One level under "Level", multi-line; more than one level throws.
    std::string Serialize() const;
    bool Deserialize(std::string_view input);

protected:
    void WriteItem(JSON_Writer& writer, const Battle::LevelConfig& item) const override {
        item.Write(writer);
    }
};

class ObjectDataLibrary : public ABaseScriptable<ObjectDataSerialized> {
public:
    const ObjectDataSerialized* GetConfigByID(int configNum) const;
    // One "ObjectPrefab_<n>" entry a template, holding the template's text.
    std::string Serialize() const;
    // Entries whose key begins with "ObjectPrefab" hold a template's text each.
    bool Deserialize(std::string_view input);

protected:
    void WriteItem(JSON_Writer& writer, const ObjectDataSerialized& item) const override {
        item.Write(writer, nullptr);
    }
};

} // namespace Tarvok::Core::Baking

namespace Tarvok::Core::Battle {

// Scene templates by id: {"library":[{"ID":1,"Category":0,"Prefab":"path"},...]}.
class GameScenePrefabLib {
public:
    struct LibraryItem {
        uint16_t ID = 0;
        uint16_t Category = 0;
        std::string Prefab;
    };
    static std::optional<GameScenePrefabLib> FromJson(const core::Json& document);
    // The template of the first item with the id; null when none has it.
    const std::string* GetPrefabByID(uint16_t id) const;

    std::vector<LibraryItem> library;
};

} // namespace Tarvok::Core::Battle
