/*
 * Opens bought crates one at a time or as a stack and shows what they gave. Both buttons go
 * through OpenCratesStack, which compares the wanted number with the slot's count and either
 * offers the shortfall or passes on to OpenSingle or OpenStack. Those two check the slot and the
 * game state, get the rewards from the slot, apply them to the state and then open the reward
 * window.
 */
#include "presentation/home/storage/crates/BuyableOpenBar.h"

#include "core/Deferred.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "presentation/windows/rewards/RewardSource.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;
using GUI::Components::ButtonStyles;
using GUI::Components::LabelButton;
using GUI::Components::RewardSource;
using GUI::Components::RewardTakedWindow;

namespace {

// The guarantee's text in the current language, its rarity in the rarity's colour.
std::string GarantText(const std::string& localized, Progress::ItemRarity rarity) {
    // The localization key ends in the rarity's numeric value, so renumbering the enum would
    // change which name is found.
    const std::string name =
        "<* c:" + UIParams::GetRarityHexColor(rarity) + ";>" +
        Nimbra::Common::Localization::GetString("item.rarity." + std::to_string(static_cast<int>(rarity))) +
        "</>";
    std::string text = localized;
    // Only the first {0} is replaced, and 3 is the length of that placeholder: in "Gives {0}!" it
    // is found at 6 and the "!" after it stays. A text without it comes back unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}

// A positive stack selects the text that takes a number, so a stack of 10 passes 10 to the label;
// zero selects the plain open text.
core::Ref<LabelButton> OpenButton(UI::Element& bar, const char* style, const char* name, int stack) {
    core::Ref<LabelButton> button =
        stack > 0
            ? UI::New<LabelButton>(ButtonStyles::GreenButton, 40.0f, "button.crate.opennow", true,
                                   UIParams::titleFont(), std::vector<UI::LabelArg>{UI::LabelArg(stack)})
            : UI::New<LabelButton>(ButtonStyles::GreenButton, 40.0f, "button.open", true,
                                   UIParams::titleFont());
    button->Style(style).SetName(name).AppendTo(bar);
    button->Appear();
    return button;
}

} // namespace

BuyableOpenBar::BuyableOpenBar(Progress::BuyableSlot& slot)
    : Chain(slot)
    , _buyableSlot(&slot) {}

BuyableOpenBar::~BuyableOpenBar() = default;

void BuyableOpenBar::SetUp() {
    Chain::SetUp();
    _buttonOpenSingle =
        OpenButton(*this, "width:485;height:174;center:-234;bottom:16;z-index:3;", "Open1", 0);
    _buttonOpenSingle->SetAction(core::Weakly(this, [](BuyableOpenBar& self) { self.OpenCratesStack(1); }));
    _buttonOpenStack = OpenButton(*this, "width:485;height:174;center:234;bottom:16;z-index:3;", "Open10",
                                  _buyableSlot->StackSize());
    _buttonOpenStack->SetAction(core::Weakly(
        this, [](BuyableOpenBar& self) { self.OpenCratesStack(self._buyableSlot->StackSize()); }));

    const Progress::ItemRarity garant = _buyableSlot->StackGarant();
    // Rarities are compared by their numeric order. Below Rare the set-up ends here with the mark
    // and its label left empty, so anything that each bar needs must come before this line.
    if (static_cast<int>(garant) < static_cast<int>(Progress::ItemRarity::Rare)) return;
    _rareLootMarkBack = UI::New<UI::StretchHorizontal>(UI::Unit(62.0f, UI::UnitType::points));
    _rareLootMarkBack->SetSprite(UI::Atlas::Sprite("home", "storage.chests.rareloot.back"), UI::Unit(62.0f));
    _rareLootMarkBack->Style("bottom:145;center:222;width:465;height:140;")
        .SetName("_rareLootMarkBack")
        .AppendTo(*this);
    _rareLootMarkBack->IgnoreEvents(true);
    _garantLabel = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(34.0f, UI::UnitType::points),
                                      UI::TextAlign::center, UI::TextVAlign::top)
                       ->Style("width:75%;top:17;center:15;")
                       .SetName("_garantLabel")
                       .AppendTo(*_rareLootMarkBack)
                       .Ref();
    _garantLabel->SetColorFilling().SetLineHeight(1.4f);
    // Built from the key on every language change, the rarity's name with it.
    _garantLabel->SetTextByID("crate.stack.garant",
                              [garant](const std::string& text) { return GarantText(text, garant); });
}

void BuyableOpenBar::OpenCratesStack(int count) {
    const int have = _buyableSlot->Count().Value();
    if (have < count) {
        // With 7 crates and a stack of 10 the window is given 3; with exactly 10 the stack opens.
        UI::New<GUI::Components::CratesNotEnoughWindow>(*_buyableSlot, count - have);
        return;
    }
    // OpenStack takes no count and relies on the slot's own stack size, so callers should pass
    // either 1 or StackSize().
    if (count == 1)
        OpenSingle();
    else
        OpenStack();
}

void BuyableOpenBar::OpenSingle() {
    // These checks come before the slot is opened, so nothing is taken from it when there is no
    // state to apply the reward to. They also cover direct calls that skip OpenCratesStack.
    if (!_buyableSlot->IsReadyToOpen() || !Progress::Game::HasState()) return;
    core::Ref<Progress::Reward> reward = _buyableSlot->OpenSingle();
    if (!reward) return;
    reward->Apply(Progress::Game::State(), kOpenSource);
    UI::New<RewardTakedWindow>(std::vector<core::Ref<Progress::Reward>>{reward},
                               RewardSource::FromCrate(core::Ref<Progress::Chest>(&_buyableSlot->Crate())))
        ->AppendToRoot();
}

void BuyableOpenBar::OpenStack() {
    if (!_buyableSlot->IsReadyToOpenStack() || !Progress::Game::HasState()) return;
    std::vector<core::Ref<Progress::Reward>> rewards = _buyableSlot->OpenStack();
    // Rewards are applied before the list is moved into the window, because the vector's contents
    // cannot be relied on after the move. Null entries are skipped here.
    for (const core::Ref<Progress::Reward>& reward : rewards)
        if (reward) reward->Apply(Progress::Game::State(), kOpenSource);
    UI::New<RewardTakedWindow>(std::move(rewards),
                               RewardSource::FromCrate(core::Ref<Progress::Chest>(&_buyableSlot->Crate())))
        ->AppendToRoot();
}

} // namespace Tarvok::Emvironments::Base
