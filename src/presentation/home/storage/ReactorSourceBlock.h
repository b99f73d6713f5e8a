#pragma once
// The create mode's source: a resource with its count over the quantity asked for,
// pale yellow when it suffices and light red when it falls short. A tap opens the
// list of reactable resources to choose another one.
#include "core/Signal.h"
#include "domain/progress/items/StackItems.h"
#include "presentation/home/storage/CountBinding.h"
#include "presentation/kit/resources/ResourceBlock.h"

namespace Tarvok::Emvironments::Base {

class ReactorSourceBlock : public GUI::Components::UsingResourceBlock {
public:
    static GUI::Components::ResourceBlockStyle BlockStyle();

    ReactorSourceBlock(core::Ref<Progress::ItemResourse> defaultResource, int refactorQuantity);
    ~ReactorSourceBlock() override;

    void SetResource(Progress::ItemResourse& resource);
    void SetQuantity(int quantity);
    void OpenSelector();

    Progress::ItemResourse& CurrentResource() const { return *resource_; }
    int quantity() const { return quantity_; }
    core::Signal<> ResourceChanged;

protected:
    void SetUp() override;

private:
    void Follow();

    core::Ref<Progress::ItemResourse> resource_;
    int quantity_;
    CountBinding count_;
};

} // namespace Tarvok::Emvironments::Base
