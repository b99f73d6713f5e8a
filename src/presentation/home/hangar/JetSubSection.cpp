/*
 * Drives one selection among the jet cards and passes it on to the jets scene, the title block and
 * the button that changes the active jet. SetUp builds the list first, then the button, then the
 * cards, because creating the cards already selects one and that selection refreshes the button.
 * The active slot is not stored here: it is read from the hangar's progress state, observed there,
 * and written by MakeMainAction. Removal hands the title block back to the active jet.
 */
#include "presentation/home/hangar/JetSubSection.h"

#include "core/Deferred.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/scene/SceneObject.h"
#include "presentation/home/hangar/HangarShipTitleBlock.h"
#include "presentation/home/hangar/JetListItem.h"
#include "presentation/home/hangar/JetsStudioDescripter.h"
#include "presentation/home/hangar/MakeMainButton.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/widgets/ScrollBars.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
// A full-block character in colour fff and a space, which CreateList puts in front of the list
// title.
constexpr const char* kBlockStr = "<* c:fff;>\u2588</> ";
constexpr core::Vec4 kListTeal{0.0f, 0.2157f, 0.3059f, 1.0f};
constexpr core::Vec4 kScrollBarColor{0.23f, 0.37f, 0.51f, 1.0f};
// Needs a game state to exist, which is why OnRemove asks HasState before calling it.
Progress::Hangar& TheHangar() { return Progress::Game::State().Hangar(); }
} // namespace

JetSubSection::JetSubSection(HangarShipTitleBlock& infoBlock)
    : HangarScopedSubSection(kScopePath)
    , _infoBlock(&infoBlock) {}

JetSubSection::~JetSubSection() = default;

void JetSubSection::SetUp() {
    HangarScopedSubSection::SetUp();
    SetName("JetSubSection");
    CreateList();
    // Must come before CreateCards: that call selects a card, and UpdateMainButton returns early
    // while the button is still null.
    _makeMainButton = UI::New<MakeMainButton>();
    _makeMainButton->Style("center:0;bottom:820;z-index:10;").AppendTo(*this);
    _makeMainButton->SetAction(core::Weakly(this, [](JetSubSection& self) { self.MakeMainAction(); }));
    _makeMainButton->Appear();
    CreateCards();
    // Whether the button is shown depends on the active slot as well as on the selection.
    // MakeMainAction relies on this binding, as it changes the active slot without calling
    // UpdateMainButton itself.
    GUI::BindWhileAlive<core::Ref<Progress::ShipSlot>>(
        *this, TheHangar().ActiveSlot(),
        [this](const core::Ref<Progress::ShipSlot>&) { UpdateMainButton(); });
}

// The title strip and the scrolling zone are both children of the 590-high back. The zone starts
// at 100 and is 430 high, so it ends at 530 and leaves 60 below it, where CreateCards later puts
// the scroll bar.
void JetSubSection::CreateList() {
    jetListBack_ = UI::New<UI::TexturedRect>()
                       ->Style("width:100%;height:590;center:0;bottom:220;z-index:10;")
                       .SetName("_jetListBack")
                       .SetColor(kListTeal)
                       .AppendTo(*this)
                       .Ref();
    jetListTitleBack_ = UI::New<UI::TexturedRect>()
                            ->SetSprite(UI::Atlas::Get("home")["hangar.jetlist.title.back"])
                            .Style("width:100%;top:0;center:0;")
                            .SetName("_jetListTitleBack")
                            .AppendTo(*jetListBack_)
                            .Ref();
    titleLabel_ =
        UI::New<UI::Label>(GUI::UIParams::mainFont(), Points(44), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("top:21;center:0;width:100%;")
            .SetName("_titleLabel")
            .AppendTo(*jetListTitleBack_)
            .Ref();
    // The block prefix is added by a function applied to the looked-up text, so the localized
    // strings need not contain it.
    titleLabel_->SetTextByID("hangar.jetlist.title",
                             [](const std::string& text) { return kBlockStr + text; });
    scrollingZone_ = UI::New<UI::ScrollingZoneHorizontal>()
                         ->Style("width:100%;height:430;top:100;")
                         .SetName("scrolling zone")
                         .AppendTo(*jetListBack_)
                         .Ref();
}

void JetSubSection::CreateCards() {
    Progress::Hangar& hangar = TheHangar();
    const core::Ref<Progress::ShipSlot> active = hangar.ActiveSlot().Value();
    const auto& jets = hangar.Slots();
    for (size_t i = 0; i < jets.size(); ++i) {
        core::Ref<JetListItem> card = UI::New<JetListItem>(jets[i]);
        // Cards stand at a fixed step in slot order: card 0 at 32, card 1 at 312, card 2 at 592.
        card->Top(10.0f)
            .Left(kCardStepPoints * static_cast<float>(i) + kCardLeftPoints)
            .AppendTo(*scrollingZone_);
        card->SetAction(
            core::Weakly(this, [](JetSubSection& self, JetListItem& item) { self.SelectSlot(item); }));
        _slots.push_back(card);
        // Only marks the active jet's card. SelectSlot runs once after the loop, so filling the
        // list does not load a model per card.
        if (jets[i] == active) _Selected = card.Get();
    }
    const float n = static_cast<float>(_slots.size());
    // The content width grows with the number of cards: three give 3 * 280 + 60 = 900, which is
    // then multiplied by pointScale. The card offsets above are passed without that factor.
    scrollingZone_->SetScrollingZoneSize(UI::Metrics::pointScale * (n * kCardStepPoints + kListTailPoints));
    // If no slot matches the active one, the first card is taken. An empty hangar leaves the
    // selection null, and the next line then selects nothing.
    if (!_Selected && !_slots.empty()) _Selected = _slots.front().Get();
    if (JetListItem* card = _Selected.Get()) SelectSlot(*card);
    scrollBar_ = UI::New<GUI::Helpers::ScrollBarHorizontal>(*scrollingZone_, 40.0f);
    // Attached to the list back and not to the scrolling zone, so it is no part of the content
    // that scrolls.
    scrollBar_->Style("bottom:33;width:100%;z-index:40;padding:0,44,0,44;").AppendTo(*jetListBack_);
    scrollBar_->SetScrollBarColor(kScrollBarColor);
    scrollBar_->Appear();
}

// The selection is stored first because UpdateMainButton reads it. The studio and the title block
// are each optional: if one is absent, the other is still updated.
void JetSubSection::SelectSlot(JetListItem& slotUI) {
    _Selected = &slotUI;
    UpdateMainButton();
    if (JetsStudioDescripter* studio = Studio()) studio->Select(*slotUI.ShipSlot);
    if (HangarShipTitleBlock* info = _infoBlock.Get()) {
        info->SetShownSlot(slotUI.ShipSlot);
        info->SetCompareSlot(slotUI.ShipSlot);
    }
}

void JetSubSection::UpdateMainButton() {
    JetListItem* selected = _Selected.Get();
    if (!selected || !_makeMainButton) return;
    // With slot A active, selecting an opened slot B shows the button, while selecting A itself or
    // a locked slot C hides it.
    const bool canMakeMain =
        selected->ShipSlot != TheHangar().ActiveSlot().Value() && selected->ShipSlot->IsOpened().Value();
    if (canMakeMain)
        _makeMainButton->Show();
    else
        _makeMainButton->Hide();
}

void JetSubSection::MakeMainAction() {
    JetListItem* selected = _Selected.Get();
    if (!selected) return;
    Progress::Hangar& hangar = TheHangar();
    hangar.SetActiveSlot(selected->ShipSlot);
    // The active slot is read back from the hangar, so the title block gets what the hangar holds
    // after the call.
    if (HangarShipTitleBlock* info = _infoBlock.Get()) info->SetCompareSlot(hangar.ActiveSlot().Value());
}

// Without a game state there is no active slot to return to, so the title block is left alone. The
// base removal runs in either case.
void JetSubSection::OnRemove() {
    // Leaving the list ends the comparison, the active jet against itself, and the
    // strip names the active jet again.
    if (Progress::Game::HasState())
        if (HangarShipTitleBlock* info = _infoBlock.Get()) {
            info->SetShownSlot(nullptr);
            info->SetCompareSlot(TheHangar().ActiveSlot().Value());
        }
    HangarScopedSubSection::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
