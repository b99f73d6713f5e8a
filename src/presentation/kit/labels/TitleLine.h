#pragma once
// The full-width title strip: a coloured (or graded) band with a soft shadow under
// it and a centred title led by a white title mark (the full block character, which
// the fonts draw as a diamond). Built with an animated show it stays invisible, one
// percent wide, until ShowAnimation grows it to full width.
#include "core/Math.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::GUI::Helpers {

struct TitleLineStyle {
    TitleLineStyle() = default;
    TitleLineStyle(Nimbra::UI::Unit height, core::Ref<Nimbra::UI::Font> font, Nimbra::UI::Unit fontSize,
                   Nimbra::UI::Unit textTopOffset, core::Vec4 mainColor, core::Vec4 additionalColor,
                   bool gradient)
        : height(height)
        , font(std::move(font))
        , fontSize(fontSize)
        , textTopOffset(textTopOffset)
        , mainColor(mainColor)
        , additionalColor(additionalColor)
        , gradient(gradient) {}

    // Fills the presets; the fonts must be registered.
    static void Init();
    static TitleLineStyle DefaultStyle, LargeGradient, MediumGradient, MissionTitle;

    Nimbra::UI::Unit height;
    core::Ref<Nimbra::UI::Font> font;
    Nimbra::UI::Unit fontSize;
    Nimbra::UI::Unit textTopOffset;
    core::Vec4 mainColor{1.0f};
    core::Vec4 additionalColor{0.0f};
    bool gradient = false;
};

class TitleLine : public Nimbra::UI::Chain<TitleLine, Nimbra::UI::Rect> {
public:
    static constexpr const char* kBlockPrefix = "<* c:fff;>\u2588</> ";

    TitleLine(TitleLineStyle style, std::string localStringID, bool animatedShow);
    TitleLine(std::string localStringID, bool animatedShow)
        : TitleLine(TitleLineStyle::DefaultStyle, std::move(localStringID), animatedShow) {}

    TitleLine& SetText(const std::string& localString);
    TitleLine& SetBackColor(const core::Vec4& color);
    void ShowAnimation();

    Nimbra::UI::Label& titleLabel() const { return *titleLabel_; }
    Nimbra::UI::TexturedRect& titleBack() const { return *titleBack_; }
    bool showed() const { return showed_; }

protected:
    void SetUp() override;

private:
    std::string localStringID_;
    bool _animatedShow;
    TitleLineStyle style_;
    core::Ref<Nimbra::UI::Label> titleLabel_;
    core::Ref<Nimbra::UI::TexturedRect> titleBack_, titleShadow_;
    bool showed_ = false;
};

} // namespace Tarvok::GUI::Helpers
