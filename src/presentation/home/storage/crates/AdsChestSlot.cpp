/*
 * Adds an advert mark on top of the common crate card, leaving the border, picture and tap
 * handling to the base class.
 */
#include "presentation/home/storage/crates/AdsChestSlot.h"

#include "domain/progress/economy/ChestSlot.h"
#include "presentation/windows/rewards/CrateSlotContent.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

AdsChestSlot::AdsChestSlot(Progress::AdsIntervalSlot& slot)
    : Chain(slot) {}

AdsChestSlot::~AdsChestSlot() = default;

void AdsChestSlot::SetUp() {
    // The base creates the content holder that the mark is appended to, so it has to run first.
    Chain::SetUp();
    UI::New<UI::TexturedRect>()
        ->SetSprite(UI::Atlas::Sprite("home", "storage.chests.slot.ads"))
        .Style("top:82;right:3;")
        .SetName("_adsMark")
        .IgnoreEvents(true)
        .AppendTo(ContentHolder());
}

} // namespace Tarvok::Emvironments::Base
