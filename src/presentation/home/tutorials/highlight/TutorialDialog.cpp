#include "presentation/home/tutorials/highlight/TutorialDialog.h"

#include "core/Deferred.h"
#include "framework/common/Timer.h"
#include "presentation/home/tutorials/highlight/Arrow.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/elements/Metrics.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Tutorial {

namespace UI = Nimbra::UI;
namespace Keys = UI::Animations;
using Nimbra::Common::Timer;

namespace {

constexpr core::Vec4 kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }
UI::Unit Px(float v) { return UI::Unit(v, UI::UnitType::pixel); }

core::Ref<UI::TexturedRect> Glow(UI::Element& parent, const char* name, const char* style) {
    return UI::New<UI::TexturedRect>()
        ->SetSprite(UI::Atlas::Sprite("main", "slot.back.glow"))
        .Style(style)
        .SetColor(kClearWhite)
        .SetName(name)
        .IgnoreEvents(true)
        .AppendTo(parent)
        .Ref();
}

} // namespace

TutorialDialog::TutorialDialog(UI::Element* target, std::string messageID, float dialogPosition)
    : ElementHighliter(target)
    , _messageID(std::move(messageID))
    , _dialogPosition(dialogPosition) {}

TutorialDialog::~TutorialDialog() = default;

void TutorialDialog::SetUp() {
    ElementHighliter::SetUp();
    DialogInit();
    CreateMessage();
    _arrow = UI::New<Arrow>();
    _arrow->AppendTo(*this);
    ShowMessage(_dialogPosition);
    BindEvens();
}

void TutorialDialog::DialogInit() {
    SetSprite(UI::Atlas::Sprite("main", kSoftSprite), Px(kSpriteBorderPixels), Pt(kBandPoints),
              Pt(kPaddingPoints));
    SetVisibleAlpha(kOverlayAlpha);
}

void TutorialDialog::CreateMessage() {
    const UI::Atlas& home = UI::Atlas::Get("home");
    _messageCanvas = UI::New<UI::Panel>(Pt(47.0f))
                         ->SetSprite(home["event.reward.message.canvas"], UI::Unit(47.0f))
                         .Style("middle:-538;center:0;width:100;height:335;opacity:0;")
                         .SetName("_messageCanvas")
                         .IgnoreEvents(true)
                         .AppendTo(*this)
                         .Ref();
    _baba = UI::New<UI::TexturedRect>()
                ->SetSprite(home["event.reward.baba"])
                .Style("left:34;bottom:34;z-index:10;opacity:0;")
                .SetName("_baba")
                .IgnoreEvents(true)
                .AppendTo(*_messageCanvas)
                .Ref();
    _baba->SetOuter(true, nullptr);
    auto glowHolder = UI::New<UI::Rect>()
                          ->Style("center:0;middle:0;width:1094;height:269;")
                          .SetName("backGlowHolder")
                          .IgnoreEvents(true)
                          .AppendTo(*_messageCanvas)
                          .Ref();
    _messageTopGlow = Glow(*glowHolder, "_messageTopGlow", "middle:-60%;center:0;height:120%;width:100%;");
    _messageBottomGlow =
        Glow(*glowHolder, "_messageBottomGlow", "middle:60%;center:0;height:80%;width:100%;");
    _messageText =
        UI::New<UI::Label>(UIParams::titleFont(), Pt(40.0f), UI::TextAlign::left, UI::TextVAlign::middle)
            ->Style("top:40;right:100;width:690;height:240;opacity:0;")
            .SetName("_messageText")
            .IgnoreEvents(true)
            .AppendTo(*_messageCanvas)
            .Ref();
    _messageText->SetLineHeight(1.3f);
    _messageText->SetTextByID(_messageID);
}

void TutorialDialog::ShowMessage(float position) {
    _messageCanvas->Animate(0.3f, {core::Make<Keys::Width>(kCanvasWidth), core::Make<Keys::Opacity>(1.0f)});
    FadeTo(*_messageTopGlow, 0.12f, 0.2f);
    FadeTo(*_messageBottomGlow, 0.12f, 0.2f);
    Timer::Create(0.3f, core::Weakly(this, [](TutorialDialog& self) { FadeTo(*self._baba, 1.0f, 0.1f); }),
                  "show _baba");
    Timer::Create(0.35f,
                  core::Weakly(this, [](TutorialDialog& self) { FadeTo(*self._messageText, 1.0f, 0.15f); }),
                  "show _messageText");
    if (position > 0.0f)
        _messageCanvas->Top(position);
    else
        _messageCanvas->Bottom(-position);
}

void TutorialDialog::BindEvens() {
    OnMeshRebuilded.Connect([this] { PlaceArrow(); }, this);
}

void TutorialDialog::PlaceArrow() {
    const UI::Element* target = Target();
    if (!target) return;
    const core::Vec2 origin = v2Position();
    const float centre = target->v2Position().x + target->v2Size().x * 0.5f - origin.x;
    // The arrow's tip is its picture's centre, and it bobs by a share of the screen's
    // height: lifted by that much more, even its lowest point stays clear of the
    // target's own top edge and of the words written along it.
    const float bob = Arrow::kAmplitudeOfHeight * UI::Metrics::screenHeight;
    const float top = target->v2Position().y - kArrowLiftPoints * UI::Metrics::pointScale - bob - origin.y;
    _arrow->Left(Px(centre)).Top(Px(top)).SetRotation(0.0f);
}

ElementHighliter& TutorialDialog::SetOverlayType(HighlighterOverlay type) {
    ElementHighliter::SetOverlayType(type);
    const bool shown = type == HighlighterOverlay::visible;
    if (shown) {
        _messageCanvas->Show();
        _arrow->Show();
    } else {
        _messageCanvas->Hide();
        _arrow->Hide();
    }
    return *this;
}

} // namespace Tarvok::GUI::Tutorial
