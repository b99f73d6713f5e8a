#pragma once
// The pop-ups around bought-crate slots and the crate contents window:
// - CratePurshasedWindow follows a purchase: the slot's card with its count, a way to
//   the storage, and, when a whole stack is owned, a way to open it at once;
// - CrateTakedWindow is the same with the texts of a won crate;
// - CratesNotEnoughWindow sells the crates an opening lacks, for the slot's currency;
// - CrateContantInfo lists everything a crate can give with its tiers' chances.
// Openings grant before they show, so closing a window never loses a reward.
#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/SceneOverridedWindow.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/ScrollingZone.h"

#include <functional>

namespace Tarvok::Progress {
class BuyableSlot;
class Chest;
} // namespace Tarvok::Progress
namespace Tarvok::GUI {
class CrateChanceBlock;
}
namespace Tarvok::GUI::Helpers {
class ScrollBarVertical;
class TitleLine;
} // namespace Tarvok::GUI::Helpers

namespace Tarvok::GUI::Components {

class CrateSlotContent;

class CratePurshasedWindow : public PopUpWindow {
public:
    static constexpr const char* kOpenSource = "crate.shop";

    // No go-to action: the button goes to the storage's crates.
    CratePurshasedWindow(Progress::BuyableSlot& slot, std::function<void()> goToAction);
    ~CratePurshasedWindow() override;

    void GoToStorageAction();
    void OpenStackNowAction();

    Nimbra::UI::Label& textLabel() const { return *_textLabel; }
    Nimbra::UI::Label& countLabel() const { return *_countLabel; }
    Nimbra::UI::Border& border() const { return *_border; }
    Nimbra::UI::Panel& shadow() const { return *_shadow; }
    LabelButton& goToStorageButton() const { return *_goToStorageButton; }
    LabelButton* openStackNowButton() const { return _openStackNowButton.Get(); }

protected:
    void SetUp() override;
    // The crate-taken pop-up's texts.
    virtual const char* TitleKey() const { return "window.crate.purchased.title"; }
    virtual const char* TextKey() const { return "window.crate.purchased.text"; }

private:
    core::Ref<Progress::BuyableSlot> _slot;
    std::function<void()> _customGoToAction;
    bool _rareLoot = false;
    bool _acted = false;
    core::Ref<Nimbra::UI::Label> _textLabel, _countLabel, _rareLootLabel;
    core::Ref<Nimbra::UI::Border> _border;
    core::Ref<CrateSlotContent> _crate;
    core::Ref<Nimbra::UI::Panel> _shadow, _rareLootMarkBack;
    core::Ref<LabelButton> _goToStorageButton, _openStackNowButton;
};

class CrateTakedWindow : public CratePurshasedWindow {
public:
    using CratePurshasedWindow::CratePurshasedWindow;

protected:
    const char* TitleKey() const override { return "window.crate.taked.title"; }
    const char* TextKey() const override { return "window.crate.taked.text"; }
};

class CratesNotEnoughWindow : public PopUpWindow {
public:
    CratesNotEnoughWindow(Progress::BuyableSlot& slot, int cratesCount);
    ~CratesNotEnoughWindow() override;

    // True when the price can be paid now; a gold shortage opens the gold window and
    // closes this pop-up.
    bool CheckMoney();
    void BuyAction();

    int stackPrice() const { return _stackPrice; }
    BuyButton& buyButton() const { return *_buyButton; }
    Nimbra::UI::Label& countLabel() const { return *_countLabel; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::BuyableSlot> _slot;
    int _cratesCount;
    int _stackPrice;
    bool _bought = false;
    core::Ref<Nimbra::UI::Label> _textLabel, _countLabel;
    core::Ref<Nimbra::UI::Border> _border;
    core::Ref<CrateSlotContent> _crate;
    core::Ref<BuyButton> _buyButton;
    core::Ref<Nimbra::UI::Panel> _shadow;
};

class CrateContantInfo : public SceneOverridedWindow {
public:
    explicit CrateContantInfo(Progress::Chest& currentCrate);
    ~CrateContantInfo() override;

    std::string WindowsName() const override { return "CrateInfo"; }
    void Appear();

    Nimbra::UI::ScrollingZoneVertical& scrollingZone() const { return *_scrollingZone; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::Chest> _currentCrate;
    core::Ref<Helpers::TitleLine> _titleLine;
    core::Ref<Nimbra::UI::TexturedRect> _crateIcon, _bottomGradient, _bottomGradientBody;
    core::Ref<CrateChanceBlock> _crateChanceBlock;
    core::Ref<Helpers::ScrollBarVertical> _scrollBar;
    core::Ref<Nimbra::UI::ScrollingZoneVertical> _scrollingZone;
};

} // namespace Tarvok::GUI::Components
