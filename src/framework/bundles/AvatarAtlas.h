#pragma once
// Small pictures (player avatars) packed into one 1024 x 1024 texture of equal slices
// with a pixel of padding between them. An address keeps its slice while it is used;
// a new one takes a free slice, else the one used longest ago, and shows the
// placeholder until its picture is copied in.
#include "core/Ref.h"
#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <vector>

namespace Nimbra::Bundles {

// A rectangle of the atlas in pixels, with the vertical axis from its bottom.
struct AtlasRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Where a picture is shown: a textured quad of the interface.
class IAvatarTarget {
public:
    virtual ~IAvatarTarget() = default;
    virtual void ShowTexture(const core::Ref<engine::Texture>& texture, const AtlasRect& rect) = 0;
};

class AvatarAtlas {
public:
    static constexpr int kAtlasSize = 1024;

    struct Slice {
        bool used = false;
        bool locked = false;
        double usedTime = 0;
        std::string url;
        AtlasRect textureRect;
    };
    struct SlicePosition {
        int32_t x = 0, y = 0;
    };

    // The placeholder, when given, must be size x size; else "Atlas placeholder size exception".
    AvatarAtlas(int size, core::Ref<engine::Texture> placeHolder = nullptr);

    void SetPlaceholder(IAvatarTarget& dest) const;
    void SetAvatar(const std::string& url, IAvatarTarget& dest);

    const core::Ref<engine::Texture>& Texture() const { return atlas_; }
    int arrayWidth() const { return arrayWidth_; }
    int arrayHeight() const { return arrayHeight_; }
    const Slice& At(int x, int y) const { return slices[static_cast<size_t>(x * arrayHeight_ + y)]; }
    // Slices that must keep their picture whatever comes next.
    void Lock(int x, int y, bool locked) { Edit(x, y).locked = locked; }

private:
    Slice& Edit(int x, int y) { return slices[static_cast<size_t>(x * arrayHeight_ + y)]; }
    SlicePosition Take();
    void Show(SlicePosition position, IAvatarTarget& dest) const;

    // The blank pixels between neighbouring slices.
    static constexpr int kPadding = 1;

    int size_;
    int fullSize;
    int arrayWidth_;
    int arrayHeight_;
    core::Ref<engine::Texture> atlas_;
    core::Ref<engine::Texture> placeholder_;
    std::vector<uint8_t> placeholderColors;
    std::vector<Slice> slices;
    std::map<std::string, SlicePosition> sliceByURL;
};

} // namespace Nimbra::Bundles
