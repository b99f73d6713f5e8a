/*
 * Supplies two counters with their source and decoration on top of CounterBlock, which does the
 * binding and the label. Both sources come from the game state. Their SetUp runs the base first,
 * then adds the icon or the add button.
 */
#include "presentation/home/shell/topbar/CurrencyBlocks.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/home/shell/HomeScreen.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::ButtonStyles;
using GUI::Components::HoveringType;
using GUI::Components::SpriteButton;

// The first offset places the counter in its parent, the second the label within the counter.
StarsBlock::StarsBlock()
    : CounterBlock(-70.0f, 55.0f) {}

StarsBlock::~StarsBlock() = default;

Nimbra::Common::IObservableValueProvider<int>* StarsBlock::Data() const {
    // Null without a game state, in which case CounterBlock binds nothing and shows no number.
    return Progress::Game::HasState() ? &Progress::Game::State().Consumables().Stars() : nullptr;
}

void StarsBlock::SetUp() {
    CounterBlock::SetUp();
    SetName("StarsBlock");
    _starIcon = UI::New<UI::TexturedRect>()
                    ->SetSprite(UI::Atlas::Sprite("main", "topbar.star.icon"))
                    .Style("middle:12;left:0;")
                    .SetName("_starIcon")
                    .IgnoreEvents(true)
                    .AppendTo(*this)
                    .Ref();
}

GoldBlock::GoldBlock()
    : CounterBlock(260.0f, 59.0f) {}

GoldBlock::~GoldBlock() = default;

Nimbra::Common::IObservableValueProvider<int>* GoldBlock::Data() const {
    return Progress::Game::HasState() ? &Progress::Game::State().Consumables().Gold() : nullptr;
}

void GoldBlock::SetUp() {
    CounterBlock::SetUp();
    SetName("GoldBlock");
    // The tap area is larger than the button.
    CreateAddButton(ButtonStyles::AddGoldButton, "middle:22;left:-3;",
                    "width:210;height:210;top:60;center:145;z-index:80;", [] {
                        // The action captures nothing and looks the home screen up at the tap;
                        // with none current the tap does nothing.
                        if (HomeScreen* home = HomeScreen::Current()) home->SwitchToPage(HomeScreen::Shop);
                    });
}

} // namespace Tarvok::Emvironments::Base
