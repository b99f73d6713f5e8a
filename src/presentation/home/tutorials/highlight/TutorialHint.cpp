/*
 * Shows a highlight over a target with a text box and an arrow pointing at it. SetUp builds the
 * box, its label and the arrow once, and from then on each mesh rebuild of the overlay runs
 * PlaceHint, which works out both places afresh from the target's position and size. SetHintText
 * needs SetUp to have run, as the label is made there. RemoveHint drops the box and the arrow but
 * leaves the overlay.
 */
#include "presentation/home/tutorials/highlight/TutorialHint.h"

#include "presentation/home/tutorials/highlight/TutorialDialog.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"

#include <stdexcept>

namespace Tarvok::GUI::Tutorial {

namespace UI = Nimbra::UI;

namespace {

UI::Unit Pt(float v) { return UI::Unit(v, UI::UnitType::points); }
UI::Unit Px(float v) { return UI::Unit(v, UI::UnitType::pixel); }

} // namespace

const char* HintPositionName(HintPosition position) {
    switch (position) {
    case HintPosition::topLeft:
        return "topLeft";
    case HintPosition::top:
        return "top";
    case HintPosition::topRight:
        return "topRight";
    case HintPosition::right:
        return "right";
    case HintPosition::bottom:
        return "bottom";
    case HintPosition::bottomRight:
        return "bottomRight";
    case HintPosition::bottomLeft:
        return "bottomLeft";
    case HintPosition::left:
        return "left";
    }
    // Reached only by a value outside the enumerators; with no default above, a compiler can warn
    // when a new one lacks its case.
    return "unknown";
}

TutorialHint::TutorialHint(UI::Element* target, float paddingPoints, float textWidth)
    : ElementHighliter(target)
    , _paddingPoints(paddingPoints)
    , _textWidth(textWidth) {}

TutorialHint::~TutorialHint() = default;

void TutorialHint::SetUp() {
    ElementHighliter::SetUp();
    SetSprite(UI::Atlas::Sprite("main", TutorialDialog::kSoftSprite), Px(TutorialDialog::kSpriteBorderPixels),
              Pt(TutorialDialog::kBandPoints), Pt(_paddingPoints));
    SetVisibleAlpha(TutorialDialog::kOverlayAlpha);
    _hintBack = UI::New<UI::Panel>(Pt(35.0f))
                    ->SetSprite(UI::Atlas::Sprite("main", kBackSprite), UI::Unit(35.0f))
                    .Style("height:325;")
                    .Width(Pt(_textWidth))
                    .SetName("_hintBack")
                    .IgnoreEvents(true)
                    .AppendTo(*this)
                    .Ref();
    _hintText =
        UI::New<UI::Label>(UIParams::mainFont(), Pt(40.0f), UI::TextAlign::center, UI::TextVAlign::middle)
            ->Style("width:100%;height:100%;padding:0,25,0,25;")
            .SetName("_hintText")
            .IgnoreEvents(true)
            .AppendTo(*_hintBack)
            .Ref();
    _hintText->SDF_Effect_Stroke(core::Vec4(0.0f, 0.0f, 0.0f, 1.0f), 0.7f, 0.95f);
    _arrow = UI::New<Arrow>();
    _arrow->AppendTo(*this);
    OnMeshRebuilded.Connect([this] { PlaceHint(); }, this);
}

void TutorialHint::SetHintText(const std::string& text) { _hintText->SetText(text); }

// The position is stored even with no target, so the next placing uses it.
void TutorialHint::SetHintText(const std::string& text, HintPosition position) {
    _hintPosition = position;
    SetHintText(text);
    if (Target()) PlaceHint();
}

// The references are cleared too, so a second call does nothing and PlaceHint and SetOverlayType
// pass over what is gone.
void TutorialHint::RemoveHint() {
    if (_arrow) _arrow->Remove();
    if (_hintBack) _hintBack->Remove();
    _arrow.Reset();
    _hintBack.Reset();
}

ElementHighliter& TutorialHint::SetOverlayType(HighlighterOverlay type) {
    ElementHighliter::SetOverlayType(type);
    const bool shown = type == HighlighterOverlay::visible;
    for (UI::Element* e :
         {static_cast<UI::Element*>(_hintBack.Get()), static_cast<UI::Element*>(_arrow.Get())})
        if (e) shown ? e->Show() : e->Hide();
    return *this;
}

void TutorialHint::PlaceHint() {
    const UI::Element* target = Target();
    if (!target || !_hintBack || !_arrow) return;
    const float s = UI::Metrics::pointScale;
    // Offsets are taken in the overlay's frame, which spans the screen.
    const core::Vec2 origin = v2Position();
    const float x = target->v2Position().x - origin.x, y = target->v2Position().y - origin.y;
    const float w = target->v2Size().x, h = target->v2Size().y;
    const float W = v2Size().x;
    // The box's width in pixels; it must follow the width SetUp gives the box, or the centring
    // below drifts.
    const float t = _textWidth * s;
    const float c = x + w / 2.0f;
    // The box is centred on the target, moved left when it would pass the right edge.
    const float edge = kEdgePoints * s;
    // With W 1000, edge 20, t 400 and c 900, the box would end at 1100, 120 past the limit of 980,
    // so the centre moves to 780.
    const float centre = c - std::max(0.0f, c + t / 2.0f - (W - edge));
    switch (_hintPosition) {
    case HintPosition::left:
        // W - x is the target's left edge measured from the overlay's right; 163 is about half the
        // box's height of 325, which centres it on the target's middle.
        _hintBack->Right(Px((W - x) + 170.0f * s)).Top(Px((y + (y + h)) / 2.0f - 163.0f * s));
        _arrow->Right(Px((W - x) + 110.0f * s)).Top(Px((y + (y + h)) / 2.0f)).SetRotation(-90.0f);
        break;
    case HintPosition::bottom:
        // The arrow takes c, not centre, so it still points at the target when the box has been
        // shifted.
        _arrow->Left(Px(c)).Top(Px(y + h + 25.0f * s)).SetRotation(180.0f);
        _hintBack->Left(Px(centre - t / 2.0f)).Top(Px(y + h + 85.0f * s));
        break;
    case HintPosition::top:
        _arrow->Left(Px(c)).Top(Px(y - 25.0f * s)).SetRotation(0.0f);
        // The left edge is held too: with t 400, c 100 and edge 20 the box would start at -100 and
        // is put at 20.
        _hintBack->Left(Px(centre - t / 2.0f < edge ? edge : centre - t / 2.0f))
            .Top(Px(y - 85.0f * s - 326.0f * s));
        break;
    default:
        // Only left, bottom and top can be placed; another position throws out of SetHintText when
        // there is a target.
        throw std::logic_error(std::string("Not implement text position ") + HintPositionName(_hintPosition));
    }
}

} // namespace Tarvok::GUI::Tutorial
