/*
 * Shows the residue's count followed by what the run would add. A change of the stack and a call
 * of SetQuantity both end in ShowCount, so the two numbers are redrawn together.
 */
#include "presentation/home/storage/ReforgeResultBlock.h"

#include "presentation/home/storage/ReactorResultBlock.h"
#include "presentation/home/storage/ReactorSourceBlock.h"

#include <string>

namespace Tarvok::Emvironments::Base {

ReforgeResultBlock::ReforgeResultBlock(core::Ref<Progress::ItemResourse> reforgeResultResource,
                                       int refactorAmount)
    : ResourceBlock(reforgeResultResource->Resource(), ReactorSourceBlock::BlockStyle())
    , resource_(std::move(reforgeResultResource))
    , amount_(refactorAmount) {}

ReforgeResultBlock::~ReforgeResultBlock() = default;

void ReforgeResultBlock::SetUp() {
    ResourceBlock::SetUp();
    SetName("ReforgeResultBlock");
    count_.Follow(*this, resource_->CountObservable(), [this](int count) { ShowCount(count); });
}

// A count of 12 with an amount of 3 gives 12, the gain tag, then 3 and the end of the tag.
void ReforgeResultBlock::ShowCount(int count) {
    SetCount(std::to_string(count) + ReactorResultBlock::kGainTag + std::to_string(amount_) + "</>");
}

void ReforgeResultBlock::SetQuantity(int amount) {
    amount_ = amount;
    ShowCount(resource_->Count());
}

} // namespace Tarvok::Emvironments::Base
