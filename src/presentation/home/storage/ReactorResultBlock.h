#pragma once
// The create mode's result: a resource with its count and, in green, what the run
// adds. A tap lists the reactable resources of the source's rarity to choose from.
#include "domain/progress/items/StackItems.h"
#include "presentation/home/storage/CountBinding.h"
#include "presentation/kit/resources/ResourceBlock.h"

namespace Tarvok::Emvironments::Base {

class ReactorSourceBlock;

class ReactorResultBlock : public GUI::Components::ResourceBlock {
public:
    static constexpr const char* kGainTag = "<* c:60ff60;>+";

    ReactorResultBlock(core::Ref<Progress::ItemResourse> defaultResource, ReactorSourceBlock& sourceBlock,
                       int refactorAmount);
    ~ReactorResultBlock() override;

    void SetResource(Progress::ItemResourse& resource);
    void SetQuantity(int amount);
    void OpenSelector();

    Progress::ItemResourse& CurrentResource() const { return *resource_; }

protected:
    void SetUp() override;

private:
    void Follow();
    void ShowCount(int count);

    core::Ref<Progress::ItemResourse> resource_;
    core::Weak<ReactorSourceBlock> source_;
    int amount_;
    CountBinding count_;
};

} // namespace Tarvok::Emvironments::Base
