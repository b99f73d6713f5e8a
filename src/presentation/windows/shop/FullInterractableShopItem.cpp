/*
 * Makes a whole shop card tappable by adding a tap controller, with a click sound and dragging
 * off, to the card that ShopItem::SetUp builds.
 */
#include "presentation/windows/shop/FullInterractableShopItem.h"

#include "core/Deferred.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/tap/TapController.h"

namespace Tarvok::GUI::Components {

FullInterractableShopItem::~FullInterractableShopItem() = default;

void FullInterractableShopItem::SetUp() {
    ShopItem::SetUp();
    _tapController = &AddComponent<TapController>();
    _tapController->Active = true;
    _tapController->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));
    _tapController->SetDragability(false);
    // TapAction is virtual, so the tap runs the derived card's version.
    _tapController->SetAction(core::Weakly(this, [](FullInterractableShopItem& self) { self.TapAction(); }),
                              false);
}

} // namespace Tarvok::GUI::Components
