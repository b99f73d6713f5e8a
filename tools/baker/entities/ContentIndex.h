#pragma once
// The names that content files refer to each other by, read off the source tree: entity
// ids, scene templates, level scenes and models, each with the file that defines it.
#include "baker/framework/SourceTree.h"

#include <map>
#include <string>

namespace bake::entities {

inline constexpr const char* kEntityFolder = "entities";
inline constexpr const char* kTemplateFolder = "templates";
inline constexpr const char* kSceneFolder = "scenes";
inline constexpr const char* kLevelFolder = "levels";

struct ContentIndex {
    // id -> source file; ids are unique across subfolders.
    std::map<std::string, std::string> entities;
    // Baked path without extension ("shots/bullet.player", "entities/enemy.tank") -> source file.
    std::map<std::string, std::string> templates;
    // Scene name as a level names it -> source file.
    std::map<std::string, std::string> scenes;
    std::map<std::string, std::string> models;

    // Also fails, naming both files, when two entity sources share an id.
    static ContentIndex Read(const SourceTree& tree);
};

} // namespace bake::entities
