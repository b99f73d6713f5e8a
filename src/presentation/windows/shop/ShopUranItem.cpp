/*
 * Builds a shop card from values fixed at construction, then turns a tap on it into a change of
 * the player's progress. SetUp passes count, price, picture, flag and sale to the inherited card
 * parts once, and TapAction later reads the same count and price, so the card shows the amounts it
 * trades. Progress is looked up afresh on each tap, not held by the card.
 */
#include "presentation/windows/shop/ShopUranItem.h"

#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/root/IProgressPresenter.h"
#include "presentation/kit/buttons/BuyButton.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "presentation/kit/windows/gold/GoldNotEnoughWindowOffer.h"
#include "presentation/windows/rewards/RewardSource.h"
#include "presentation/windows/rewards/RewardTakedWindow.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
constexpr float kTitlePoints = 80.0f;
} // namespace

ShopUranItem::ShopUranItem(int count, int price, Progress::LazyIcon picture, Progress::InapFlags flags,
                           int sale)
    : FullInterractableShopItem(1.0f)
    , _count(count)
    , _price(price)
    , _sale(sale)
    , _picture(std::move(picture))
    , _flags(flags) {}

ShopUranItem::~ShopUranItem() = default;

void ShopUranItem::SetUp() {
    FullInterractableShopItem::SetUp();
    SetName("UranumItem " + std::to_string(_count));
    Tarvok::Common::LazyTexture::For(_picture)->SimpleBindTo(itemIcon(), 1.0f);
    titleLabel().SetFontSize(UI::Unit(kTitlePoints, UI::UnitType::points));
    titleLabel().SetText(std::to_string(_count));
    // The card answers a tap anywhere on it, its price button included: the button has
    // no action of its own, or one tap would buy (or meet the gold gate) twice.
    buyButton().SetPrice(BuyButtonIconType::coin, std::to_string(_price));
    // The flag is compared as a whole value, so a card gets one text mark at most, and any other
    // flag leaves it unmarked.
    if (_flags == Progress::InapFlags::Advantageous)
        SetMark("shop.mark.profitably");
    else if (_flags == Progress::InapFlags::Poopular)
        SetMark("shop.mark.popular");
    // The sale is a label only: the price shown and charged is _price as given. 25 yields a mark
    // of 25, while 0, negative values and 100 or more yield none.
    if (_sale > 0 && _sale < 100) SetSaleMark(static_cast<float>(_sale));
}

// With a count of 50 and a price of 200, storage gains 50, gold drops by 200 and the reward window
// shows 50.
void ShopUranItem::TapAction() {
    if (!Progress::Game::HasState()) return;
    // A true result ends the tap before anything is granted or spent, so this check has to stay
    // ahead of the changes below.
    if (GoldNotEnoughWindowOffer::CheckAndCreate(_price)) return;
    Progress::GameProgress& progress = Progress::Game::State();
    Progress::ItemResourse* uranium =
        progress.Inventory().Storage().GetResource(Progress::ResourceID::Uranium);
    if (uranium) uranium->AddCount(_count, kAddSource);
    progress.Consumables().ReduceGold(_price, kSpendTarget);
    progress.MarkAsDirty();
    PopUpWindow::CloseAll();
    // The window comes after CloseAll, so that call can't catch it. Without a prefab no window
    // opens, though the progress has already changed.
    if (Progress::ItemResoursePrefab* prefab = progress.Items().GetResource(Progress::ResourceID::Uranium))
        UI::New<RewardTakedWindow>(
            std::vector<core::Ref<Progress::Reward>>{
                Progress::ResourceRevardPrefab(core::Ref(prefab), _count, Progress::ItemRarity::Rare)
                    .CreateReward()},
            RewardSource::Hidden())
            ->AppendToRoot();
}

} // namespace Tarvok::GUI::Components
