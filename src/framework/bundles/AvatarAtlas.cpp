#include "framework/bundles/AvatarAtlas.h"

#include "framework/common/Clocks.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Nimbra::Bundles {

AvatarAtlas::AvatarAtlas(int size, core::Ref<engine::Texture> placeHolder)
    : size_(size)
    , fullSize(size + kPadding)
    , arrayWidth_(kAtlasSize / (size + kPadding))
    , arrayHeight_(kAtlasSize / (size + kPadding))
    , placeholder_(std::move(placeHolder)) {
    if (size < 1 || size >= kAtlasSize) throw std::invalid_argument("avatar size outside 1..1023");
    if (placeholder_) {
        if (placeholder_->Width() != size || placeholder_->Height() != size ||
            placeholder_->Format() != engine::TextureFormat::Rgba8)
            throw std::invalid_argument("Atlas placeholder size exception");
        const auto pixels = placeholder_->Pixels();
        placeholderColors.assign(pixels.begin(), pixels.end());
    }
    const std::string side = std::to_string(size);
    atlas_ = core::Make<engine::Texture>(kAtlasSize, kAtlasSize, engine::TextureFormat::Rgba8,
                                         "AvatarAtlas_" + side + "x" + side);
    atlas_->SetFilter(engine::TextureFilter::Point);
    atlas_->SetReadable(true);
    // A new texture is cleared to zero, so every pixel already has alpha 0.
    slices.resize(static_cast<size_t>(arrayWidth_ * arrayHeight_));
    for (int x = 0; x < arrayWidth_; ++x)
        for (int y = 0; y < arrayHeight_; ++y)
            Edit(x, y).textureRect = {fullSize * x, fullSize * y, size_ + fullSize * x, size_ + fullSize * y};
}

void AvatarAtlas::SetPlaceholder(IAvatarTarget& dest) const {
    dest.ShowTexture(placeholder_ ? placeholder_ : engine::Texture::White(), {0, 0, size_, size_});
}

AvatarAtlas::SlicePosition AvatarAtlas::Take() {
    const double now = Common::Clocks::RealTime();
    SlicePosition oldest{-1, -1};
    double oldestTime = now;
    for (int x = 0; x < arrayWidth_; ++x) {
        for (int y = 0; y < arrayHeight_; ++y) {
            const Slice& slice = At(x, y);
            if (slice.locked) continue;
            if (!slice.used) return {x, y};
            if (slice.usedTime < oldestTime) {
                oldestTime = slice.usedTime;
                oldest = {x, y};
            }
        }
    }
    return oldest;
}

void AvatarAtlas::SetAvatar(const std::string& url, IAvatarTarget& dest) {
    if (url.empty()) {
        SetPlaceholder(dest);
        return;
    }
    if (auto found = sliceByURL.find(url); found != sliceByURL.end()) {
        Edit(found->second.x, found->second.y).usedTime = Common::Clocks::RealTime();
        Show(found->second, dest);
        return;
    }
    const SlicePosition position = Take();
    if (position.x < 0) {
        // Every slice is locked or was stamped this very moment.
        SetPlaceholder(dest);
        return;
    }
    Slice& slice = Edit(position.x, position.y);
    if (slice.used) sliceByURL.erase(slice.url);
    slice.used = true;
    slice.usedTime = Common::Clocks::RealTime();
    slice.url = url;
    sliceByURL[url] = position;
    if (!placeholderColors.empty()) {
        std::vector<uint8_t>& pixels = atlas_->EditPixels();
        const size_t row = static_cast<size_t>(size_) * 4;
        for (int line = 0; line < size_; ++line) {
            const size_t to = (static_cast<size_t>(fullSize * position.y + line) * kAtlasSize +
                               static_cast<size_t>(fullSize * position.x)) *
                              4;
            std::memcpy(pixels.data() + to, placeholderColors.data() + static_cast<size_t>(line) * row, row);
        }
    }
    Show(position, dest);
}

void AvatarAtlas::Show(SlicePosition p, IAvatarTarget& dest) const {
    dest.ShowTexture(atlas_, {fullSize * p.x, kAtlasSize - size_ - fullSize * p.y, size_ + fullSize * p.x,
                              kAtlasSize - fullSize * p.y});
}

} // namespace Nimbra::Bundles
