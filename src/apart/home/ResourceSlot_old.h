#pragma once
// The earlier storage tile of a resource: its name over an empty picture place and
// its count. No screen builds it now; it stays for windows that may want it.
#include "domain/progress/items/StackItems.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <functional>

namespace Tarvok::Emvironments::Base {

class ResourceSlot_old : public Nimbra::UI::QuadApi<ResourceSlot_old>, public GUI::Components::IInteractable {
public:
    explicit ResourceSlot_old(core::Ref<Progress::ItemResourse> itemResourse)
        : resource_(std::move(itemResourse)) {}
    ~ResourceSlot_old() override;

    void SetAsInterractale(std::function<void()> tapAction);

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }

    Nimbra::UI::Label& nameLabel() const { return *nameLabel_; }
    Nimbra::UI::Label& countLabel() const { return *countLabel_; }
    GUI::Components::TapController* tapController() const { return tapController_; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::ItemResourse> resource_;
    core::Ref<Nimbra::UI::Label> nameLabel_, countLabel_;
    core::Ref<Nimbra::UI::TexturedRect> icon_;
    GUI::Components::TapController* tapController_ = nullptr;
};

} // namespace Tarvok::Emvironments::Base
