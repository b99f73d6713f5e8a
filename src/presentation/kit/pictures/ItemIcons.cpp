/*
 * Turns an item configuration's picture paths into shared lazy textures, and puts a model's
 * rendered thumbnail straight onto a rectangle.
 */
#include "presentation/kit/pictures/ItemIcons.h"

#include "domain/progress/items/InventoryItemPrefab.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/pictures/ThumbsRenderer.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Common {

core::Ref<LazyTexture> ItemIcons::Icon(const Progress::InventoryItemPrefab& prefab) {
    return LazyTexture::For(prefab.IconRect(), prefab.IconScale());
}

core::Ref<LazyTexture> ItemIcons::WideIcon(const Progress::InventoryItemPrefab& prefab) {
    // The fallback takes the square icon's scale along with its path.
    if (prefab.IconWide().empty()) return Icon(prefab);
    return LazyTexture::For(prefab.IconWide(), prefab.IconWideScale());
}

bool ItemIcons::ShowThumb(Nimbra::UI::TexturedRect& target, const std::string& thumbModel, float factor) {
    ItemThumb* thumb = ThumbsRenderer::RectIcons().CreateThumb(thumbModel);
    if (!thumb) return false;
    target.SetTexture(thumb->Image);
    // The size comes from the picture's pixels: 200 pixels at a factor of 0.5 make 100 points.
    target.Width(static_cast<float>(thumb->Image->Width()) * factor);
    target.Height(static_cast<float>(thumb->Image->Height()) * factor);
    return true;
}

} // namespace Tarvok::Common
