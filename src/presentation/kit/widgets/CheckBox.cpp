/*
 * Builds a row from a mark, a strip and a label, and swaps the mark's sprite when the checked
 * state flips. Taps arrive through a TapController whose action calls SetChecked with the opposite
 * state, so taps and calling code share one path. The parts are created in SetUp, and the setters
 * work on them directly, so SetUp has to come first.
 */
#include "presentation/kit/widgets/CheckBox.h"

#include "core/Deferred.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;

namespace {
constexpr float kBackCapPoints = 112.0f;
constexpr float kLabelSizePoints = 38.0f;
constexpr float kLabelLeftPoints = 125.0f;
} // namespace

CheckBox::~CheckBox() = default;

void CheckBox::SetUp() {
    Chain::SetUp();
    Size(1120.0f, 143.0f).SetName("CheckBox");
    tapController_ = &AddComponent<Components::TapController>();
    // The constructor's flag is copied once, here. Later changes go through the controller's own
    // Active.
    tapController_->Active = active_;
    // The action holds the box weakly, and the false marks it as not single-use, so it stays bound
    // and every accepted tap toggles again.
    tapController_->SetAction(core::Weakly(this, [](CheckBox& self) { self.SetChecked(!self._isChecked); }),
                              false);
    const UI::Atlas& main = UI::Atlas::Get("main");
    mark_ = UI::New<UI::TexturedRect>()
                ->SetSprite(main["checkbox.mark.unselected"])
                .Style("top:20;left:30;width:79;height:81;")
                .SetName("_mark")
                .AppendTo(*this)
                .Ref();
    labelBack_ = UI::New<UI::StretchHorizontal>(UI::Unit(kBackCapPoints, UI::UnitType::points))
                     ->SetSprite(main["checkbox.label.back"], UI::Unit(kBackCapPoints))
                     .Style("top:8;left:107;width:1010;height:135;")
                     .SetName("_labelBack")
                     .AppendTo(*this)
                     .Ref();
    label_ = UI::New<IconedLabel>(UIParams::titleFont(), UI::Unit(kLabelSizePoints, UI::UnitType::points),
                                  UI::TextAlign::left, UI::TextVAlign::top);
    label_->Style("width:100%;top:30;left:125;").SetName("_label").IgnoreEvents(true).AppendTo(*labelBack_);
}

// Setting the current value does nothing. That holds from the start, because SetUp gives the mark
// the unselected sprite that matches the initial false. No signal is raised; callers read
// isChecked.
CheckBox& CheckBox::SetChecked(bool value) {
    if (value == _isChecked) return *this;
    _isChecked = value;
    mark_->SetSprite(
        UI::Atlas::Sprite("main", value ? "checkbox.mark.selected" : "checkbox.mark.unselected"));
    return *this;
}

CheckBox& CheckBox::SetIcon(const UI::AtlasSprite& sprite) {
    // The earlier icon is taken out first, so repeated calls leave one icon. The check covers an
    // icon that was already removed elsewhere.
    if (icon_ && !icon_->IsRemoved()) icon_->Remove();
    icon_ = UI::New<UI::TexturedRect>()
                ->SetSprite(sprite)
                .Style("middle:-7;center:-397;z-index:3;")
                .SetName("_icon")
                .AppendTo(*this)
                .Ref();
    label_->Left(kLabelLeftPoints);
    return *this;
}

CheckBox& CheckBox::SetText(const std::string& localString) {
    label_->SetTextByID(localString);
    return *this;
}

CheckBox& CheckBox::SetFormatedText(const std::string& localString, std::vector<UI::LabelArg> obj) {
    label_->SetFormatedTextByID(localString, nullptr, std::move(obj));
    return *this;
}

// Places the sprite inside the text through the layout string, unlike SetIcon, which adds a
// separate element to the box. The empty list means the string takes no format arguments.
CheckBox& CheckBox::SetText(const std::string& localString, const std::string& layout,
                            const UI::AtlasSprite& iconSprite, UI::Unit verticalOffset,
                            UI::Unit horizontalOffset) {
    label_->SetIconedTextByID(localString, layout, iconSprite, verticalOffset, horizontalOffset,
                              std::vector<UI::LabelArg>{});
    return *this;
}

// Out must restore the same parts that are dimmed here; a part added to only one of the two would
// keep the wrong opacity.
void CheckBox::Hover() {
    mark_->SetOpacity(kPressedOpacity);
    labelBack_->SetOpacity(kPressedOpacity);
    label_->SetOpacity(kPressedOpacity);
}

void CheckBox::Out() {
    mark_->SetOpacity(1.0f);
    labelBack_->SetOpacity(1.0f);
    label_->SetOpacity(1.0f);
}

} // namespace Tarvok::GUI::Helpers
