#pragma once
// The game's text: local/<language>/strings/<table>.json, each a flat JSON object from
// key to text. Every language has the same tables with the same keys.
#include "baker/framework/Json.h"
#include "baker/framework/SourceTree.h"

#include <string>
#include <vector>

namespace bake {

struct StringTable {
    std::string file;
    std::string language;
    std::string table;
    Json json;
};

constexpr const char* kStringRoot = "local";

// Reads and validates every table; throws a BakeError at the first fault.
std::vector<StringTable> LoadStringTables(const SourceTree& tree);
// Validates one table's text: an object whose values are all strings.
Json ReadStringTable(const std::string& text, const std::string& file);

} // namespace bake
