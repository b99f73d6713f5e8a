#pragma once
// The registry of bundles by name. A bundle is loaded once and held: every further
// LoadBundle of the name takes one more hold and every UnloadBundle gives one back;
// the last release unloads it. "res:" addresses name packaged folders, "ab:" ones
// downloaded bundles, and a bare text a packaged folder.
#include "framework/bundles/BundleDescriptor.h"

#include <functional>
#include <string>

namespace Nimbra::Bundles {

class BundleManager {
public:
    static void Init();
    static void LoadBundle(const std::string& url, const std::string& name,
                           BundleDescriptor::Callback onComplite = nullptr, bool lowPriority = false);
    // Throws for a bundle that is not registered or not loaded yet.
    static BundleDescriptor& GetBundle(const std::string& name);
    static void GetBundle(const std::string& name, BundleDescriptor::Callback loaded);
    static bool BundleExists(const std::string& name);
    static void UnloadBundle(BundleDescriptor& bundle);
    static void UnloadBundle(const std::string& name);
    static void UnloadAllAssets();
    static bool unloadAllow();
    static int Count();
};

} // namespace Nimbra::Bundles
