/*
 * Builds the card that stands for a crate slot: a back sprite, a title strip tinted from the
 * slot's prefab and a holder for the crate picture. The constructor just stores the slot, and
 * SetUp creates the children, so titleLabel() and iconHolder() depend on it having run. Two
 * prefabs are read: the slot's own gives the strip colour, the crate's gives the name.
 */
#include "presentation/windows/rewards/CrateSlotContent.h"

#include "domain/progress/economy/Chest.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollectionPrefab.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "ui/drawables/Atlas.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

CrateSlotContent::CrateSlotContent(Progress::ChestSlot& slot)
    : _slot(&slot) {}

CrateSlotContent::~CrateSlotContent() = default;

void CrateSlotContent::SetUp() {
    QuadApi::SetUp();
    const UI::Atlas& home = UI::Atlas::Get("home");
    SetSprite(home["storage.chests.slot.back"], UI::SpriteSetMode::textureOnly);
    Style("width:275;height:432;padding:3;").SetName("CrateSlotContent");
    const auto& tint = _slot->Prefab().TitleColor();
    _titleHolder = UI::New<UI::TexturedRect>()
                       ->SetSprite(home["storage.chests.slot.title.back"], UI::SpriteSetMode::textureOnly)
                       .Style("width:100%;height:83;")
                       .SetColor(core::Vec4(tint[0], tint[1], tint[2], tint[3]))
                       .SetName("_titleHolder")
                       .AppendTo(*this)
                       .Ref();
    UI::New<UI::TexturedRect>()->Style("width:100%;height:3;bottom:0;color:#0b7eab;").AppendTo(*_titleHolder);
    _titleLabel = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(34.0f, UI::UnitType::points),
                                     UI::TextAlign::center, UI::TextVAlign::top)
                      ->Style("width:100%;top:2;")
                      .SetName("_titleLabel")
                      .AppendTo(*_titleHolder)
                      .Ref();
    _titleLabel->SDF_SetThreshold(0.1f, 0.42f);
    // One line: a long name shrinks to the strip instead of running out of it.
    _titleLabel->SetMultyline(false);
    // Attached before SetTextByID below, so the hook covers the first text as well as later ones.
    // The cast to Label holds because the handler is set on this label alone, and it captures
    // nothing, so it does not tie the card's lifetime to the label's.
    _titleLabel->OnTextRebuild([](UI::Element& e, UI::Event&) {
        Helpers::LabelUtility::SqueezeLabelOnRebuild(static_cast<UI::Label&>(e), 12, 0.95f);
    });
    _titleLabel->SetTextByID(_slot->Crate().Prefab().Name());
    _iconHolder = UI::New<UI::TexturedRect>()
                      ->Style("center:0;middle:42;z-index:10;")
                      .SetName("_iconHolder")
                      .AppendTo(*this)
                      .Ref();
    const auto& picture = _slot->Crate().Picture();
    // SetUp does not wait for the picture; the holder has to exist first because the binding takes
    // it as its target.
    Common::LazyTexture::For(picture)->SimpleBindTo(*_iconHolder, 1.0f);
}

} // namespace Tarvok::GUI::Components
