#pragma once
// The storage tile of a resource, with its count following the stack.
#include "domain/progress/items/StackItems.h"
#include "presentation/home/storage/StorageItemSlot.h"

namespace Tarvok::Emvironments::Base {

class ResourceItemSlot : public Nimbra::UI::Chain<ResourceItemSlot, StorageItemSlot> {
public:
    explicit ResourceItemSlot(core::Ref<Progress::ItemResourse> resource)
        : Chain(resource)
        , resource_(std::move(resource)) {}

    Progress::ItemResourse& Resource() const { return *resource_; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::ItemResourse> resource_;
};

} // namespace Tarvok::Emvironments::Base
