#pragma once
// One page button of the bottom menu: an icon over a label, a lock shown while the
// button is inactive, and a press that dims and shrinks the icon. The selected
// button's label grows and leads with a block glyph.
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <functional>
#include <string>

namespace Nimbra::UI {
class Label;
class TexturedRect;
} // namespace Nimbra::UI
namespace Tarvok::GUI::Components {
class TapController;
}

namespace Tarvok::Emvironments::Base {

class BottomMenuButton : public Nimbra::UI::Chain<BottomMenuButton, Nimbra::UI::Rect>,
                         public GUI::Components::IInteractable {
public:
    using Action = std::function<void(BottomMenuButton&)>;
    static constexpr float LABEL_FONT_SIZE_NORMAL = 30.0f;
    static constexpr float LABEL_FONT_SIZE_HOVER = 39.0f;
    static constexpr float kLabelBottomNormal = 37.0f;
    static constexpr float kLabelBottomSelected = 47.0f;
    static constexpr float kSelectedLabelWidthPoints = 215.0f;
    static constexpr float kPressSeconds = 0.15f;
    static constexpr const char* kSelectedPrefix = "\xe2\x96\x88 ";

    BottomMenuButton(std::string iconID, std::string labelID, Action buttonAction, float iconMiddle);
    ~BottomMenuButton() override;

    // The page the button shows.
    virtual int section() const = 0;
    BottomMenuButton& Active(bool active);
    bool IsActive() const { return _active; }
    void SetSelected(bool selected);
    bool IsSelected() const { return _selected; }
    void CreateAttention();

    virtual void TapAction();
    void Hover() override;
    void Out() override;
    virtual void Appear();
    virtual void Desappear();
    Nimbra::UI::Element& RefElement() override { return *this; }

    Nimbra::UI::TexturedRect& icon() const { return *_icon; }
    Nimbra::UI::Label& label() const { return *_label; }
    Nimbra::UI::TexturedRect& lockIcon() const { return *_lock; }
    GUI::Components::TapController& tapController() const { return *_tapController; }

protected:
    void SetUp() override;

private:
    void BaseInit();
    void CreateComponents();

    std::string _iconID, _labelID;
    Action _buttonAction;
    float iconMiddle_;
    core::Ref<Nimbra::UI::TexturedRect> _icon, _lock, _attention;
    core::Ref<Nimbra::UI::Label> _label, _attentionText;
    GUI::Components::TapController* _tapController = nullptr;
    bool _selected = false;
    bool _active = true;
};

class ShopButton final : public BottomMenuButton {
public:
    explicit ShopButton(Action action)
        : BottomMenuButton("bottomBar.icon.shop", "bottommenu.shop", std::move(action), -23.0f) {}
    int section() const override { return 0; }
};

class HangarButton;

class MapButton final : public BottomMenuButton {
public:
    explicit MapButton(Action action)
        : BottomMenuButton("bottomBar.icon.map", "bottommenu.map", std::move(action), -21.0f) {}
    int section() const override { return 2; }
};

class StorageButton final : public BottomMenuButton {
public:
    explicit StorageButton(Action action)
        : BottomMenuButton("bottomBar.icon.storage", "bottommenu.storage", std::move(action), -23.0f) {}
    int section() const override { return 3; }
};

// Leads nowhere yet: placed inactive, under its lock.
class OnlineButton final : public BottomMenuButton {
public:
    explicit OnlineButton(Action action)
        : BottomMenuButton("bottomBar.icon.online", "bottommenu.online", std::move(action), -22.0f) {}
    int section() const override { return 4; }
};

// A ranks page button kept for a later menu; the current menu does not place it.
class RanksButton final : public BottomMenuButton {
public:
    explicit RanksButton(Action action)
        : BottomMenuButton("bottomBar.icon.ranks", "bottommenu.ranks", std::move(action), -22.0f) {}
    int section() const override { return 3; }
};

} // namespace Tarvok::Emvironments::Base
