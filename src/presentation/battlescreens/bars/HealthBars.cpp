/*
 * Draws the three health bars that ride over craft in a battle. In each, SetUp builds a back strip
 * with a cutting rectangle on it and a front strip inside that; SetHealth changes the rectangle's
 * width, and Update moves the bar to its object through PlaceOverObject. SetUp has to run before
 * SetHealth, which uses the parts it makes. The object is held weakly, and a bar whose object is
 * gone or dead stays where it is until it is removed.
 */
#include "presentation/battlescreens/bars/HealthBars.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;
using Tarvok::GUI::UIParams;

// One slot per whole percent, filled by PercentText on first use and shared by all bars of the
// class. Only slots 0 to 100 are reached.
std::array<std::string, 110> FullPlayerHeathBar::s_TextCash;
std::array<std::string, 110> FullEnemyHeathBar::s_TextCash;

namespace {

constexpr const char* kAtlas = "battle";
constexpr float kCap = 11.0f;
constexpr core::Vec4 kOutline{0.0f, 0.0f, 0.0f, 1.0f};

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
UI::Unit Pixels(float v) { return UI::Unit(v, UI::UnitType::pixel); }

core::Ref<UI::StretchHorizontal> Stretch(const char* sprite, const char* style, const char* name) {
    auto s = UI::New<UI::StretchHorizontal>(Points(kCap));
    s->SetSprite(UI::Atlas::Sprite(kAtlas, sprite), Pixels(kCap)).Style(style).SetName(name);
    return s;
}

// The front strip hangs inside this rectangle with a fixed width, so a narrower cutter crops the
// front instead of squeezing it. The 50% in the callers' styles holds only until the first
// SetHealth.
core::Ref<UI::Rect> Cutter(UI::Element& parent, const char* style) {
    return UI::New<UI::Rect>()->Style(style).SetName("_cutter").AppendTo(parent).Ref();
}

} // namespace

bool PlaceOverObject(UI::Element& element, const engine::SceneObject& target, core::Vec2 offset,
                     float share) {
    Tarvok::Battle::FrontEnd::LevelFrontEnd* level = Tarvok::Battle::FrontEnd::LevelFrontEnd::Current();
    engine::Camera* camera = level ? level->BattleCamera() : nullptr;
    if (!camera) return false;
    const core::Vec3 screen = camera->WorldToScreen(target.Position());
    const float height = UI::Metrics::screenHeight;
    element.Left(Pixels(screen.x + offset.x * UI::Metrics::pointScale));
    // The screen point counts up from the bottom and Top counts down, hence height minus y. With a
    // height of 1000, y 600, share 0.05, offset -235 and a point scale of 1, the top lands at 400
    // + 50 - 235 = 215.
    element.Top(Pixels((height - screen.y) + share * height + offset.y * UI::Metrics::pointScale));
    return true;
}

const std::string& PercentText(std::array<std::string, 110>& cache, float health) {
    // Adding 0.5 rounds to the nearest percent: 0.427 gives 43.2 and so 43, while 0.004 gives 0.
    // The clamp keeps the index inside the cache for a health below 0 or above 1.
    const int value = std::clamp(static_cast<int>(health * 100.0f + 0.5f), 0, 100);
    std::string& text = cache[static_cast<size_t>(value)];
    // An empty slot means the text has not been built yet. The caller gets a reference into its
    // cache, not a copy.
    if (text.empty()) text = fmt::format("{:02}%", value);
    return text;
}

FullPlayerHeathBar::FullPlayerHeathBar(engine::SceneObject& target)
    : _targetTransform(&target) {}

void FullPlayerHeathBar::SetUp() {
    Chain::SetUp();
    Style("width:130;height:90;").SetName("FullPlayerHeathBar").IgnoreEvents(true);
    AppendToRoot();
    auto back = Stretch("player.hpBar.back", "width:130;top:50;", "player.hpBar.back");
    back->AppendTo(*this);
    _cutter = Cutter(*back, "width:50%;height:100%;");
    auto front = Stretch("player.hpBar.front", "width:130;", "player.hpBar.front");
    front->AppendTo(*_cutter);
    _label =
        UI::New<UI::Label>(UIParams::mainFont(), Points(45.0f), UI::TextAlign::center, UI::TextVAlign::top)
            ->SDF_Effect_Stroke(kOutline, 0.12f, 0.1f)
            .Style("width:100%;height:20;color:#ffffff;")
            .SetName("_label")
            .AppendTo(*this)
            .Ref();
    auto link =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite(kAtlas, "player.hpBar.link"), UI::SpriteSetMode::textureAndSize)
            .Style("left:-50;top:67;")
            .SetName("player.hpBar.link")
            .AppendTo(*this)
            .Ref();
    link->SetOuter(true, nullptr);
    link->IgnoreEvents(true);
    // The parts that fade are listed one by one; a new visible part has to join this list to fade
    // with the rest.
    _fadeElements = {back, front, _label, link};
}

// Each call counts as activity, even with an unchanged value: the quiet time starts again and a
// faded bar comes back within 0.1 seconds.
void FullPlayerHeathBar::SetHealth(float health) {
    // A health of 0.25 becomes 0.25 * 88 + 6 = 28 percent of the back's width.
    _cutter->Width(UI::Unit(CutterPercent(health), UI::UnitType::percent));
    _label->SetText(PercentText(s_TextCash, health));
    _delay = 0.0f;
    if (_hidden) {
        _hidden = false;
        for (const core::Ref<UI::Element>& e : _fadeElements)
            Tarvok::GUI::FadeTo(*e, 1.0f, 0.1f);
    }
}

void FullPlayerHeathBar::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    engine::SceneObject* target = _targetTransform.Get();
    // A frame without the jet keeps the bar where it was.
    if (!target || !target->IsAlive()) return;
    PlaceOverObject(*this, *target, {90.0f, -235.0f}, 0.05f);
    _delay += deltaSeconds;
    // The flag makes the fade start once, not in every frame past the limit. The quiet time only
    // grows while the target lives, since the early return above skips it.
    if (_delay > kFadeAfter && !_hidden) {
        _hidden = true;
        for (const core::Ref<UI::Element>& e : _fadeElements)
            Tarvok::GUI::FadeTo(*e, 0.0f, 0.3f);
    }
}

FullEnemyHeathBar::FullEnemyHeathBar(engine::SceneObject& target, Aligment aligment)
    : _targetTransform(&target)
    , _aligment(aligment) {}

void FullEnemyHeathBar::SetUp() {
    Chain::SetUp();
    Style("width:150;height:90;").SetName("FullEnemyHeathBar").IgnoreEvents(true);
    AppendToRoot();
    auto back = Stretch("hpBar.back", "width:150;bottom:0;", "hpBar.back");
    back->AppendTo(*this);
    _cutter = Cutter(*back, "width:50%;height:100%;");
    Stretch("hpBar.front", "width:150;", "hpBar.front")->AppendTo(*_cutter);
    UI::TextAlign align = UI::TextAlign::center;
    switch (_aligment) {
    case Aligment::left:
        align = UI::TextAlign::left;
        break;
    case Aligment::right:
        align = UI::TextAlign::right;
        break;
    case Aligment::bottom:
        align = UI::TextAlign::center;
        break;
    default:
        throw std::invalid_argument("Unknown HP bar aligmentS");
    }
    _label = UI::New<UI::Label>(UIParams::mainFont(), Points(60.0f), align, UI::TextVAlign::top)
                 ->SDF_Effect_Stroke(kOutline, 0.12f, 0.1f)
                 .Style("width:100%;height:20;color:#ff0000;")
                 .SetName("_label")
                 .AppendTo(*this)
                 .Ref();
}

void FullEnemyHeathBar::SetHealth(float health) {
    _cutter->Width(UI::Unit(CutterPercent(health), UI::UnitType::percent));
    _label->SetText(PercentText(s_TextCash, health));
}

void FullEnemyHeathBar::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    engine::SceneObject* target = _targetTransform.Get();
    if (!target || !target->IsAlive()) return;
    switch (_aligment) {
    case Aligment::bottom:
        PlaceOverObject(*this, *target, {-75.0f, 75.0f}, 0.05f);
        break;
    // Both side places leave the same gap: the right bar starts at 85, and the left one starts at
    // -235 and ends at -235 + 150 = -85.
    case Aligment::right:
        PlaceOverObject(*this, *target, {85.0f, -150.0f}, 0.05f);
        break;
    case Aligment::left:
        PlaceOverObject(*this, *target, {-235.0f, -150.0f}, 0.05f);
        break;
    default:
        throw std::invalid_argument("Unknown HP bar aligmentS");
    }
}

CompactEnemyHealthBar::CompactEnemyHealthBar(engine::SceneObject& target)
    : Chain(Points(kCap))
    , _targetTransform(&target) {}

void CompactEnemyHealthBar::SetUp() {
    Chain::SetUp();
    // This bar is its own back strip, so the cutter hangs directly on it.
    SetSprite(UI::Atlas::Sprite(kAtlas, "hpBar.back"), Pixels(kCap));
    Style("width:150;z-index:200;").SetName("CompactEnemyHealthBar").IgnoreEvents(true);
    AppendToRoot();
    _cutter = Cutter(*this, "width:50%;height:100%");
    Stretch("hpBar.front", "width:150;", "hpBar.front")->AppendTo(*_cutter);
}

void CompactEnemyHealthBar::SetHealth(float health) {
    _cutter->Width(UI::Unit(CutterPercent(health), UI::UnitType::percent));
}

void CompactEnemyHealthBar::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    engine::SceneObject* target = _targetTransform.Get();
    if (!target || !target->IsAlive()) return;
    PlaceOverObject(*this, *target, {-75.0f, -75.0f}, 0.05f);
}

} // namespace Tarvok::Emvironments::Battle
