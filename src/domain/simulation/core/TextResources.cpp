/*
 * Loads a resource as the raw bytes of a file below one folder.
 */
#include "domain/simulation/core/TextResources.h"

#include <fstream>
#include <sstream>

namespace Tarvok::Battle::Core {

FolderTextResources::FolderTextResources(const std::string& folder)
    : folder_(folder) {}

std::optional<std::string> FolderTextResources::Load(std::string_view path) const {
    std::string full = folder_ + "/" + std::string(path);
    std::ifstream in(full, std::ios::binary);
    if (!in) {
        // The exact name wins; ".json" is tried second, so "data/levels/a" can find
        // "data/levels/a.json".
        in.open(full + ".json", std::ios::binary);
        if (!in) return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace Tarvok::Battle::Core
