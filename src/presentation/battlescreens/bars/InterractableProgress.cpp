/*
 * Shows an interaction's progress as a ring near its object. SetUp makes a dim full circle and,
 * centred on it, a second arc that starts hidden; SetProgress then sizes and colours that arc, and
 * Update keeps both beside the object while it lives.
 */
#include "presentation/battlescreens/bars/InterractableProgress.h"

#include "engine/scene/SceneObject.h"
#include "presentation/battlescreens/bars/HealthBars.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;

namespace {
constexpr float kRadius = 30.0f;
constexpr float kThickness = 1.0f;
// A quarter turn back from angle zero, shared by both arcs so that they begin at the same point.
constexpr float kStart = -1.5707f;
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

InterractableProgress::InterractableProgress(engine::SceneObject& target)
    : Chain(Points(kRadius), Points(kThickness), kStart, kFullCircle, 2.0f)
    , _targetTransform(&target) {}

void InterractableProgress::SetUp() {
    Chain::SetUp();
    const UI::AtlasSprite ring = UI::Atlas::Sprite("battle", "interract.progress");
    SetSprite(ring, UI::SpriteSetMode::textureAndSize);
    SetColor(core::Vec4(0.3f, 0.3f, 0.3f, 0.4f)).SetName("InterractableProgress").IgnoreEvents(true);
    AppendToRoot();
    _progressArc = UI::New<UI::Arc>(Points(kRadius), Points(kThickness), kStart, 0.0f, 2.0f);
    _progressArc->SetSprite(ring, UI::SpriteSetMode::textureAndSize)
        .Style("center:0px;middle:0px;")
        .SetName("_progressArc")
        .AppendTo(*this);
    _progressArc->SetOuter(true, nullptr);
    _progressArc->Hide();
}

void InterractableProgress::SetProgress(float p) {
    // Below one percent the arc is hidden; a later value from 0.01 up shows it again.
    if (p < 0.01f) {
        _progressArc->Hide();
        return;
    }
    _progressArc->Show();
    _progressArc->SetAngularSize(p * kFullCircle);
    // Green rises first, then red falls: 0.25 gives (1, 0.5, 0), 0.75 gives (0.5, 1, 0), and both
    // formulas meet at yellow for 0.5.
    const core::Vec4 color = p < 0.5f ? core::Vec4(1.0f, 2.0f * p, 0.0f, 1.0f)
                                      : core::Vec4(1.0f - (p - 0.5f) * 2.0f, 1.0f, 0.0f, 1.0f);
    _progressArc->SetColor(color);
}

void InterractableProgress::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    if (engine::SceneObject* target = _targetTransform.Get(); target && target->IsAlive())
        PlaceOverObject(*this, *target, {70.0f, -100.0f}, 0.0f);
}

} // namespace Tarvok::Emvironments::Battle
