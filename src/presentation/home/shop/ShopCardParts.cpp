/*
 * Builds the pieces a crate card is put together from and plays the card's entrance. The builders
 * append each new element to the parent the caller names and hand it back; the texts share one
 * label helper, which fixes the font and the centring and keeps the label out of event handling.
 * Styles mostly come from the caller, so a part styled with opacity 0 stays unseen until Enter, or
 * another fade, raises it. No state is kept here between calls.
 */
#include "presentation/home/shop/ShopCardParts.h"

#include "domain/progress/economy/Chest.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <algorithm>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;

namespace {

constexpr core::Vec4 kHintInk{0.0824f, 0.149f, 0.2078f, 1.0f};

core::Ref<UI::Label> MainLabel(UI::Element& parent, float sizePoints, UI::TextVAlign valign,
                               const char* style, const char* name) {
    core::Ref<UI::Label> label =
        UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(sizePoints, UI::UnitType::points),
                           UI::TextAlign::center, valign)
            ->Style(style)
            .SetName(name)
            .AppendTo(parent)
            .Ref();
    // A label lies on top of its parent and must not take the events meant for what is beneath it.
    label->IgnoreEvents(true);
    return label;
}

} // namespace

core::Ref<UI::Label> ShopCardParts::CrateName(UI::Element& parent, Progress::Chest& crate, float sizePoints,
                                              const char* style) {
    auto label = MainLabel(parent, sizePoints, UI::TextVAlign::middle, style, "_crateName");
    // The text arrives const, so the change is made on a copy: "Big", a line break and "Crate"
    // become "Big Crate", one character for one.
    label->SetTextByID(crate.Prefab().Name(), [](const std::string& text) {
        std::string line = text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        return line;
    });
    return label;
}

core::Ref<UI::Label> ShopCardParts::CrateDescription(UI::Element& parent, Progress::Chest& crate,
                                                     float sizePoints, const char* style) {
    auto label = MainLabel(parent, sizePoints, UI::TextVAlign::middle, style, "_crateDesc");
    label->SetTextByID(crate.Prefab().Description());
    return label;
}

core::Ref<UI::TexturedRect> ShopCardParts::CratePicture(UI::Element& parent, Progress::Chest& crate,
                                                        float scale, const char* style) {
    core::Ref<UI::TexturedRect> icon =
        UI::New<UI::TexturedRect>()->Style(style).SetName("_icon").AppendTo(parent).Ref();
    icon->IgnoreEvents(true);
    const auto& picture = crate.Picture();
    // The picture is bound to the element through the lazy texture, so the icon can be returned
    // and laid out before the picture is there.
    Tarvok::Common::LazyTexture::For(picture)->SimpleBindTo(*icon, scale);
    return icon;
}

core::Ref<UI::Label> ShopCardParts::HintLabel(UI::Element& parent, const std::string& key, float sizePoints,
                                              float lineHeight, const char* style, const char* name) {
    auto label = MainLabel(parent, sizePoints, UI::TextVAlign::top, style, name);
    // Dark on the pale hint bubble.
    label->SetColorFilling().SetLineHeight(lineHeight).SetColor(kHintInk);
    label->SetTextByID(key);
    return label;
}

core::Ref<UI::TexturedRect> ShopCardParts::EpicItemHint(UI::Element& parent, const char* backStyle,
                                                        core::Ref<UI::Label>& label) {
    core::Ref<UI::TexturedRect> back = UI::New<UI::TexturedRect>()
                                           ->SetSprite(UI::Atlas::Sprite("home", "shop.crate.hint.back"))
                                           .Style(backStyle)
                                           .SetName("_epicItemHintBack")
                                           .AppendTo(parent)
                                           .Ref();
    // The label is a child of the bubble, so its 80% is of the bubble's width. It has its own
    // opacity of 0, so a caller must fade in both the returned bubble and this label.
    label = HintLabel(*back, "crate.epic.item.loot", UIParams::readableTextPoints, 1.0f,
                      "top:8;center:0;width:80%;opacity:0;", "_epicItemHintLabel");
    // The bubble holds one line: each language words the hint short enough for it.
    label->SetMultyline(false);
    return back;
}

void ShopCardParts::Enter(UI::Element& card, std::initializer_list<UI::Element*> parts) {
    card.Show();
    // The resting place is read before the card is moved, as it is the animation's target: a card
    // at 194 jumps to 144 and slides back to 194. The caller must therefore have placed the card
    // first.
    const float top = card.top().value;
    card.Top(top - 50.0f);
    card.StopAnimation(false);
    card.Animate(UIParams::appearTime, UIParams::smoothStop(),
                 {core::Make<UI::Animations::Top>(top), core::Make<UI::Animations::Opacity>(1.0f)});
    // A null entry stands for a part the card did not build, so callers can list optional parts
    // unchecked.
    for (UI::Element* part : parts)
        if (part) GUI::FadeTo(*part, 1.0f, UIParams::appearTime, &UIParams::smoothStop());
}

// Unlike the labels, the zone keeps its events, as it is there to be tapped. The returned
// reference keeps nothing alive; a caller that may outlive the parent needs a reference of its own
// kind that does.
UI::Element& ShopCardParts::TapZone(UI::Element& parent, const char* style, const char* name) {
    UI::Element& zone = UI::New<UI::Rect>()->Style(style).SetName(name).AppendTo(parent);
    zone.SetOuter(true, nullptr);
    return zone;
}

} // namespace Tarvok::Emvironments::Base
