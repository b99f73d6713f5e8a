#pragma once
// The strip of page buttons along the bottom of the home screen, bound to the page
// carousel: a tap switches to the button's page, and every page change, whoever
// started it, moves the selection and its highlight to that page's button. Taps
// are dropped while the pages slide.
#include "core/Signal.h"
#include "presentation/home/shell/BottomMenuButton.h"
#include "ui/drawables/TexturedRect.h"

#include <array>

namespace Nimbra::UI::Advanced {
class PageSlider;
}

namespace Tarvok::Emvironments::Base {

class BottomMenuButton;
class HangarButton;

class BottomMenu : public Nimbra::UI::QuadApi<BottomMenu> {
public:
    static constexpr int kButtons = 5;
    static constexpr float kHighlightSeconds = 0.2f;
    static constexpr std::array<float, kButtons> kCentres{-466.0f, -233.0f, 0.0f, 233.0f, 466.0f};

    explicit BottomMenu(Nimbra::UI::Advanced::PageSlider& pageSlider);
    ~BottomMenu() override;

    // The menu built last, which the tutorials point at.
    static BottomMenu* Current();

    BottomMenuButton& button(int index) const { return *menuButtons.at(static_cast<size_t>(index)); }
    HangarButton& ButtonHangar() const;
    BottomMenuButton& ButtonShop() const { return button(0); }
    BottomMenuButton& ButtonMap() const { return button(2); }
    BottomMenuButton& ButtonStorage() const { return button(3); }
    BottomMenuButton& ButtonOnline() const { return button(4); }
    int currentButton() const { return currentButton_; }
    bool pageChanging() const { return pageChanging_; }
    Nimbra::UI::TexturedRect& selectedBack() const { return *selectedBack_; }

    void ButtonAction(BottomMenuButton& button);

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void BaseInit();
    void CreateComonents();
    void BindSlider();
    void UnbindSlider();
    void PageSlider_onPageChangingStarted(int pageIndex);
    void PageSlider_onPageChanged(int pageIndex);

    core::Weak<Nimbra::UI::Advanced::PageSlider> _pageSlider;
    std::array<core::Ref<BottomMenuButton>, kButtons> menuButtons;
    std::array<core::Ref<Nimbra::UI::TexturedRect>, 4> vline_;
    core::Ref<Nimbra::UI::TexturedRect> selectedBack_;
    int currentButton_ = 2;
    bool pageChanging_ = false;
    core::Token startedToken_, changedToken_;
};

} // namespace Tarvok::Emvironments::Base
