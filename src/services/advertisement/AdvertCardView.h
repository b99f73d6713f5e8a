#pragma once
// The picture of the local advert card: a dimmed screen, a panel with a headline, a
// ring and number counting the seconds down, and a skip button. It is built on the
// active GUI when a card opens and removed when it closes.
#include "core/Ref.h"
#include "services/advertisement/LocalMediationService.h"

#include <functional>

namespace Nimbra::UI {
class Arc;
class Label;
class TexturedRect;
} // namespace Nimbra::UI

namespace Nimbra::Advertisement {

class AdvertCardView : public IAdvertCardView {
public:
    static constexpr const char* kCardName = "AdvertCard";
    static constexpr const char* kSkipButtonName = "AdvertCardSkip";
    static constexpr int kZIndex = 800;

    AdvertCardView();
    ~AdvertCardView() override;

    void Show(const AdvertCard& card, std::function<void()> onSkip) override;
    void SetRemaining(float seconds) override;
    void Hide() override;

    bool Shown() const;
    int ShownSeconds() const { return shownSeconds_; }

private:
    core::Ref<UI::TexturedRect> backdrop_;
    core::Ref<UI::Arc> ring_;
    core::Ref<UI::Label> count_;
    float totalSeconds_ = 0;
    int shownSeconds_ = -1;
};

} // namespace Nimbra::Advertisement
