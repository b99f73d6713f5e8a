#pragma once
// A count badge: a round mark with a number, shown only while the count is above 0.
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Helpers {

class NoticeMark : public Nimbra::UI::QuadApi<NoticeMark> {
public:
    ~NoticeMark() override;
    void SetNoticeCount(int count);
    void HideNotice();
    void ShowNotice();
    void Appear();
    void Desappear();
    int noticeCount() const { return noticeCount_; }
    Nimbra::UI::Label& label() const { return *label_; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::Label> label_;
    int noticeCount_ = 0;
};

} // namespace Tarvok::GUI::Helpers
