#pragma once
// The confirmation panel asking one localized question: quitting a battle,
// reforging in the reactor. The question is fixed when the panel is made.
#include "presentation/kit/confirm/BaseConfirmPopUp.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Nimbra::UI {
class Label;
}

namespace Tarvok::Emvironments::Base {

class RequestConfirmPopUp : public BaseConfirmPopUp {
public:
    RequestConfirmPopUp(std::function<void()> confirmAction, std::string textKey, int width, int height);
    ~RequestConfirmPopUp() override;

    Nimbra::UI::Label& label() const { return *label_; }

protected:
    void SetUp() override;
    void AddComponents() override;

private:
    std::string textKey_;
    core::Ref<Nimbra::UI::Label> label_;
};

} // namespace Tarvok::Emvironments::Base
