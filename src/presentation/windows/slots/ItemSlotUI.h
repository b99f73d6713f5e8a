#pragma once
// One slot of the jet's fitting on the hangar page. It follows its slot: empty, a
// plus sign on a dark panel; filled, the item's picture on the patterned back, the
// rarity's colour on the bottom line, tag and title bar, and the tier stars. A tap
// opens the item selector for the slot. The kinds choose the layout and the title.
#include "domain/progress/items/InventoryItem.h"
#include "framework/observables/IObservableValueProvider.h"
#include "presentation/kit/slots/ItemSlot.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/widgets/indicators/TireStars.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarvok::Common {
class LazyTexture;
}

namespace Tarvok::GUI::Components {

class TapController;

class ItemSlotUI : public Nimbra::UI::Chain<ItemSlotUI, Nimbra::UI::Rect>, public IInteractable {
public:
    static constexpr core::Vec4 defaultColor{0.1294f, 0.3255f, 0.4784f, 1.0f};
    static constexpr float kBackHeightPoints = 200.0f;
    static constexpr float kPatternPoints = 60.0f;

    ~ItemSlotUI() override;

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }

    Progress::InventoryItem* SelectedItem() const { return _selectedItem.Get(); }
    bool topSlot() const { return _topSlot; }
    TapController& tapController() const { return *tapController_; }
    Nimbra::UI::Panel& emptySlot() const { return *emprySlot_; }
    Nimbra::UI::TexturedRect& back() const { return *back_; }
    Nimbra::UI::TexturedRect& itemIcon() const { return *itemIcon_; }
    Nimbra::UI::TexturedRect& bottomLine() const { return *bottomLine_; }
    Nimbra::UI::TexturedRect& rarityBack() const { return *rarityBack_; }
    Nimbra::UI::Label& rarityLabel() const { return *rarityLabel_; }
    Nimbra::UI::StretchHorizontal& topPanel() const { return *topPanel_; }
    Nimbra::UI::Label& titleLabel() const { return *titleLabel_; }
    Helpers::TireStars& tireStars() const { return *_tireStars; }
    const ItemSlotStyle& blockStyle() const { return _blockStyle; }

protected:
    explicit ItemSlotUI(bool topSlot)
        : _topSlot(topSlot) {}
    void SetUp() override;

    virtual std::string ClickSoundName() const = 0;
    virtual void TapAction() = 0;
    virtual void ProcessItem(Progress::InventoryItem* item);
    virtual void SetItem(Progress::InventoryItem& item);
    virtual void RemoveItem();
    virtual void BindItemData();
    virtual void UnbindItemData();

    void ShowTitle(const std::string& localStringID, const Nimbra::UI::AtlasSprite& slotTypeIconSprite);
    void HideTitle();
    void SetRatityMinimalStyle();
    void SetWide();
    void SetMediumWide();
    void SetMinWide();
    void SetTireStyle(const ItemSlotStyle& style);
    void SetRariryStyle(Progress::ItemRarity rarity);
    // The icon once loaded, at its own scale times `scale`.
    void SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, float scale);
    // The model's thumbnail at 1.3 times `scale`; false without a model.
    bool SetModelIcon(const std::string& thumbModel, float scale);
    // Follows a value of the shown item until the item changes or the slot goes.
    template <class T, class F>
    void BindItem(Nimbra::Common::IObservableValueProvider<T>& source, F onValue) {
        auto binding = std::make_shared<Nimbra::Common::ObservableBinding<T>>();
        typename Nimbra::Common::IObservableValueProvider<T>::Observer observer(
            static_cast<const void*>(binding.get()),
            [weak = core::Weak<ItemSlotUI>(this),
             onValue = std::move(onValue)](Nimbra::Common::ObservableValueChanged<T>& e) mutable {
                ItemSlotUI* self = weak.Get();
                if (self && !self->IsRemoved()) onValue(e.Value());
            });
        itemReleases_.emplace_back([binding] { binding->Release(); });
        source.BindObserver(std::move(observer), *binding);
    }

    core::Ref<Progress::InventoryItem> _selectedItem;

private:
    void SetLayout(const char* slotStyle, const char* pictureStyle, float width);

    bool _topSlot;
    TapController* tapController_ = nullptr;
    core::Ref<Nimbra::UI::TexturedRect> back_, itemIcon_, plusIcon_, bottomLine_, rarityBack_, slotTypeIcon_;
    core::Ref<Nimbra::UI::Panel> shadow_, emprySlot_;
    core::Ref<Nimbra::UI::Label> rarityLabel_, titleLabel_;
    core::Ref<Nimbra::UI::StretchHorizontal> topPanel_;
    core::Ref<Helpers::TireStars> _tireStars;
    ItemSlotStyle _blockStyle;
    std::vector<std::function<void()>> itemReleases_;
    int iconGeneration_ = 0;
};

} // namespace Tarvok::GUI::Components
