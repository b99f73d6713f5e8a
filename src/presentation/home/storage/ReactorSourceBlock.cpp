/*
 * Shows a resource stack as its count over the quantity asked for, and lets a tap replace the
 * stack. The selector hands the pick to SetResource, which swaps the stack, follows its count anew
 * and raises ResourceChanged last. SetQuantity redraws with the new quantity without raising the
 * signal.
 */
#include "presentation/home/storage/ReactorSourceBlock.h"

#include "core/Deferred.h"
#include "presentation/home/storage/ResourceSelector.h"
#include "ui/elements/Chain.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::Components::ResourceBlockSize;
using GUI::Components::ResourceBlockStyle;

ResourceBlockStyle ReactorSourceBlock::BlockStyle() {
    return ResourceBlockStyle{ResourceBlockSize::Large, UI::TextAlign::right, "right:13;"};
}

// The base class reads the resource before the member initialiser moves the reference away, so
// defaultResource must not be null.
ReactorSourceBlock::ReactorSourceBlock(core::Ref<Progress::ItemResourse> defaultResource,
                                       int refactorQuantity)
    : UsingResourceBlock(defaultResource->Resource(), BlockStyle())
    , resource_(std::move(defaultResource))
    , quantity_(refactorQuantity) {}

ReactorSourceBlock::~ReactorSourceBlock() = default;

void ReactorSourceBlock::SetUp() {
    UsingResourceBlock::SetUp();
    SetName("ReactorSourceBlock");
    SetAsInterractale(core::Weakly(this, [](ReactorSourceBlock& self) { self.OpenSelector(); }));
    Follow();
}

void ReactorSourceBlock::Follow() {
    count_.Follow(*this, resource_->CountObservable(), [this](int count) { SetCounts(quantity_, count); });
}

void ReactorSourceBlock::OpenSelector() {
    // Rarity 0 switches the selector's rarity filter off, so every reactable resource is offered.
    UI::New<ResourceSelector>(
        "reactor.source", Progress::ItemRarity(0),
        core::Weakly(this, [](ReactorSourceBlock& self, Progress::ItemResourse& resource) {
            self.SetResource(resource);
        }));
}

void ReactorSourceBlock::SetResource(Progress::ItemResourse& resource) {
    resource_ = core::Ref<Progress::ItemResourse>(&resource);
    ChangeResource(resource.Resource());
    Follow();
    ResourceChanged.Raise();
}

void ReactorSourceBlock::SetQuantity(int quantity) {
    quantity_ = quantity;
    SetCounts(quantity_, resource_->Count());
}

} // namespace Tarvok::Emvironments::Base
