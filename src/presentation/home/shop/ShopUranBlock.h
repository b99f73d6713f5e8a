#pragma once
// The three uranium packs the shop sells for gold: 10, 25 and 100 for 100, 200 and
// 500 gold.
#include "presentation/home/shop/ShopItemBlock.h"

namespace Tarvok::Progress {
class CurrencySection;
}

namespace Tarvok::Emvironments::Base {

class ShopUranBlock : public Nimbra::UI::Chain<ShopUranBlock, ShopItemBlock> {
public:
    struct Pack {
        int uranium;
        int price;
        const char* picture;
        int flags;
        int sale;
    };
    static constexpr Pack kPacks[3] = {{10, 100, "config/Inaps/Uranium/shop.uran.1", 0, 0},
                                       {25, 200, "config/Inaps/Uranium/shop.uran.2", 0, 20},
                                       {100, 500, "config/Inaps/Uranium/shop.uran.3", 2, 50}};

    // The packs are fixed; the currency section is not read.
    explicit ShopUranBlock(Progress::CurrencySection& currency);
    ~ShopUranBlock() override;

protected:
    void SetUp() override;
};

} // namespace Tarvok::Emvironments::Base
