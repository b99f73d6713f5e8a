#pragma once
// An underlined, tappable text: the policy links of the settings.
#include "ui/elements/Rect.h"
#include "ui/text/layout/TextEnums.h"

#include <functional>
#include <string>

namespace Nimbra::UI {
class Font;
class Label;
class TexturedRect;
} // namespace Nimbra::UI

namespace Tarvok::GUI::Components {

class LinkLabel : public Nimbra::UI::Chain<LinkLabel, Nimbra::UI::Rect> {
public:
    static constexpr core::Vec4 kLinkColor{0.1922f, 0.5843f, 0.8196f, 1.0f};

    LinkLabel(Nimbra::UI::Unit size, Nimbra::UI::TextAlign align, Nimbra::UI::TextVAlign vAlign,
              core::Ref<Nimbra::UI::Font> font);
    ~LinkLabel() override;

    LinkLabel& SetTextByID(const std::string& id);
    // Each call adds one more handler; taps run at once, with no delay or click.
    LinkLabel& SetAction(std::function<void()> action);
    Nimbra::UI::Label& label() const { return *label_; }
    Nimbra::UI::TexturedRect& underline() const { return *_stLine; }

protected:
    void SetUp() override;
    void Update(float deltaSeconds) override;

private:
    void FitUnderline();

    Nimbra::UI::Unit size_;
    Nimbra::UI::TextAlign align_;
    Nimbra::UI::TextVAlign vAlign_;
    core::Ref<Nimbra::UI::Font> font_;
    core::Ref<Nimbra::UI::TexturedRect> _stLine;
    core::Ref<Nimbra::UI::Label> label_;
};

} // namespace Tarvok::GUI::Components
