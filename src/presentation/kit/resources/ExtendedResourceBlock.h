#pragma once
// A card of one resource: its name over the large block with its count, owned and
// followed, or fixed.
#include "presentation/kit/resources/ResourceLargeBlock.h"

#include <optional>

namespace Tarvok::GUI::Components {

class ExtendedResourceBlock : public Nimbra::UI::QuadApi<ExtendedResourceBlock> {
public:
    explicit ExtendedResourceBlock(Progress::ResourceID resourceID)
        : _resourceID(resourceID) {}
    ExtendedResourceBlock(Progress::ResourceID resourceID, int count)
        : _resourceID(resourceID)
        , count_(count) {}

    ResourceLargeBlock& resourceLargeBlock() const { return *resourceLargeBlock_; }
    Nimbra::UI::Label& name() const { return *name_; }

protected:
    void SetUp() override;

private:
    Progress::ResourceID _resourceID;
    std::optional<int> count_;
    core::Ref<ResourceLargeBlock> resourceLargeBlock_;
    core::Ref<Nimbra::UI::Label> name_;
};

} // namespace Tarvok::GUI::Components
