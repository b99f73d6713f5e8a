/*
 * Holds two process-wide settings behind static accessors: a plain pointer to the resource
 * registry, which is never deleted here, and the path of the data folder. Both getters throw
 * std::logic_error until their setter has supplied a value.
 */
#include "framework/common/Utillities.h"

#include "core/Statics.h"

#include <stdexcept>

namespace Nimbra::Common {
namespace {
engine::Resources* gResources = nullptr;
// Built on first use, so static initialisers elsewhere can call it in any order.
std::filesystem::path& FolderPath() {
    static std::filesystem::path folder;
    return folder;
}
const core::ResetHook kReset([] {
    gResources = nullptr;
    FolderPath().clear();
});
} // namespace

void Utillities::SetResources(engine::Resources* resources) { gResources = resources; }
bool Utillities::HasResources() { return gResources != nullptr; }
engine::Resources& Utillities::Resources() {
    if (!gResources) throw std::logic_error("resources are not set up yet");
    return *gResources;
}

void PersistentData::SetFolder(std::filesystem::path folder) { FolderPath() = std::move(folder); }
// An empty path means not set, so SetFolder with one undoes the set-up.
bool PersistentData::HasFolder() { return !FolderPath().empty(); }
const std::filesystem::path& PersistentData::Folder() {
    if (FolderPath().empty()) throw std::logic_error("the data folder is not set up yet");
    return FolderPath();
}

} // namespace Nimbra::Common
