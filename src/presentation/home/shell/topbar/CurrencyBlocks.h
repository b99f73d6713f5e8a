#pragma once
// The stars and gold counters of the top bar. Gold has an add button that leads to
// the shop page.
#include "presentation/home/shell/topbar/CounterBlock.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "ui/drawables/TexturedRect.h"

namespace Nimbra::UI {
class TexturedRect;
}
namespace Tarvok::GUI::Components {
class SpriteButton;
}

namespace Tarvok::Emvironments::Base {

class StarsBlock final : public CounterBlock {
public:
    StarsBlock();
    ~StarsBlock() override;

protected:
    void SetUp() override;
    Nimbra::Common::IObservableValueProvider<int>* Data() const override;

private:
    core::Ref<Nimbra::UI::TexturedRect> _starIcon;
};

class GoldBlock final : public CounterBlock {
public:
    GoldBlock();
    ~GoldBlock() override;

protected:
    void SetUp() override;
    Nimbra::Common::IObservableValueProvider<int>* Data() const override;
};

} // namespace Tarvok::Emvironments::Base
