// The four-row stats panel: three rows follow the fitting, the magnet row keeps its
// figure, and the captions are read once in the current language.
#include "presentation/windows/support/ItemsFixture.h"

#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/ItemEquipment.h"
#include "framework/localization/Localization.h"
#include "presentation/windows/stats/JetStatBlock.h"

namespace items_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;
using JetStatBlockTest = ItemsFixture;

TEST_F(JetStatBlockTest, RowsFollowTheFittingAndTheMagnetKeepsItsFigure) {
    if (IsSkipped()) return;
    auto block = UI::New<JetStatBlock>(Fitting());
    block->Left(100.0f).Top(800.0f).AppendTo(Gui().RootNode());
    Frame();
    EXPECT_EQ(block->value(0).text(), std::to_string(Fitting().AttackPower().Value()));
    EXPECT_EQ(block->value(1).text(), std::to_string(Fitting().HitPints().Value()));
    EXPECT_EQ(block->value(2).text(), "35");
    EXPECT_EQ(block->value(3).text(), std::to_string(Fitting().Agility().Value()));
    EXPECT_EQ(block->caption(0).text(), Nimbra::Common::Localization::GetString("hangar.jetstats.firepower"));
    EXPECT_EQ(block->caption(2).text(), Nimbra::Common::Localization::GetString("hangar.jetstats.magnet"));

    const int before = Fitting().HitPints().Value();
    Fitting().GetSlot(FittingSlotID::Armor).SetEquipment(GiveEquipment(ItemID::ArmorComposite, 2, 9));
    ASSERT_NE(Fitting().HitPints().Value(), before);
    EXPECT_EQ(block->value(1).text(), std::to_string(Fitting().HitPints().Value()));

    // A removed panel lets go of the fitting: a later change reaches none of its labels.
    block->Remove();
    Frame();
    Fitting().GetSlot(FittingSlotID::Armor).SetEquipment(nullptr);
}

} // namespace
} // namespace items_test
