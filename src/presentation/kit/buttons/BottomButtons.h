#pragma once
// The large buttons on the bottom edge of full screens: back (bottom left), quit
// (pause and settings) and the bottom-right base of the mission start button. Each
// is a container holding a background sprite that turns yellow while pressed.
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

enum class BottomQuitButtonStyle : int { Blue = 0, Red = 1 };

// The shared part: background, optional caption, controller, pressed tint.
class BottomButtonBase : public Nimbra::UI::Chain<BottomButtonBase, Nimbra::UI::Rect>, public IInteractable {
public:
    static constexpr core::Vec4 kPressedTint{1.0f, 1.0f, 0.3f, 1.0f};
    static constexpr float kCaptionMaxWidthPoints = 155.0f;
    static constexpr float kCaptionMaxSizePoints = 41.0f;

    core::Token SetAction(std::function<void()> action);
    TapController& tapController() const { return *tapController_; }
    Nimbra::UI::TexturedRect& background() const { return *background_; }
    Nimbra::UI::Label* label() const { return label_.Get(); }

protected:
    struct Layout {
        const char* style;
        const char* name;
        std::string sprite;
        const char* backgroundStyle;
        const char* captionKey;   // null: no caption
        const char* captionStyle; // the caption's place on the background
    };
    explicit BottomButtonBase(Layout layout)
        : layout_(std::move(layout)) {}
    void SetUp() override;

    void Out() override;
    void Hover() override;
    Nimbra::UI::Element& RefElement() override { return *this; }

    TapController* tapController_ = nullptr;
    core::Ref<Nimbra::UI::TexturedRect> background_;
    core::Ref<Nimbra::UI::Label> label_;

private:
    Layout layout_;
};

class BottomBackButton : public BottomButtonBase {
public:
    BottomBackButton();
    // Adds the action beside any earlier one and sets the back click.
    core::Token SetAction(std::function<void()> action);
};

class BottomQuitButton : public BottomButtonBase {
public:
    explicit BottomQuitButton(BottomQuitButtonStyle style);
};

class BottomRightButton : public BottomButtonBase {
public:
    BottomRightButton();
};

} // namespace Tarvok::GUI::Components
