#pragma once
// Announces a gift: a title, a message beside the quartermaster, a row of reward icons
// and a get button, revealed in a staged animation. It is no window base: the back
// key passes it by and the get button is the only way out. The button grants every
// reward once, opens the reward window for them over the hidden chest and then tells
// the opener; the grant runs even though the window has already gone.
#include "presentation/kit/slots/RewardIcons.h"
#include "ui/drawables/TexturedRect.h"

#include <functional>
#include <string>
#include <vector>

namespace Nimbra::UI {
class Label;
class Panel;
class StretchVertical;
} // namespace Nimbra::UI
namespace Tarvok::Progress {
class Reward;
}

namespace Tarvok::GUI::Components {

class LabelButton;

class EventRewardWindow : public Nimbra::UI::QuadApi<EventRewardWindow> {
public:
    static constexpr int kDepth = 700;
    static constexpr const char* kSource = "EventRewardWindow";
    static constexpr const char* kGrantStep = "EventRewardWindow.GetRewardAction";

    // The message is already localized; the callback may be empty.
    EventRewardWindow(std::vector<core::Ref<Progress::Reward>> rewards, std::string message,
                      std::function<void()> onRewardTaket);
    ~EventRewardWindow() override;

    void GetRewardAction();

    LabelButton& getButton() const { return *_getButton; }
    const std::vector<core::Ref<Common::RewardIconExtended>>& rewardIcons() const { return _rewardIcons; }
    Nimbra::UI::Label& messageText() const { return *_messageText; }

protected:
    void SetUp() override;

private:
    void StartShowAnimation();

    std::vector<core::Ref<Progress::Reward>> _rewards;
    std::string _message;
    std::function<void()> _onRewardTaket;
    bool _taken = false;
    core::Ref<Nimbra::UI::TexturedRect> _topGlow, _bottomGlow, _titleBackGlow, _baba, _messageTopGlow,
        _messageBottomGlow, _rewardBackGlow;
    core::Ref<Nimbra::UI::Label> _subTitle, _mainTitle, _messageText;
    core::Ref<Nimbra::UI::Panel> _messageCanvas;
    core::Ref<Nimbra::UI::StretchVertical> _rewardCanvas;
    std::vector<core::Ref<Common::RewardIconExtended>> _rewardIcons;
    core::Ref<LabelButton> _getButton;
};

} // namespace Tarvok::GUI::Components
