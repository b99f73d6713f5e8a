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

#include <vector>

namespace Tarvok::GUI::Tutorial {

namespace UI = Nimbra::UI;
namespace Keys = UI::Animations;
using Nimbra::Common::Timer;

namespace {

constexpr core::Vec4 kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }
UI::Unit Px(float v) { return UI::Unit(v, UI::UnitType::pixel); }

// Steps, in pixels, in which the box looks for a clear height.
constexpr float kMessageStep = 4.0f;
// A box over the target itself counts this many times its hidden area.
constexpr float kTargetWeight = 4.0f;
// The room, in points, kept between the arrow or the box and what they keep clear of.
constexpr float kClearancePoints = 8.0f;

ScreenRect Grown(const ScreenRect& r) {
    const float by = kClearancePoints * UI::Metrics::pointScale;
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

ScreenRect BoxOf(const UI::Element& e) {
    const UI::StyleRect r = e.ToScreen(e.clientRect());
    return {r.left, r.top, r.right, r.bottom};
}

// How much of what is shown the rectangle hides.
float Hidden(const ScreenRect& r, const std::vector<ScreenRect>& shown) {
    float area = 0.0f;
    for (const ScreenRect& s : shown)
        area += r.OverlapArea(s);
    return area;
}

bool Inside(const ScreenRect& r, const ScreenRect& screen) {
    return r.left >= screen.left && r.top >= screen.top && r.right <= screen.right &&
           r.bottom <= screen.bottom;
}

// One place of the arrow: its anchor on the screen and the turn of its picture (0 points
// down, 180 up, -90 right, 90 left).
struct ArrowPlace {
    core::Vec2 anchor;
    float rotation = 0.0f;
};

// Places from the middle of a span outwards, a step at a time both ways.
template <class Make>
void FromTheMiddle(float from, float to, float step, std::vector<ArrowPlace>& places, Make make) {
    const float middle = (from + to) * 0.5f;
    places.push_back(make(middle));
    if (step <= 0.0f) return;
    for (float d = step; middle - d >= from || middle + d <= to; d += step) {
        if (middle - d >= from) places.push_back(make(middle - d));
        if (middle + d <= to) places.push_back(make(middle + d));
    }
}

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
    messageRect_ = MessageRectAt(position > 0.0f ? position * UI::Metrics::pointScale
                                                 : UI::Metrics::screenHeight +
                                                       (position - kCanvasHeight) * UI::Metrics::pointScale);
}

void TutorialDialog::BindEvens() {
    OnMeshRebuilded.Connect([this] { Place(); }, this);
}

void TutorialDialog::Update(float deltaSeconds) {
    ElementHighliter::Update(deltaSeconds);
    // What lies around the target comes and goes as windows open and lists fill.
    sincePlaced_ += deltaSeconds;
    sinceShown_ += deltaSeconds;
    if (sincePlaced_ >= kReplaceSeconds) Place();
}

void TutorialDialog::Place() {
    sincePlaced_ = 0.0f;
    UI::Element* target = Target();
    if (!target || target->IsRemoved()) return;
    ScreenRect at = ShownRect(*target);
    if (at.Empty()) at = BoxOf(*target);
    UI::Element* root = this;
    while (root->parentNode())
        root = root->parentNode();
    std::vector<ShownThing> things = ShownThings(*root, {this, target});
    std::vector<ScreenRect> shown;
    for (const ShownThing& thing : things)
        shown.push_back(Grown(thing.rect));
    // The target and what lies around it, in one figure that changes when anything moves.
    double mark = static_cast<double>(things.size());
    for (const ScreenRect& r : shown)
        mark = mark * 1.000001 + r.left + 3.0 * r.top + 7.0 * r.right + 11.0 * r.bottom;
    mark += at.left + 13.0 * at.top + 17.0 * at.right + 19.0 * at.bottom;
    if (mark != sceneMark_) stillSince_ = sinceShown_;
    sceneMark_ = mark;
    const bool settled = sinceShown_ - stillSince_ >= kSettleSeconds;
    if (!PlaceArrow(at, shown) && settled) {
        // Where the arrow has no clear place it keeps to its own over the target, and what
        // it would hide there steps aside until the highlight goes; not before the target
        // and all around it have come to rest, as pages slide and windows open.
        for (const ShownThing& thing : things)
            if (Grown(thing.rect).Overlaps(arrowRect_) && thing.whole->bVisible()) {
                thing.whole->Hide();
                movedAside_.emplace_back(thing.whole);
            }
        shown.clear();
        for (const ShownThing& thing : things)
            if (thing.whole->bVisible()) shown.push_back(Grown(thing.rect));
    }
    PlaceMessage(at, shown);
}

void TutorialDialog::OnRemove() {
    for (const core::Weak<UI::Element>& moved : movedAside_)
        if (UI::Element* e = moved.Get(); e && !e->IsRemoved()) e->Show();
    movedAside_.clear();
    ElementHighliter::OnRemove();
}

bool TutorialDialog::PlaceArrow(const ScreenRect& target, const std::vector<ScreenRect>& shown) {
    const core::Vec2 picture = _arrow->picture().v2Size();
    if (picture.x <= 0.0f || picture.y <= 0.0f) return true;
    const UI::Element* root = this;
    while (root->parentNode())
        root = root->parentNode();
    const ScreenRect screen = BoxOf(*root);
    // The arrow's tip is its picture's centre, and it bobs by a share of the screen's
    // height: lifted by that much more, even its nearest point stays off the edge and
    // off the words written along it.
    const float bob = Arrow::kAmplitudeOfHeight * UI::Metrics::screenHeight;
    const float lift = kArrowLiftPoints * UI::Metrics::pointScale + bob;
    const core::Vec2 upright(picture.x, picture.y + 2.0f * bob), lying(picture.y + 2.0f * bob, picture.x);
    const float cx = (target.left + target.right) * 0.5f;
    // Over the top edge's middle first; then along that edge, under the bottom edge,
    // and beside the target, half a picture's width a step.
    std::vector<ArrowPlace> places;
    const float hx = picture.x * 0.5f;
    places.push_back({{cx, target.top - lift}, 0.0f});
    FromTheMiddle(target.left + hx, target.right - hx, hx, places, [&](float x) {
        return ArrowPlace{{x, target.top - lift}, 0.0f};
    });
    FromTheMiddle(target.left + hx, target.right - hx, hx, places, [&](float x) {
        return ArrowPlace{{x, target.bottom + lift}, 180.0f};
    });
    FromTheMiddle(target.top + hx, target.bottom - hx, hx, places, [&](float y) {
        return ArrowPlace{{target.left - lift, y}, -90.0f};
    });
    FromTheMiddle(target.top + hx, target.bottom - hx, hx, places, [&](float y) {
        return ArrowPlace{{target.right + lift, y}, 90.0f};
    });
    const auto reach = [&](const ArrowPlace& p) {
        const bool across = p.rotation == 90.0f || p.rotation == -90.0f;
        return ScreenRect::Around(p.anchor, across ? lying : upright);
    };
    const auto clear = [&](const ArrowPlace& p) {
        const ScreenRect r = reach(p);
        return Inside(r, screen) && Hidden(r, shown) <= 0.0f;
    };
    // A place still clear is kept, so that the arrow does not hop as the screen moves.
    size_t chosen = places.size();
    if (arrowPlaced_ && arrowChoice_ < places.size() && clear(places[arrowChoice_])) chosen = arrowChoice_;
    for (size_t i = 0; i < places.size() && chosen == places.size(); ++i)
        if (clear(places[i])) chosen = i;
    const bool clearPlace = chosen != places.size();
    if (!clearPlace) {
        // Nowhere clear: its own place, or the first on the screen.
        chosen = 0;
        for (size_t i = 0; i < places.size(); ++i)
            if (Inside(reach(places[i]), screen)) {
                chosen = i;
                break;
            }
    }
    arrowChoice_ = chosen;
    arrowPlaced_ = true;
    const ArrowPlace& place = places[chosen];
    arrowRect_ = reach(place);
    const core::Vec2 origin = ToScreen(v2Position());
    _arrow->Left(Px(place.anchor.x - origin.x))
        .Top(Px(place.anchor.y - origin.y))
        .SetRotation(place.rotation);
    return clearPlace;
}

ScreenRect TutorialDialog::MessageRectAt(float top) const {
    const float scale = UI::Metrics::pointScale;
    const UI::Element* root = this;
    while (root->parentNode())
        root = root->parentNode();
    const ScreenRect screen = BoxOf(*root);
    const float middle = (screen.left + screen.right) * 0.5f, half = kCanvasWidth * scale * 0.5f;
    const ScreenRect canvas{middle - half, top, middle + half, top + kCanvasHeight * scale};
    // The portrait stands on the box's lower left corner and may rise above it.
    const core::Vec2 portrait = _baba->v2Size();
    const float left = canvas.left + 34.0f * scale, bottom = canvas.bottom - 34.0f * scale;
    return canvas.United({left, bottom - portrait.y, left + portrait.x, bottom});
}

void TutorialDialog::PlaceMessage(const ScreenRect& target, const std::vector<ScreenRect>& shown) {
    const float scale = UI::Metrics::pointScale;
    const UI::Element* root = this;
    while (root->parentNode())
        root = root->parentNode();
    const ScreenRect screen = BoxOf(*root);
    const float height = kCanvasHeight * scale;
    const float wanted = _dialogPosition > 0.0f ? screen.top + _dialogPosition * scale
                                                : screen.bottom + _dialogPosition * scale - height;
    std::vector<ScreenRect> avoid = shown;
    avoid.push_back(Grown(target));
    avoid.push_back(Grown(arrowRect_));
    const auto cost = [&](float top) {
        const ScreenRect r = MessageRectAt(top);
        return Hidden(r, avoid) + (kTargetWeight - 1.0f) * r.OverlapArea(target);
    };
    const auto fits = [&](float top) { return Inside(MessageRectAt(top), screen); };
    float chosen = wanted;
    bool found = messagePlaced_ && fits(messageTop_) && cost(messageTop_) <= 0.0f;
    if (found) chosen = messageTop_;
    // The nearest clear height to the one asked for, up or down.
    const float span = screen.bottom - screen.top;
    for (float d = 0.0f; !found && d <= span; d += kMessageStep)
        for (float top : {wanted - d, wanted + d})
            if (!found && fits(top) && cost(top) <= 0.0f) {
                chosen = top;
                found = true;
            }
    if (!found) {
        float least = -1.0f;
        for (float top = screen.top; top + height <= screen.bottom; top += kMessageStep)
            if (const float c = cost(top); fits(top) && (least < 0.0f || c < least)) {
                least = c;
                chosen = top;
            }
    }
    messageTop_ = chosen;
    messagePlaced_ = true;
    messageRect_ = MessageRectAt(chosen);
    _messageCanvas->Top(Px(chosen - ToScreen(v2Position()).y));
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
