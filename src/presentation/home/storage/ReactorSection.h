/*
 * Holds the state shared by the two modes of the reactor tab, namely the quantity, the uranium
 * count and the chosen mode, next to the elements that display it. The blocks receive the quantity
 * from here and do not read it back, so a change has to go through ChangeQuantity or
 * SetAvalibleQuantity to reach both of them and the energy line.
 */
#pragma once
// The reactor tab: a switch between the create and reforge modes, one quantity for
// both (plus and minus, from 1 up to the uranium held) and the uranium against the
// quantity. The reactor of the storage scene fades in when the tab opens and plays
// each run.
#include "framework/localization/Localization.h"
#include "presentation/home/storage/CountBinding.h"
#include "presentation/home/storage/CreateBlock.h"
#include "presentation/home/storage/ReactorDefinition.h"
#include "presentation/home/storage/ReforgeBlock.h"
#include "presentation/home/storage/StorageSubsection.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/widgets/selection/Switcher.h"

namespace Tarvok::Emvironments::Base {

class ReactorDefinition;

class ReactorSection : public Nimbra::UI::Chain<ReactorSection, StorageSubsection> {
public:
    static constexpr core::Vec4 kCreateLineColor{0.2667f, 0.4863f, 0.7412f, 1.0f};
    static constexpr core::Vec4 kReforgeLineColor{0.9686f, 0.4353f, 0.3529f, 1.0f};
    static constexpr core::Vec4 kSelectedLabel{0.9922f, 0.9608f, 0.651f, 1.0f};
    // Colours the energy line while the uranium held is below the quantity.
    static constexpr core::Vec4 kShortColor{1.0f, 0.5f, 0.5f, 1.0f};
    // Length of the fade of the message about missing uranium.
    static constexpr float kMessageSeconds = 3.0f;

    explicit ReactorSection(StorageSection& storageSection)
        : Chain(storageSection) {}
    ~ReactorSection() override;

    std::string SubsectionName() const override { return "Storage.Reactor"; }
    void Appear() override;
    void Desappear(std::function<void()> endAction) override;

    // Adds delta to the quantity; a result below 1 is ignored and one above the uranium held is
    // refused with a message.
    void ChangeQuantity(int delta);
    // Shows or hides the plus and minus buttons; hiding them also resets the quantity to 1.
    void SetAvalibleQuantity(bool avilable);

    int quantity() const { return quantity_; }
    ReactorDefinition* definition() const { return definition_.Get(); }
    CreateBlock& createBlock() const { return *createBlock_; }
    ReforgeBlock& reforgeBlock() const { return *reforgeBlock_; }
    GUI::Helpers::Switcher& modeSwitch() const { return *switcher_; }
    GUI::Components::SpriteButton& plusButton() const { return *plusButton_; }
    GUI::Components::SpriteButton& minusButton() const { return *minusButton_; }
    Nimbra::UI::Label& modeLabel() const { return *modeLabel_; }
    GUI::Helpers::IconedLabel& energyLabel() const { return *energyLabel_; }
    Nimbra::UI::Element& createHolder() const { return *createHolder_; }
    Nimbra::UI::Element& reforgeHolder() const { return *reforgeHolder_; }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateComponents();
    void ModeChanged(GUI::Helpers::SwitcherState state);
    void UpdateModeLabel();
    void UpdateEnergy();
    void OnLanguageChanged(Nimbra::Common::LocalizationChanged& change);

    // Weak because the reactor belongs to the storage scene; definition() can therefore return
    // null.
    core::Weak<ReactorDefinition> definition_;
    // At least 1. It is checked against the uranium only when it changes, so a later drop in the
    // count can leave it above what is held.
    int quantity_ = 1;
    // Last count reported by uraniumBinding_; 0 until then, which makes ChangeQuantity refuse any
    // increase.
    int uraniumCount_ = 0;
    // Set by the first Appear; until then UpdateEnergy keeps the icon transparent.
    bool appeared_ = false;
    bool reforgeMode_ = false;
    bool languageBound_ = false;
    core::Ref<CreateBlock> createBlock_;
    core::Ref<ReforgeBlock> reforgeBlock_;
    core::Ref<Nimbra::UI::TexturedRect> arrows_, modeBack_;
    core::Ref<GUI::Components::SpriteButton> plusButton_, minusButton_;
    core::Ref<Nimbra::UI::Label> modeLabel_, createLabel_, reforgeLabel_;
    core::Ref<GUI::Helpers::Switcher> switcher_;
    core::Ref<Nimbra::UI::Rect> createHolder_, reforgeHolder_;
    core::Ref<GUI::Helpers::IconedLabel> energyLabel_;
    CountBinding uraniumBinding_;
};

} // namespace Tarvok::Emvironments::Base
