/*
 * Turns the picture paths of an item configuration into shared lazy textures, so items that name
 * the same path and scale get the same texture object.
 */
#include "gui/kit/pictures/ItemIcons.h"

#include "gui/kit/pictures/LazyTexture.h"
#include "progress/items/InventoryItemPrefab.h"

namespace Tarvok::Common {

core::Ref<LazyTexture> ItemIcons::Icon(const Progress::InventoryItemPrefab& prefab) {
    return LazyTexture::For(prefab.IconRect(), prefab.IconScale());
}

core::Ref<LazyTexture> ItemIcons::WideIcon(const Progress::InventoryItemPrefab& prefab) {
    if (prefab.IconWide().empty()) return Icon(prefab);
    return LazyTexture::For(prefab.IconWide(), prefab.IconScale());
}

} // namespace Tarvok::Common
