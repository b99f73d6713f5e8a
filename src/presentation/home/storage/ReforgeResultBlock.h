#pragma once
// The reforge mode's result: the residue with its count and, in green, what the run
// adds. It takes no taps.
#include "domain/progress/items/StackItems.h"
#include "presentation/home/storage/CountBinding.h"
#include "presentation/kit/resources/ResourceBlock.h"

namespace Tarvok::Emvironments::Base {

class ReforgeResultBlock : public GUI::Components::ResourceBlock {
public:
    ReforgeResultBlock(core::Ref<Progress::ItemResourse> reforgeResultResource, int refactorAmount);
    ~ReforgeResultBlock() override;

    void SetQuantity(int amount);
    Progress::ItemResourse& CurrentResource() const { return *resource_; }
    int amount() const { return amount_; }

protected:
    void SetUp() override;

private:
    void ShowCount(int count);

    core::Ref<Progress::ItemResourse> resource_;
    int amount_;
    CountBinding count_;
};

} // namespace Tarvok::Emvironments::Base
