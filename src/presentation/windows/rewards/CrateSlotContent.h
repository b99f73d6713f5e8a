#pragma once
// The card picture of a crate slot, 275 x 432: a dark back, a title strip in the
// slot's colour with the crate's name, and the crate's picture once it has loaded.
#include "ui/drawables/TexturedRect.h"

namespace Nimbra::UI {
class Label;
}
namespace Tarvok::Progress {
class ChestSlot;
}

namespace Tarvok::GUI::Components {

class CrateSlotContent : public Nimbra::UI::QuadApi<CrateSlotContent> {
public:
    explicit CrateSlotContent(Progress::ChestSlot& slot);
    ~CrateSlotContent() override;

    Nimbra::UI::Label& titleLabel() const { return *_titleLabel; }
    Nimbra::UI::TexturedRect& iconHolder() const { return *_iconHolder; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::ChestSlot> _slot;
    core::Ref<Nimbra::UI::TexturedRect> _titleHolder, _iconHolder;
    core::Ref<Nimbra::UI::Label> _titleLabel;
};

} // namespace Tarvok::GUI::Components
