/*
 * Puts the crate cards on the tab and brings them in one after the other. SetUp looks up each
 * card's slot in the game's state and leaves out a card whose slot is not there or is of another
 * kind; Appear then starts one timer per card that was built.
 */
#include "presentation/home/shop/ShopCrates.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/common/Timer.h"
#include "presentation/home/shop/ShopCrateOffer.h"
#include "presentation/home/shop/SmallCrateItem.h"
#include "presentation/kit/labels/TitleLine.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Helpers::TitleLine;
using GUI::Helpers::TitleLineStyle;

namespace {

// Goes by the same index as kSmallSlots: the left card sells entry 1, the middle one entry 4, the
// right one entry 2.
constexpr const char* kSmallPlaces[3] = {"top:194;center:-378;", "top:194;center:0;", "top:194;center:378;"};
constexpr const char* kOfferPlace = "top:884;center:-2;";

// The bought-crates slot at an entry of the list; none, with an error, when the
// configuration puts another kind or nothing there.
Progress::BuyableSlot* BuyableAt(int index) {
    // Without a game state there is nothing to look up and no error is logged; the tab is then
    // built with its title alone.
    if (!Progress::Game::HasState()) return nullptr;
    const auto& slots = Progress::Game::State().Crates().Slots();
    // The bound is checked before the access; the cast gives null both for an empty entry and for
    // another kind of slot.
    auto* slot = index < static_cast<int>(slots.size())
                     ? dynamic_cast<Progress::BuyableSlot*>(slots[static_cast<size_t>(index)].Get())
                     : nullptr;
    if (!slot) core::Log::Error("Crate slot {} is not a bought-crates slot", index);
    return slot;
}

} // namespace

ShopCrates::ShopCrates() = default;
ShopCrates::~ShopCrates() = default;

void ShopCrates::SetUp() {
    Chain::SetUp();
    _title = UI::New<TitleLine>(TitleLineStyle::LargeGradient, "shop.crates", true);
    _title->Top(71.0f).AppendTo(*this);
    for (int i = 0; i < 3; ++i) {
        Progress::BuyableSlot* slot = BuyableAt(kSmallSlots[i]);
        // A skipped card leaves its place empty, as the places go by i and the others do not move
        // up.
        if (!slot) continue;
        auto card = UI::New<SmallCrateItem>(*slot);
        card->Style(kSmallPlaces[i]).AppendTo(*this);
        _crates.push_back(card);
    }
    if (Progress::BuyableSlot* slot = BuyableAt(kOfferSlot)) {
        _crateOffer = UI::New<ShopCrateOffer>(*slot);
        _crateOffer->Style(kOfferPlace).AppendTo(*this);
    }
}

void ShopCrates::Appear() {
    _title->ShowAnimation();
    for (size_t i = 0; i < _crates.size(); ++i) {
        // The timer holds the card weakly, since it may be gone or removed before the timer fires.
        Nimbra::Common::Timer::Create(
            kStaggerSeconds * static_cast<float>(i),
            [card = core::Weak<SmallCrateItem>(_crates[i].Get())] {
                if (SmallCrateItem* c = card.Get(); c && !c->IsRemoved()) c->Appear();
            },
            "show crate " + std::to_string(i));
    }
    // The offer waits 0.15 seconds, after 0, 0.05 and 0.1 for the small cards, even when fewer of
    // them were built.
    if (_crateOffer)
        Nimbra::Common::Timer::Create(
            kStaggerSeconds * 3.0f,
            [card = core::Weak<ShopCrateOffer>(_crateOffer.Get())] {
                if (ShopCrateOffer* c = card.Get(); c && !c->IsRemoved()) c->Appear();
            },
            "show crate offer");
}

} // namespace Tarvok::Emvironments::Base
