#pragma once
// A label whose text carries one atlas icon at the marker "<icon>", placed inline
// where the marker falls in the laid-out text. A text by key is laid into a layout
// in which the word "string" stands for the localised text, and follows language
// changes until the label is removed.
#include "ui/drawables/AtlasSprite.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <optional>
#include <string>
#include <vector>

namespace Nimbra::Common {
class LocalizationChanged;
}

namespace Tarvok::GUI::Helpers {

class IconedLabel : public Nimbra::UI::Chain<IconedLabel, Nimbra::UI::Label> {
public:
    static constexpr const char* kIconMarker = "<icon>";
    static constexpr const char* kEmbedTag = "<* e=icon;>";

    explicit IconedLabel(Nimbra::UI::Unit size, Nimbra::UI::TextAlign align = Nimbra::UI::TextAlign::left,
                         Nimbra::UI::TextVAlign valign = Nimbra::UI::TextVAlign::top)
        : Chain(nullptr, size, align, valign) {}
    IconedLabel(core::Ref<Nimbra::UI::Font> font, Nimbra::UI::Unit size,
                Nimbra::UI::TextAlign align = Nimbra::UI::TextAlign::left,
                Nimbra::UI::TextVAlign valign = Nimbra::UI::TextVAlign::top)
        : Chain(std::move(font), size, align, valign) {}
    ~IconedLabel() override;

    IconedLabel& SetIconedText(const std::string& text, const Nimbra::UI::AtlasSprite& iconSprite,
                               Nimbra::UI::Unit verticalOffset = {}, Nimbra::UI::Unit horizontalOffset = {});
    IconedLabel& SetIconedTextByID(const std::string& localStringID, const std::string& textLayout,
                                   const Nimbra::UI::AtlasSprite& iconSprite,
                                   Nimbra::UI::Unit verticalOffset = {},
                                   Nimbra::UI::Unit horizontalOffset = {},
                                   std::optional<std::vector<Nimbra::UI::LabelArg>> obj = std::nullopt);
    // New text with the same icon and offsets.
    void UpdateIconedText(const std::string& text);
    void Appear();

    Nimbra::UI::TexturedRect* Icon() const { return icon_.Get(); }

    // A unit in pixels as the icon placement reads it: other kinds count as 0.
    static float ToPixels(Nimbra::UI::Unit u);

    // A late icon (a picture still loading) lays the text out again once its size is known.
    void Update(float deltaSeconds) override;

protected:
    void OnRemove() override;

private:
    void PrepareIcon(const Nimbra::UI::AtlasSprite& iconSprite, Nimbra::UI::Unit verticalOffset,
                     Nimbra::UI::Unit horizontalOffset);
    void Embed(Nimbra::UI::TextEmbed& embed);
    void ApplyLocalText();
    void OnLanguageChanged(Nimbra::Common::LocalizationChanged& change);
    void UnbindLanguage();

    Nimbra::UI::Unit verticalOffset_, horizontalOffset_;
    core::Ref<Nimbra::UI::TexturedRect> icon_;
    // The icon's size in pixels when the text last made room for it.
    core::Vec2 embeddedIcon_{-1.0f};
    std::optional<std::vector<Nimbra::UI::LabelArg>> _formatedParams;
    std::string _textLayout;
    std::string localStringID_;
    bool languageBound_ = false;
};

// An iconed label that counts from a start to an end value over a duration,
// rewriting its text only when the shown whole number changes.
class AccrualLabel : public IconedLabel {
public:
    using IconedLabel::IconedLabel;

    AccrualLabel& StartAccrual(float durationSeconds, std::string stringTemplate, int startValue,
                               int endValue);
    AccrualLabel& StartAccrual(float durationSeconds, int startValue, int endValue) {
        return StartAccrual(durationSeconds, "{0}", startValue, endValue);
    }
    bool counting() const { return accrualProcess_; }
    int currentValue() const { return currentValue_; }

    void Update(float deltaSeconds) override;

private:
    void Show(int value);

    bool accrualProcess_ = false;
    float duration_ = 0.0f;
    float time_ = 0.0f;
    int startValue_ = 0, endValue_ = 0;
    std::string stringTemplate_;
    int currentValue_ = 0;
};

} // namespace Tarvok::GUI::Helpers
