#pragma once
// A window that covers the whole screen at depth 450, with soft glows, a title and,
// when escape is allowed, a bottom back button that the device back key also runs.
// A window with a name tells navigation analytics one frame after it opens.
//
// Removal is the element's Remove; the window takes out its own back-key entry then,
// once, from the environment it opened in, whatever was pushed after it.
#include "framework/statistic/NavigationEvents.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <cstdint>
#include <string>

namespace Nimbra::Environments {
class Environment;
}

namespace Tarvok::GUI::Components {

class BottomBackButton;

class FullScreenWindow : public Nimbra::UI::QuadApi<FullScreenWindow>, public Nimbra::Statistic::IWindowView {
public:
    static constexpr int kDepth = 450;
    static constexpr core::Vec4 kBackColor{0.0f, 0.105f, 0.16f, 1.0f};
    static constexpr float kTitleSizePoints = 76.0f;

    explicit FullScreenWindow(bool allowEscape);
    ~FullScreenWindow() override;

    // The back button's action.
    void Close() { Remove(); }
    // The textured look: the hangar background, no glows.
    void SetNewStyle();

    std::string Name() const override { return WindowsName(); }
    // Empty for windows that navigation analytics does not hear of.
    virtual std::string WindowsName() const = 0;

    bool allowEscape() const { return _allowEscape; }
    Nimbra::UI::Label& titleLabel() const { return *titleLabel_; }
    BottomBackButton* backButton() const { return backButton_.Get(); }

protected:
    void SetUp() override;
    void OnRemove() override;
    // Background and title; derived bases replace them.
    virtual void CreateBackground();

    bool _allowEscape;
    core::Ref<Nimbra::UI::TexturedRect> topGlow_, bottomGlow_, bottomLine_;
    core::Ref<Nimbra::UI::Label> titleLabel_;
    core::Ref<BottomBackButton> backButton_;

private:
    core::Weak<Nimbra::Environments::Environment> escapeOwner_;
    uint64_t escapeId_ = 0;
};

} // namespace Tarvok::GUI::Components
