/*
 * Draws a number over a small icon and ties its visibility to that number. SetNoticeCount stores
 * the count and shows or hides icon and label together, while Appear and Desappear switch the same
 * pair without changing the stored count.
 */
#include "presentation/kit/widgets/NoticeMark.h"

#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;

namespace {
constexpr float kLabelScreenShare = 0.02f;
}

NoticeMark::~NoticeMark() = default;

void NoticeMark::SetUp() {
    QuadApi::SetUp();
    SetSprite(UI::Atlas::Sprite("main", "icon.countback")).SetName("NoticeMark").DesableCroping(true).Hide();
    label_ = UI::New<UI::Label>(UI::Unit::SH(kLabelScreenShare), UI::TextAlign::center, UI::TextVAlign::top)
                 ->Style("top:-4;center:0;width:100%;")
                 .DesableCroping(true)
                 .AppendTo(*this)
                 .Hide()
                 .Ref();
}

void NoticeMark::SetNoticeCount(int count) {
    // The count starts at 0 and SetUp leaves the mark hidden, so a first call with 0 can return
    // here.
    if (count == noticeCount_) return;
    label_->SetText(std::to_string(count));
    if (count > 0) {
        ShowNotice();
    } else {
        HideNotice();
    }
    noticeCount_ = count;
}

void NoticeMark::HideNotice() {
    Hide();
    label_->Hide();
}

void NoticeMark::ShowNotice() {
    Show();
    label_->Show();
}

void NoticeMark::Appear() {
    if (noticeCount_ > 0) ShowNotice();
}

void NoticeMark::Desappear() {
    if (noticeCount_ > 0) HideNotice();
}

} // namespace Tarvok::GUI::Helpers
