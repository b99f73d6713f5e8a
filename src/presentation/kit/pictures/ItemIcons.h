#pragma once
// The lazily loaded pictures of an item configuration: its square icon, and its wide
// icon, which falls back to the square one where the configuration has none.
#include "core/Ref.h"

#include "presentation/kit/pictures/LazyTexture.h"
#include <string>

namespace Tarvok::Progress {
class InventoryItemPrefab;
}

namespace Nimbra::UI {
class TexturedRect;
}

namespace Tarvok::Common {

class LazyTexture;

class ItemIcons {
public:
    static core::Ref<LazyTexture> Icon(const Progress::InventoryItemPrefab& prefab);
    static core::Ref<LazyTexture> WideIcon(const Progress::InventoryItemPrefab& prefab);
    // Shows the square thumbnail of the model at the path on the target, its pixels
    // times the factor in points; false, changing nothing, without such a model.
    static bool ShowThumb(Nimbra::UI::TexturedRect& target, const std::string& thumbModel, float factor);
};

} // namespace Tarvok::Common
