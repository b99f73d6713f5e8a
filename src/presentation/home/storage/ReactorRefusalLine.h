#pragma once
// A dark strip above the reactor's mode line that says what keeps a run from
// starting while the start button cannot be pressed, in the colour of a short count.
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

class ReactorRefusalLine : public Nimbra::UI::Chain<ReactorRefusalLine, Nimbra::UI::TexturedRect> {
public:
    static constexpr core::Vec4 kColor{1.0f, 0.5f, 0.5f, 1.0f};

    // Shows the text of the key while the block is shown; no key, or a hidden block, hides it.
    void Say(const char* key, bool blockShown);

    Nimbra::UI::Label& label() const { return *label_; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::Label> label_;
};

} // namespace Tarvok::Emvironments::Base
