#pragma once
// Health bars that follow craft across the screen: the player's bar with its leader
// line, which fades after four quiet seconds, the full enemy bar with its percent
// text on one of three sides, and the compact enemy bar. Each places itself every
// frame at its object's screen point, seen through the battle camera.
#include "presentation/battleview/level/IBattleViewHost.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Tarvok::Emvironments::Battle {

// What every bar shares: the front's width follows the health, and a bar places
// itself over its object.
class IHealthBar {
public:
    virtual ~IHealthBar() = default;
    virtual void SetHealth(float health) = 0;
    virtual void ObjectRemoved() = 0;
};

// The screen place of an object: the battle camera's screen point plus offsets in
// points, and a share of the screen height below it. False when there is no camera.
bool PlaceOverObject(Nimbra::UI::Element& element, const engine::SceneObject& target, core::Vec2 offsetPoints,
                     float screenShare);
// "05%", "42%", "100%" for a health fraction, built once per value and class.
const std::string& PercentText(std::array<std::string, 110>& cache, float health);
// The share of the bar the front shows: an empty bar keeps 6 %, a full one 94 %.
inline float CutterPercent(float health) { return health * 88.0f + 6.0f; }

class FullPlayerHeathBar : public Nimbra::UI::Chain<FullPlayerHeathBar, Nimbra::UI::Rect>, public IHealthBar {
public:
    static constexpr float kFadeAfter = 4.0f;

    explicit FullPlayerHeathBar(engine::SceneObject& target);
    void SetHealth(float health) override;
    void ObjectRemoved() override { Remove(); }
    void Update(float deltaSeconds) override;
    bool Hidden() const { return _hidden; }
    Nimbra::UI::Element& cutter() const { return *_cutter; }
    Nimbra::UI::Label& label() const { return *_label; }

protected:
    void SetUp() override;

private:
    core::Weak<engine::SceneObject> _targetTransform;
    std::vector<core::Ref<Nimbra::UI::Element>> _fadeElements;
    core::Ref<Nimbra::UI::Rect> _cutter;
    core::Ref<Nimbra::UI::Label> _label;
    bool _hidden = false;
    float _delay = 0.0f;
    static std::array<std::string, 110> s_TextCash;
};

class FullEnemyHeathBar : public Nimbra::UI::Chain<FullEnemyHeathBar, Nimbra::UI::Rect>, public IHealthBar {
public:
    enum class Aligment { left = 0, right = 1, bottom = 2 };

    FullEnemyHeathBar(engine::SceneObject& target, Aligment aligment);
    void SetHealth(float health) override;
    void ObjectRemoved() override { Remove(); }
    void Update(float deltaSeconds) override;
    Nimbra::UI::Element& cutter() const { return *_cutter; }
    Nimbra::UI::Label& label() const { return *_label; }

protected:
    void SetUp() override;

private:
    core::Weak<engine::SceneObject> _targetTransform;
    Aligment _aligment;
    core::Ref<Nimbra::UI::Rect> _cutter;
    core::Ref<Nimbra::UI::Label> _label;
    static std::array<std::string, 110> s_TextCash;
};

class CompactEnemyHealthBar : public Nimbra::UI::Chain<CompactEnemyHealthBar, Nimbra::UI::StretchHorizontal>,
                              public IHealthBar {
public:
    explicit CompactEnemyHealthBar(engine::SceneObject& target);
    void SetHealth(float health) override;
    void ObjectRemoved() override { Remove(); }
    void Update(float deltaSeconds) override;
    Nimbra::UI::Element& cutter() const { return *_cutter; }

protected:
    void SetUp() override;

private:
    core::Weak<engine::SceneObject> _targetTransform;
    core::Ref<Nimbra::UI::Rect> _cutter;
};

// The view's handle on a bar or ring: values go to the element while it is on screen.
class HudMarker : public Tarvok::Battle::FrontEnd::IHudMarker {
public:
    HudMarker(Nimbra::UI::Element& element, std::function<void(float)> setValue)
        : element_(&element)
        , setValue_(std::move(setValue)) {}
    void SetValue(float fraction) override {
        if (Nimbra::UI::Element* e = element_.Get(); e && !e->IsRemoved()) setValue_(fraction);
    }
    void Close() override {
        if (Nimbra::UI::Element* e = element_.Get(); e && !e->IsRemoved()) e->Remove();
    }
    Nimbra::UI::Element* Element() const { return element_.Get(); }

private:
    core::Weak<Nimbra::UI::Element> element_;
    std::function<void(float)> setValue_;
};

} // namespace Tarvok::Emvironments::Battle
