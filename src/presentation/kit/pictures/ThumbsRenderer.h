#pragma once
// The shared thumbnail renderers: square pictures of 200 pixels and tall ones of
// 200 by 650, each through its own copy of the packaged thumbnail scope, made on
// first use and kept across scene loads. A model template is rendered once, on its
// first request; later requests get the same picture. Thumbnails live for the rest
// of the run.
#include "presentation/kit/pictures/ItemThumb.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Tarvok::Common {

class TumbsScopeDescripter;

class ThumbsRenderer {
public:
    static constexpr int kRectPixels = 200;
    static constexpr int kWidePixels = 650;
    static constexpr const char* kScopePath = "RenderScopes/Thumbs/ThumbsScope";

    static ThumbsRenderer& RectIcons();
    // 200 pixels wide and 650 high.
    static ThumbsRenderer& WideIcons();
    // A renderer of pictures of that size in pixels, shared by everyone who asks for it.
    static ThumbsRenderer& OfSize(int width, int height);
    // The thumbnail scope's components and the template loader, for anyone who loads
    // a thumbnail scope.
    static void RegisterComponents();

    // The picture of the template at the path; none when there is no such template.
    ItemThumb* CreateThumb(const std::string& thumbModel);
    // Without the packaged scope the picture stays clear, and that is reported once.
    ItemThumb& CreateThumb(const engine::Template& thumbModel);
    size_t Count() const { return cache_.size(); }

    ThumbsRenderer(int width, int height)
        : TextureWidth(width)
        , TextureHeight(height) {}
    ~ThumbsRenderer();

private:
    TumbsScopeDescripter* Scope();

    int TextureWidth, TextureHeight;
    core::Ref<engine::SceneObject> scope_;
    bool scopeTried_ = false;
    std::unordered_map<uintptr_t, std::pair<core::Ref<engine::Template>, std::unique_ptr<ItemThumb>>> cache_;
};

} // namespace Tarvok::Common
