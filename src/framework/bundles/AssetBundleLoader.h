#pragma once
// A bundle downloaded from the asset servers: its text assets come from the
// downloaded bundle once it has arrived; an asynchronous load asked for earlier
// waits for it. Its main asset is the one named "_main".
#include "framework/bundles/BundleDescriptor.h"
#include "framework/net/AssetBundle.h"

namespace Nimbra::Bundles {

class AssetBundleLoader : public BundleDescriptor {
public:
    static constexpr const char* kMainAssetName = "_main";

    using BundleDescriptor::BundleDescriptor;

    bool Contains(const std::string& name) override;
    core::Ref<core::Object> GetObjectOf(std::type_index type, const char* typeName,
                                        const std::string& name) override;
    core::List<core::Ref<core::Object>> GetAllObjectsOf(std::type_index type, const char* typeName) override;
    void PrewarmLoad() override;
    std::vector<std::string> GetAssetsNames() override;
    void Unload() override;
    void AsyncLoadOf(std::type_index type, const std::string& assetName, ObjectCallback callback) override;
    void AsyncLoadMainOf(std::type_index type, const char* typeName, ObjectCallback callback) override;
    core::Ref<core::Object> mainAsset() override;

    Net::AssetBundle* bundle() const { return bundle_.Get(); }

protected:
    void SetUp() override;

private:
    void RequireLoaded(const std::string& what) const;
    core::Ref<core::Object> TextOf(const std::string& name);
    // The named asset as the type asked for; none when the bundle has no such asset.
    core::Ref<core::Object> TypedOrNull(std::type_index type, const std::string& name);

    core::Ref<Net::AssetBundle> bundle_;
    core::Ref<core::Object> _mainAsset;
};

} // namespace Nimbra::Bundles
