#pragma once
// The bar under the picked crate slot where its crates are opened: one crate or a
// whole stack for a bought-crates slot, a free crate after an advert for the advert
// slot. A bar keeps no opening state; every tap reads its slot afresh.
#include "ui/elements/Rect.h"

namespace Tarvok::Progress {
class ChestSlot;
}

namespace Tarvok::Emvironments::Base {

class CretaOpenBar : public Nimbra::UI::Chain<CretaOpenBar, Nimbra::UI::Rect> {
public:
    // The bar of a slot's kind; throws std::logic_error for another kind.
    static core::Ref<CretaOpenBar> Create(Progress::ChestSlot& slot);

    explicit CretaOpenBar(Progress::ChestSlot& slot);
    ~CretaOpenBar() override;

    Progress::ChestSlot& slot() const { return *_slot.Get(); }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::ChestSlot> _slot;
};

} // namespace Tarvok::Emvironments::Base
