/*
 * Loads the tables under the string root, taking the language and table name from each path and
 * the strings from the parsed file. A misplaced file throws, so the list is returned only once all
 * paths have passed.
 */
#include "baker/strings/StringTables.h"

#include "baker/framework/BakeError.h"
#include "baker/framework/Files.h"

#include <fmt/format.h>

namespace bake {

Json ReadStringTable(const std::string& text, const std::string& file) {
    Json json = Json::Parse(text, file);
    if (!json.IsObject()) json.Fail("a string table is an object from key to text");
    for (const auto& [key, value] : json.Members()) {
        if (key.empty()) value.Fail("empty key");
        // The result is dropped; the call is there to reject a value that is not a string.
        value.String();
    }
    return json;
}

std::vector<StringTable> LoadStringTables(const SourceTree& tree) {
    std::vector<StringTable> tables;
    for (const auto& file : tree.Under(kStringRoot, ".json")) {
        // local/<language>/strings/<table>.json
        std::string_view rest = std::string_view(file).substr(std::string_view(kStringRoot).size() + 1);
        size_t slash = rest.find('/');
        std::string language(rest.substr(0, slash));
        std::string_view inner = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
        // The prefix is tested first, so substr(8) is only reached when at least 8 characters
        // exist.
        if (!inner.starts_with("strings/") || inner.substr(8).find('/') != std::string_view::npos) {
            throw BakeError(file, "", "string tables lie in local/<language>/strings/<table>.json");
        }
        // Cuts "strings/" (8) and ".json" (5): "strings/menu.json" has 17 characters, which leaves
        // the 4 of "menu".
        std::string table(inner.substr(8, inner.size() - 8 - 5));
        tables.push_back({file, language, table, ReadStringTable(ReadFile(tree.Absolute(file)), file)});
    }
    return tables;
}

} // namespace bake
