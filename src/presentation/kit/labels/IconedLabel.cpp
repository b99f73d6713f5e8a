/*
 * Sets an icon into a line of text. The icon marker in the caller's string becomes an embed tag;
 * during layout Embed reserves room for it, and a second callback then moves the icon child to the
 * place the layout found. PrepareIcon therefore comes before SetText, and later text updates reuse
 * its icon and callbacks. Text set by key is rebuilt when the language changes, through a
 * subscription that ends on removal or destruction. AccrualLabel adds a number that counts over
 * time and writes it through the same path.
 */
#include "presentation/kit/labels/IconedLabel.h"

#include "core/text/Format.h"
#include "framework/events/Delegate.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/GUI.h"

#include <cmath>

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;
using Nimbra::Common::Localization;
using Nimbra::Common::LocalizationChanged;

namespace {

constexpr float kEmbedWidthShare = 1.2f;
constexpr float kIconLineShare = 0.6f;
constexpr float kIconLeftShare = 0.1f;

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position, so the text is returned unchanged.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that contains the pattern
    // cannot loop: "a" to "aa" turns "aba" into "aabaa" and stops.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

IconedLabel::~IconedLabel() { UnbindLanguage(); }

float IconedLabel::ToPixels(UI::Unit u) {
    switch (u.type) {
    case UI::UnitType::pixel:
        return u.value;
    case UI::UnitType::points:
        return u.value * UI::Metrics::pointScale;
    case UI::UnitType::screenHeight:
        return u.value * UI::Metrics::screenHeight;
    default:
        // Other unit types come out as 0, so an icon or offset given in one of them adds nothing
        // to the layout.
        return 0.0f;
    }
}

void IconedLabel::PrepareIcon(const UI::AtlasSprite& iconSprite, UI::Unit verticalOffset,
                              UI::Unit horizontalOffset) {
    verticalOffset_ = verticalOffset;
    horizontalOffset_ = horizontalOffset;
    // A repeated call replaces the icon, so the old one is let go first.
    UI::GUI::Release(icon_);
    icon_ = UI::New<UI::TexturedRect>()
                ->SetSprite(iconSprite, UI::SpriteSetMode::textureAndSize)
                .SetName("icon")
                .IgnoreEvents(true)
                .AppendTo(*this)
                .Ref();
    // The callback holds the label weakly, since the label stores it itself and a strong Ref would
    // keep the label alive.
    SetEmbedProcess([weak = core::Weak<IconedLabel>(this)](UI::TextEmbed& embed) {
        if (IconedLabel* self = weak.Get()) self->Embed(embed);
    });
}

void IconedLabel::Embed(UI::TextEmbed& embed) {
    if (!icon_) return;
    const float iconWidth = ToPixels(icon_->width());
    // Remembers the size this layout was made for; Update compares it with the current size.
    embeddedIcon_ = core::Vec2(iconWidth, ToPixels(icon_->height()));
    // An icon 50 pixels wide reserves 60. The final step shifts it right by 0.1 of its width, so
    // it covers 5 to 55 with a gap of 5 on both sides.
    embed.width = UI::Unit(kEmbedWidthShare * iconWidth);
    embed.finalProcessing = [weak = core::Weak<IconedLabel>(this)](UI::TextEmbed& e) {
        IconedLabel* self = weak.Get();
        if (!self || !self->icon_) return;
        UI::TexturedRect& icon = *self->icon_;
        const float charSize = ToPixels(self->fontParams.charSize());
        const float w = ToPixels(icon.width()), h = ToPixels(icon.height());
        // Puts the icon's middle 0.6 of the character size below the embed's top position. With
        // characters of 40 and an icon 30 high that is 24 - 15 = 9 for its top edge, before the
        // vertical offset.
        icon.Top(
            UI::Unit(ToPixels(self->verticalOffset_) + e.position.y + kIconLineShare * charSize - 0.5f * h));
        icon.Left(UI::Unit(ToPixels(self->horizontalOffset_) + e.position.x + kIconLeftShare * w));
        // The icon is drawn as an outer element, so it is handed the label's own clipping.
        icon.SetOuter(true, self->clippingBy());
    };
}

IconedLabel& IconedLabel::SetIconedText(const std::string& text, const UI::AtlasSprite& iconSprite,
                                        UI::Unit verticalOffset, UI::Unit horizontalOffset) {
    PrepareIcon(iconSprite, verticalOffset, horizontalOffset);
    SetText(ReplaceAll(text, kIconMarker, kEmbedTag), true);
    return *this;
}

IconedLabel& IconedLabel::SetIconedTextByID(const std::string& localStringID, const std::string& textLayout,
                                            const UI::AtlasSprite& iconSprite, UI::Unit verticalOffset,
                                            UI::Unit horizontalOffset,
                                            std::optional<std::vector<UI::LabelArg>> obj) {
    PrepareIcon(iconSprite, verticalOffset, horizontalOffset);
    _formatedParams = std::move(obj);
    _textLayout = textLayout;
    localStringID_ = localStringID;
    ApplyLocalText();
    // Subscribes once, however often the text is set; the handler reads the stored fields and so
    // picks up the latest key and layout.
    if (!languageBound_) {
        languageBound_ = true;
        Localization::onLocalizationChanged().Add(
            Nimbra::Events::Delegate<LocalizationChanged&>(this, &IconedLabel::OnLanguageChanged));
    }
    return *this;
}

void IconedLabel::ApplyLocalText() {
    std::string local;
    // An empty argument list still takes the formatting path; only an absent one fetches the plain
    // string.
    if (_formatedParams) {
        std::vector<core::FormatArg> args;
        for (const auto& a : *_formatedParams)
            args.push_back(a.Arg());
        local = Localization::GetFormatetString(localStringID_, std::span<const core::FormatArg>(args));
    } else {
        local = Localization::GetString(localStringID_);
    }
    // The marker is replaced first and the word "string" second, so a marker inside the
    // translation itself stays as it is. Every "string" in the layout is replaced.
    SetText(ReplaceAll(ReplaceAll(_textLayout, kIconMarker, kEmbedTag), "string", local), true);
}

void IconedLabel::OnLanguageChanged(LocalizationChanged&) {
    if (IsRemoved()) return;
    ApplyLocalText();
}

void IconedLabel::Update(float deltaSeconds) {
    if (icon_ && embeddedIcon_.x >= 0.0f) {
        const core::Vec2 now(ToPixels(icon_->width()), ToPixels(icon_->height()));
        // Differences up to half a pixel are ignored, so rounding does not force a new layout. A
        // larger one asks for a rebuild before the base update runs.
        if (std::abs(now.x - embeddedIcon_.x) > 0.5f || std::abs(now.y - embeddedIcon_.y) > 0.5f)
            fontParams.needRebuild = true;
    }
    Chain::Update(deltaSeconds);
}

void IconedLabel::UpdateIconedText(const std::string& text) {
    SetText(ReplaceAll(text, kIconMarker, kEmbedTag), true);
}

void IconedLabel::Appear() {
    GUI::Appear(*this);
    if (icon_) GUI::Appear(*icon_);
}

void IconedLabel::UnbindLanguage() {
    // Both OnRemove and the destructor come here; the flag makes the second call do nothing. The
    // delegate holds a bare pointer to this label, so it must not outlive it.
    if (!languageBound_) return;
    languageBound_ = false;
    Localization::onLocalizationChanged().Remove(
        Nimbra::Events::Delegate<LocalizationChanged&>(this, &IconedLabel::OnLanguageChanged));
}

void IconedLabel::OnRemove() {
    UnbindLanguage();
    Chain::OnRemove();
}

AccrualLabel& AccrualLabel::StartAccrual(float durationSeconds, std::string stringTemplate, int startValue,
                                         int endValue) {
    duration_ = durationSeconds;
    stringTemplate_ = std::move(stringTemplate);
    startValue_ = startValue;
    endValue_ = endValue;
    // Starting equal to the start value means that no text is written for it: the first write
    // comes when the number changes or the time is up.
    currentValue_ = startValue;
    time_ = 0.0f;
    accrualProcess_ = true;
    return *this;
}

// The number is formatted in first and the icon marker replaced afterwards, so the template may
// hold both.
void AccrualLabel::Show(int value) { UpdateIconedText(core::Format(stringTemplate_, value)); }

void AccrualLabel::Update(float deltaSeconds) {
    IconedLabel::Update(deltaSeconds);
    if (!accrualProcess_) return;
    time_ += deltaSeconds;
    // A duration of 0 or less ends on the first update, before the division below. Writing
    // endValue_ directly also makes the last number exact, free of float rounding.
    if (time_ >= duration_) {
        currentValue_ = endValue_;
        Show(endValue_);
        accrualProcess_ = false;
        return;
    }
    const float share = time_ / duration_;
    // Counting from 0 to 100 over 2 s shows 25 after 0.5 s. The cast cuts towards zero, so 10 to 0
    // shows 7 at a quarter of the time (7.5).
    const int value = static_cast<int>(share * static_cast<float>(endValue_ - startValue_) +
                                       static_cast<float>(startValue_));
    // Text is set again only when the whole number changes, which spares a new layout on the
    // frames between.
    if (value == currentValue_) return;
    currentValue_ = value;
    Show(value);
}

} // namespace Tarvok::GUI::Helpers
