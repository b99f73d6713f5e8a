#include "framework/bundles/BundleAssetTypes.h"

#include "core/Statics.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace Nimbra::Bundles {

namespace {
std::vector<BundleAssetType> gTypes;
const core::ResetHook kReset([] { gTypes.clear(); });
} // namespace

void BundleAssetTypes::Add(BundleAssetType type) {
    for (auto& known : gTypes)
        if (known.type == type.type) return;
    gTypes.push_back(std::move(type));
}

void BundleAssetTypes::RegisterEngineTypes() {
    Register<engine::TextAsset>();
    Register<engine::Texture>();
    Register<engine::AudioClip>();
    Register<engine::Template>();
}

const BundleAssetType* BundleAssetTypes::Find(std::type_index type) {
    for (auto& known : gTypes)
        if (known.type == type) return &known;
    return nullptr;
}

const std::vector<BundleAssetType>& BundleAssetTypes::All() { return gTypes; }

} // namespace Nimbra::Bundles
