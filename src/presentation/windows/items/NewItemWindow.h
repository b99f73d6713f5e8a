#pragma once
// The frame of the full-screen window of one owned item: the item's name over a
// large picture with a soft glow behind it, on the hangar background with a title
// line, a back button and a back-key entry. Name, glow and picture start invisible
// and fade in on Appear. The equipment and booster windows add the rest.
#include "domain/progress/fitting/FittingSlot.h"
#include "domain/progress/items/InventoryItem.h"
#include "presentation/kit/windows/NewFullScreenWindow.h"
#include "ui/elements/Rect.h"

namespace Tarvok::Common {
class LazyTexture;
}

namespace Tarvok::GUI::Components {

class NewItemWindow : public NewFullScreenWindow {
public:
    static constexpr int kDepth = 600;
    static constexpr float kGlowOpacity = 0.65f;
    static constexpr float kIconScale = 0.55f;
    static constexpr const char* kUnknownEquipment = "Unknwn equipment!";

    ~NewItemWindow() override;

    // The window of an equipment item seen from a fitting slot, faded in.
    static core::Ref<NewItemWindow> Create(Progress::FittingSlotID slot,
                                           core::Ref<Progress::ItemEquipment> item);

    std::string WindowsName() const override { return "ItemWindow"; }
    void Appear() override;
    virtual int ItemScopeWidth() const = 0;
    virtual int ItemScopeHeight() const = 0;

    Progress::InventoryItem& Item() const { return *item_; }
    Nimbra::UI::Label& itemNameLabel() const { return *_itemNameLabel; }
    Nimbra::UI::TexturedRect& itemIconBackGlow() const { return *_itemIconBackGlow; }
    Nimbra::UI::TexturedRect& itemIcon() const { return *itemIcon_; }
    Nimbra::UI::Rect& itemIconHolder() const { return *_itemIconHolder; }

protected:
    explicit NewItemWindow(core::Ref<Progress::InventoryItem> item);
    void SetUp() override;
    // The picture once the icon has loaded, at 0.55 of its scaled pixels when asked.
    void SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, Nimbra::UI::TexturedRect& target,
                 bool changeSize);
    // The 3-D model of the item window drawn over the whole picture area; false without one.
    bool ShowModel(const std::string& infoModel);

    core::Ref<Progress::InventoryItem> item_;

private:
    core::Ref<Nimbra::UI::Label> _itemNameLabel;
    core::Ref<Nimbra::UI::TexturedRect> _itemIconBackGlow, itemIcon_;
    core::Ref<Nimbra::UI::Rect> _itemIconHolder;
};

} // namespace Tarvok::GUI::Components
