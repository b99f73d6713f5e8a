#pragma once
// The reforge mode's source slot: empty (a plus sign), a reactable resource with its
// count over the quantity, or one unfitted equipment item. A tap opens the list of
// what can be reforged. The slot keeps its item alive, so a source that has left the
// storage meanwhile is still safe to read.
#include "core/Signal.h"
#include "domain/progress/items/InventoryItem.h"
#include "presentation/home/storage/CountBinding.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

class ReforgeSourceBlock : public Nimbra::UI::QuadApi<ReforgeSourceBlock>,
                           public GUI::Components::IInteractable {
public:
    static constexpr core::Vec4 kPlusTint{0.7804f, 0.7922f, 0.7255f, 1.0f};

    explicit ReforgeSourceBlock(int refactorQuantity)
        : required_(refactorQuantity) {}
    ~ReforgeSourceBlock() override;

    void SetResource(Progress::InventoryItem& item);
    void SetEmpty();
    void SetQuantity(int quantity);
    void SetCounts(int required, int existing);
    void OpenSelector();

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }

    Progress::InventoryItem* CurrentItem() const { return item_.Get(); }
    int held() const { return held_; }
    Nimbra::UI::Label& countLabel() const { return *countLabel_; }
    Nimbra::UI::TexturedRect& icon() const { return *icon_; }
    GUI::Components::TapController& tapController() const { return *tapController_; }
    core::Signal<> ResourceChanged;

protected:
    void SetUp() override;

private:
    core::Ref<Progress::InventoryItem> item_;
    int required_;
    int held_ = 0;
    core::Ref<Nimbra::UI::TexturedRect> icon_;
    core::Ref<Nimbra::UI::Label> countLabel_;
    GUI::Components::TapController* tapController_ = nullptr;
    CountBinding count_;
    int iconGeneration_ = 0;
};

} // namespace Tarvok::Emvironments::Base
