#pragma once
// The catalogue's gold packs, one card each, in the order of the configuration.
#include "presentation/home/shop/ShopItemBlock.h"

namespace Tarvok::Progress {
class CurrencySection;
}

namespace Tarvok::Emvironments::Base {

class ShopGoldBlock : public Nimbra::UI::Chain<ShopGoldBlock, ShopItemBlock> {
public:
    explicit ShopGoldBlock(Progress::CurrencySection& currencyInfo);
    ~ShopGoldBlock() override;

protected:
    void SetUp() override;

private:
    Progress::CurrencySection& _currencyInfo;
};

} // namespace Tarvok::Emvironments::Base
