#pragma once
// Packaged resources by path, through the engine's resource registry that the
// application hands over at start-up. Missing resources give null.
#include "core/List.h"
#include "engine/assets/Resources.h"

#include <string_view>

namespace Nimbra::Common {

class Utillities {
public:
    static void SetResources(engine::Resources* resources);
    static engine::Resources& Resources();
    static bool HasResources();

    template <class T>
    static core::Ref<T> LoadResource(std::string_view path) {
        return HasResources() ? Resources().Load<T>(path) : nullptr;
    }
    template <class T>
    static void LoadResourceAsync(std::string_view path, engine::Resources::Completion<T> done) {
        Resources().LoadAsync<T>(path, std::move(done));
    }
    template <class T>
    static core::List<core::Ref<T>> LoadAll(std::string_view folder) {
        return HasResources() ? Resources().LoadAll<T>(folder) : core::List<core::Ref<T>>();
    }
};

// The player's own folder for saves and settings.
class PersistentData {
public:
    static void SetFolder(std::filesystem::path folder);
    static bool HasFolder();
    static const std::filesystem::path& Folder();
};

} // namespace Nimbra::Common
