#pragma once
// The asset types a packaged bundle can hand out, each with its typed loads through
// the engine's resources, so bundles can load by a type known only at run time.
#include "core/List.h"
#include "core/Ref.h"
#include "framework/common/Utillities.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Nimbra::Bundles {

struct BundleAssetType {
    std::type_index type;
    std::function<core::Ref<core::Object>(const std::string& path)> load;
    std::function<core::List<core::Ref<core::Object>>(const std::string& folder)> loadAll;
    std::function<void(const std::string& path, std::function<void(core::Ref<core::Object>)>)> loadAsync;
    std::function<bool(const core::Object&)> is;
};

class BundleAssetTypes {
public:
    template <class T>
    static void Register() {
        Add({typeid(T),
             [](const std::string& path) {
                 if (!Loadable<T>()) return core::Ref<core::Object>();
                 return core::Ref<core::Object>(Common::Utillities::LoadResource<T>(path));
             },
             [](const std::string& folder) {
                 core::List<core::Ref<core::Object>> out;
                 if (!Loadable<T>()) return out;
                 for (auto& asset : Common::Utillities::LoadAll<T>(folder))
                     out.push_back(core::Ref<core::Object>(asset));
                 return out;
             },
             [](const std::string& path, std::function<void(core::Ref<core::Object>)> done) {
                 if (!Loadable<T>()) {
                     done(nullptr);
                     return;
                 }
                 Common::Utillities::LoadResourceAsync<T>(path, [done = std::move(done)](core::Ref<T> asset) {
                     done(core::Ref<core::Object>(asset));
                 });
             },
             [](const core::Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }});
    }
    // The engine's text, texture and sound assets.
    static void RegisterEngineTypes();
    // Null for a type never registered.
    static const BundleAssetType* Find(std::type_index type);
    static const std::vector<BundleAssetType>& All();

private:
    // Resources without a loader for the type (a test's, a tool's) hold none of it.
    template <class T>
    static bool Loadable() {
        return Common::Utillities::HasResources() && Common::Utillities::Resources().HasLoader<T>();
    }
    static void Add(BundleAssetType type);
};

} // namespace Nimbra::Bundles
