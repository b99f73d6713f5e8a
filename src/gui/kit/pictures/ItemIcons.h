#pragma once
// The lazily loaded pictures of an item configuration: its square icon, and its wide
// icon, which falls back to the square one where the configuration has none.
#include "core/Ref.h"
#include "gui/kit/pictures/LazyTexture.h"

namespace Tarvok::Progress {
class InventoryItemPrefab;
}

namespace Tarvok::Common {

class LazyTexture;

class ItemIcons {
public:
    static core::Ref<LazyTexture> Icon(const Progress::InventoryItemPrefab& prefab);
    static core::Ref<LazyTexture> WideIcon(const Progress::InventoryItemPrefab& prefab);
};

} // namespace Tarvok::Common
