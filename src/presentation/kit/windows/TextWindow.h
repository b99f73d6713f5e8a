#pragma once
// A framed pop-up that shows one long text from the string tables under its title,
// wrapped to the frame and scrolled by a dragging finger or the wheel, with a bar
// beside it when the text is longer than the frame; a finger on the bar moves the
// text as the bar follows it, from one end to the other. The settings show the privacy policy and the
// terms of use with it: they come with the game and need no network.
#include "presentation/kit/widgets/ScrollBars.h"
#include "presentation/kit/windows/PopUpWindow.h"
#include "ui/drawables/ScrollingZone.h"
#include "ui/text/label/Label.h"

#include <string>
#include <vector>

namespace Tarvok::GUI::Components {

class TextWindow : public PopUpWindow {
public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1900;
    static constexpr float kTextPoints = 40.0f;
    // Room kept above and below the text inside the scrolling zone.
    static constexpr float kMarginPoints = 40.0f;

    // The arguments fill the text's {0}, {1}... as they stand, in every language.
    TextWindow(std::string titleKey, std::string textKey, std::vector<std::string> args = {});
    ~TextWindow() override;

    Nimbra::UI::Label& textLabel() const { return *textLabel_; }
    Nimbra::UI::ScrollingZoneVertical& zone() const { return *zone_; }
    // None while the whole text fits the frame.
    Helpers::ScrollBarVertical* scrollBar() const { return scrollBar_.Get(); }
    // The strip along the bar a finger takes it by; none without a bar.
    Nimbra::UI::Rect* barGrip() const { return barGrip_.Get(); }

protected:
    void SetUp() override;
    void Update(float deltaSeconds) override;

private:
    // The zone's length follows the laid-out text, which a change of language rebuilds.
    void Measure();
    // A drag started on the bar's strip: the text follows the bar under the finger.
    void FollowBar(Nimbra::UI::Event& e);

    std::string titleKey_, textKey_;
    std::vector<std::string> args_;
    core::Ref<Nimbra::UI::ScrollingZoneVertical> zone_;
    core::Ref<Nimbra::UI::Label> textLabel_;
    core::Ref<Helpers::ScrollBarVertical> scrollBar_;
    core::Ref<Nimbra::UI::Rect> barGrip_;
    // The bar's length as a share of its track, in percent.
    float barShare_ = 0.0f;
    float measured_ = -1.0f;
};

} // namespace Tarvok::GUI::Components
