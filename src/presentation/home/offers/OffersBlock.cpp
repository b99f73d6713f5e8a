/*
 * Keeps a column of buttons in step with the offers section: set-up builds one per accepted offer,
 * then the section's two signals add or drop buttons. List order is the layout: a button's top is
 * its index times the step, and the block's height is the count times the step. The handlers hold
 * the block weakly, and removal disconnects them from the same profile they were connected to.
 */
#include "presentation/home/offers/OffersBlock.h"

#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "presentation/home/offers/BannerParts.h"
#include "presentation/home/offers/OfferButton.h"

#include <algorithm>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {
// Null while there is no game state; the column then stays empty and subscribes to nothing.
Progress::OffersSection* Section() {
    return Progress::Game::HasState() ? &Progress::Game::State().Store().OffersSection() : nullptr;
}
} // namespace

OffersBlock::OffersBlock(Filter filter)
    : _filter(std::move(filter)) {}

OffersBlock::~OffersBlock() = default;

bool OffersBlock::Timed(const Progress::Offer& offer) { return Offers::TimerPart(offer) != nullptr; }

void OffersBlock::SetUp() {
    Chain::SetUp();
    Style("width:300;middle:0;z-index:40;").SetName("OffersBlock");
    CreateComponents();
    BindEvents();
}

void OffersBlock::CreateComponents() {
    if (Progress::OffersSection* section = Section())
        for (const core::Ref<Progress::Offer>& offer : section->Offers())
            if (offer->HaveWindow() && _filter(*offer)) AddButton(*offer);
    Height(static_cast<float>(_offersList.size()) * BUTTONS_TOP_STEP);
}

// The top is read from the list size before the push, so a third button lands at 2 * 300 = 600.
// The caller sets the height afterwards.
void OffersBlock::AddButton(Progress::Offer& offer) {
    auto button = UI::New<OfferButton>(&offer);
    button->Top(static_cast<float>(_offersList.size()) * BUTTONS_TOP_STEP).AppendTo(*this);
    _offersList.push_back(button);
}

void OffersBlock::OfferAdded(Progress::Offer& offer) {
    if (IsRemoved() || !offer.HaveWindow() || !_filter(offer)) return;
    AddButton(offer);
    Height(static_cast<float>(_offersList.size()) * BUTTONS_TOP_STEP);
}

// The filter is not asked again: an offer that has no button here matches nothing, and the column
// is laid out as before.
void OffersBlock::OfferRemoved(Progress::Offer& offer) {
    if (IsRemoved() || !offer.HaveWindow()) return;
    // Holds the dropped buttons so that Remove runs on them after the list has already let them
    // go.
    std::vector<core::Ref<OfferButton>> gone;
    std::erase_if(_offersList, [&](const core::Ref<OfferButton>& button) {
        if (button->offer() != &offer) return false;
        gone.push_back(button);
        return true;
    });
    for (const auto& button : gone)
        if (!button->IsRemoved()) button->Remove();
    Reposition();
}

void OffersBlock::Reposition() {
    for (size_t i = 0; i < _offersList.size(); ++i)
        _offersList[i]->Top(static_cast<float>(i) * BUTTONS_TOP_STEP);
    Height(static_cast<float>(_offersList.size()) * BUTTONS_TOP_STEP);
}

void OffersBlock::BindEvents() {
    Progress::OffersSection* section = Section();
    if (!section) return;
    // The profile is remembered because the current game state may be another one by the time the
    // block is removed.
    _profile = core::Weak<Progress::GameProgress>(&Progress::Game::State());
    _added = section->OnOfferAdded.Connect([weak = core::Weak<OffersBlock>(this)](Progress::Offer& offer) {
        if (OffersBlock* self = weak.Get()) self->OfferAdded(offer);
    });
    _removed =
        section->OnOfferRemoved.Connect([weak = core::Weak<OffersBlock>(this)](Progress::Offer& offer) {
            if (OffersBlock* self = weak.Get()) self->OfferRemoved(offer);
        });
}

// Clearing the profile makes a second call do nothing; a profile already gone needs no
// disconnecting.
void OffersBlock::UnbingEvents() {
    if (Progress::GameProgress* profile = _profile.Get()) {
        profile->Store().OffersSection().OnOfferAdded.Disconnect(_added);
        profile->Store().OffersSection().OnOfferRemoved.Disconnect(_removed);
    }
    _profile = {};
    _added = {};
    _removed = {};
}

void OffersBlock::OnRemove() {
    Chain::OnRemove();
    UnbingEvents();
}

} // namespace Tarvok::Emvironments::Base
