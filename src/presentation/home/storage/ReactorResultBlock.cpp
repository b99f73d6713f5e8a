/*
 * Shows a chosen resource as its live count followed by the gain of the run. Count changes arrive
 * through the binding, while a new quantity or resource redraws or rebinds explicitly.
 */
#include "presentation/home/storage/ReactorResultBlock.h"

#include "core/Deferred.h"
#include "presentation/home/storage/ReactorSourceBlock.h"
#include "presentation/home/storage/ResourceSelector.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

// The base reads the resource before the member initialiser moves the reference away; bases are
// initialised first.
ReactorResultBlock::ReactorResultBlock(core::Ref<Progress::ItemResourse> defaultResource,
                                       ReactorSourceBlock& sourceBlock, int refactorAmount)
    : ResourceBlock(defaultResource->Resource(), ReactorSourceBlock::BlockStyle())
    , resource_(std::move(defaultResource))
    , source_(&sourceBlock)
    , amount_(refactorAmount) {}

ReactorResultBlock::~ReactorResultBlock() = default;

void ReactorResultBlock::SetUp() {
    ResourceBlock::SetUp();
    SetName("ReactorResultBlock");
    SetAsInterractale(core::Weakly(this, [](ReactorResultBlock& self) { self.OpenSelector(); }));
    Follow();
}

void ReactorResultBlock::Follow() {
    count_.Follow(*this, resource_->CountObservable(), [this](int count) { ShowCount(count); });
}

void ReactorResultBlock::ShowCount(int count) {
    // A count of 12 with an amount of 3 gives "12<* c:60ff60;>+3</>", so the tag colours only the
    // gain.
    SetCount(std::to_string(count) + kGainTag + std::to_string(amount_) + "</>");
}

void ReactorResultBlock::OpenSelector() {
    ReactorSourceBlock* source = source_.Get();
    // The source is held weakly; if it is gone, the list falls back to rarity 0.
    const Progress::ItemRarity rarity = source ? source->CurrentResource().Rariry() : Progress::ItemRarity(0);
    UI::New<ResourceSelector>(
        "reactor.result", rarity,
        core::Weakly(this, [](ReactorResultBlock& self, Progress::ItemResourse& resource) {
            self.SetResource(resource);
        }));
}

void ReactorResultBlock::SetResource(Progress::ItemResourse& resource) {
    // Set before Follow, which takes the observable from resource_.
    resource_ = core::Ref<Progress::ItemResourse>(&resource);
    ChangeResource(resource.Resource());
    Follow();
}

void ReactorResultBlock::SetQuantity(int amount) {
    amount_ = amount;
    // A new amount does not change the count, so the text is redrawn here.
    ShowCount(resource_->Count());
}

} // namespace Tarvok::Emvironments::Base
