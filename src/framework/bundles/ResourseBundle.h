#pragma once
// A bundle of packaged resources under "bundles/<path>/". It is usable from the frame
// after it is made, and loads its assets on demand, caching each by name (misses too).
#include "framework/bundles/BundleDescriptor.h"

#include <unordered_map>

namespace Nimbra::Bundles {

class ResourseBundle : public BundleDescriptor {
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

    // The cached asset, or the packaged one loaded now (of any bundle type) and cached.
    core::Ref<core::Object> LoadFromResourse(const std::string& assetName);
    int CachedCount() const { return static_cast<int>(assetsList.size()); }

protected:
    void SetUp() override;

private:
    std::string AssetPath(const std::string& assetName) const;
    void RequireLoaded(const std::string& what) const;
    void Cache(const std::string& name, core::Ref<core::Object> asset);

    std::unordered_map<std::string, core::Ref<core::Object>> assetsList;
    std::unordered_map<std::type_index, core::List<core::Ref<core::Object>>> listByType;
    core::Ref<core::Object> _mainAsset;
};

} // namespace Nimbra::Bundles
