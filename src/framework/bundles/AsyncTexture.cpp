#include "framework/bundles/AsyncTexture.h"

#include "core/Deferred.h"
#include "core/Statics.h"
#include "engine/render/Texture.h"
#include "framework/net/Asset.h"

#include <cstddef>
#include <stdexcept>

namespace Nimbra::Bundles {

namespace {
constexpr int kPlaceholderPixels = 4;
core::Ref<engine::Texture> gPlaceholder;
const core::ResetHook kReset([] { gPlaceholder.Reset(); });
} // namespace

const core::Ref<engine::Texture>& AsyncTexture::placeTransparent() {
    if (!gPlaceholder) {
        gPlaceholder = core::Make<engine::Texture>(kPlaceholderPixels, kPlaceholderPixels,
                                                   engine::TextureFormat::Rgba8, "placeTransparent");
        for (int y = 0; y < kPlaceholderPixels; ++y)
            for (int x = 0; x < kPlaceholderPixels; ++x)
                gPlaceholder->SetPixel(x, y, {255, 255, 255, 0});
        gPlaceholder->SetReadable(false);
    }
    return gPlaceholder;
}

AsyncTexture::AsyncTexture()
    : texture_(placeTransparent()) {}

void AsyncTexture::Using(Action action) {
    if (!action) return;
    action(texture_);
    if (!loaded_) onLoadAction.push_back(std::move(action));
}

void AsyncTexture::TextureReady(core::Ref<engine::Texture> texture) {
    loaded_ = true;
    texture_ = std::move(texture);
    std::vector<Action> actions = std::move(onLoadAction);
    onLoadAction.clear();
    for (const Action& action : actions)
        action(texture_);
}

core::Ref<AsyncTexture> AsyncTexture::LoadFromAsset(const std::string& path) {
    const size_t colon = path.find(':');
    if (colon == std::string::npos) throw std::invalid_argument("asset not contain ':' ");
    auto result = core::Make<AsyncTexture>();
    const std::string name = path.substr(colon + 1);
    Net::Request::Asset::Get(
        path.substr(0, colon),
        core::Keep(result.Get(),
                   [name](AsyncTexture& self, core::Ref<Net::AssetBundle> bundle) {
                       // The entry of that name holds the picture as PNG bytes.
                       if (!bundle || !bundle->Contains(name))
                           throw std::runtime_error("Asynchronic texture not found " + name);
                       const std::string& bytes = bundle->Text(name);
                       std::string error;
                       auto texture = engine::Texture::FromPng(
                           std::span<const std::byte>(reinterpret_cast<const std::byte*>(bytes.data()),
                                                      bytes.size()),
                           name, error);
                       if (!texture) throw std::runtime_error("Asynchronic texture not found " + name);
                       self.TextureReady(std::move(texture));
                   }),
        true);
    return result;
}

} // namespace Nimbra::Bundles
