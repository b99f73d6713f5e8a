#pragma once
// The mission window's two booster slots under a title, for the coming battle.
#include "presentation/windows/mission/select/SelectBoosterSlot.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

class SelectBoostersBlock : public Nimbra::UI::Chain<SelectBoostersBlock, Nimbra::UI::Rect> {
public:
    SelectBoostersBlock() = default;
    ~SelectBoostersBlock() override;

    SelectBoosterSlot& slot1() const { return *_slot1; }
    SelectBoosterSlot& slot2() const { return *_slot2; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::Label> _titleLabel;
    core::Ref<SelectBoosterSlot> _slot1, _slot2;
};

} // namespace Tarvok::GUI::Components
