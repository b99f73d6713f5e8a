// A fade, a colour change or a move started on an element that is still animating
// waits for the running animation and then starts from where it left the element, so
// each of the two ends where it was sent. The completed screen's heading is the case
// where both show: its glow slides in while its fade is already asked for.
#include "presentation/kit/support/KitFixture.h"

#include "presentation/battlescreens/results/ResultBlocks.h"
#include "presentation/battlescreens/results/ResultTitle.h"
#include "presentation/home/shell/buttons/SmallButton.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/RectedButton.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/widgets/selection/VolumeConfigSlider.h"
#include "presentation/windows/selector/ArmedMark.h"
#include "ui/drawables/Panel.h"
#include "ui/elements/Rect.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace kit_test {
namespace {

namespace UI = Nimbra::UI;
using FadeChains = KitFixture;

// Each call adds a fresh element covering the whole root, which gives a test its own subtree to
// search by path. The caller gets an owning reference and takes the screen down itself when
// another one is to follow, as the loop over the cases does.
core::Ref<UI::Rect> Screen() {
    auto screen = UI::New<UI::Rect>();
    screen->Style("width:100%;height:100%;").AppendToRoot();
    return screen;
}

// The three runs add up to 0.26, 0.31 and 1.31 s: just after the fade is asked for, just after the
// slide ends, and well after both. A fade that replaced the slide instead of queueing behind it
// would leave the glow short of its place.
TEST_F(FadeChains, TheCompletedHeadingsGlowSlidesToItsPlaceAndThenFades) {
    core::Ref<UI::Rect> screen = Screen();
    Tarvok::Emvironments::Battle::ResultTitle title;
    title.Create(*screen, "level.company_1_01.name");
    // The heading is a child of the glow, not of the screen, so it is looked up from the glow.
    UI::Element& glow = *screen->GetChild("_titleBackGlow");
    UI::Element& heading = *glow.GetChild("_mainResultTitle");
    title.Show();
    // The timer asks for the fade at 0.25 s, while the slide runs until 0.3 s.
    Run(0.26);
    // The glow comes to rest at -935, so a value below -940 proves that the slide is still under
    // way with 0.04 s left to go.
    EXPECT_LT(glow.middle().value, -940.0f);
    EXPECT_FLOAT_EQ(glow.color().w, 0.0f) << "the fade waits for the slide";
    Run(0.05);
    // At 0.31 s the slide is over and the waiting fade may take its turn. The position has to be
    // the exact end value by then, not the last step before it.
    EXPECT_FLOAT_EQ(glow.middle().value, -935.0f);
    Run(1.0);
    // The place is checked again after the fade, because a fade that started from an older state
    // of the element would bring its old position back with it.
    EXPECT_FLOAT_EQ(glow.middle().value, -935.0f);
    // The glow rests at 0.15 while the heading inside it rests at 1.0: each element's colour holds
    // its own alpha, so the parent's faint value does not show in the child's.
    EXPECT_NEAR(glow.color().w, 0.15f, 1e-6f);
    // A null animation means that nothing is running or still queued, so the values above are
    // final.
    EXPECT_EQ(glow.animation(), nullptr);
    EXPECT_FLOAT_EQ(heading.color().w, 1.0f);
    EXPECT_FLOAT_EQ(title.LevelName().color().w, 1.0f);
}

// The places that start an animation on an element while another may still run there:
// what starts it, what the element is left with once everything has played.
TEST_F(FadeChains, EachSecondAnimationEndsWhereItWasSentAfterTheFirst) {
    using namespace Tarvok::GUI::Components;
    // One row of the table. play builds the element under the given screen and drives the frames;
    // check runs afterwards and finds the element by its path, because the references made in play
    // are local to it and gone by then. The names set in play and the paths used in check must
    // therefore agree.
    struct Case {
        const char* place;
        std::function<void(UI::Element& screen)> play;
        std::function<void(UI::Element& screen)> check;
    };
    // Follows a slash-separated path from the screen and gives the alpha, which is the fourth
    // component of the colour. The path must exist, since the result is dereferenced at once.
    auto alpha = [](UI::Element& screen, const char* path) { return screen.GetChild(path)->color().w; };
    const Case cases[] = {
        {"a result line's band, name and value, each sent by its own timer",
         [this](UI::Element& screen) {
             auto line =
                 UI::New<Tarvok::Emvironments::Battle::GameResultLine>("game.result.savedagents", 7, 10);
             line->SetName("line").AppendTo(screen);
             line->ShowAnimation();
             // Long enough for the timers of all three parts and the animations they start, since
             // the check asks for end values only.
             Run(1.5);
         },
         [alpha](UI::Element& screen) {
             UI::Element& band = *screen.GetChild("line/_resu_backltBack");
             EXPECT_FLOAT_EQ(band.width().value, 1100.0f);
             EXPECT_FLOAT_EQ(band.color().w, 1.0f);
             // The inner element has the same name as the band around it, so it is looked up from
             // the band.
             EXPECT_FLOAT_EQ(band.GetChild("_resu_backltBack")->width().value, 70.0f);
             EXPECT_FLOAT_EQ(screen.GetChild("line/_nameLabel")->left().value, 25.0f);
             EXPECT_FLOAT_EQ(alpha(screen, "line/_nameLabel"), 1.0f);
             EXPECT_FLOAT_EQ(alpha(screen, "line/_valueLabel"), 1.0f);
         }},
        {"a button pressed and let go within its overlay's fade",
         [this](UI::Element& screen) {
             auto button = UI::New<RectedButton>(ButtonStyles::GreenButton, HoveringType::SizeAndStyle);
             button->SetName("button").AppendTo(screen);
             // Appear, Hover and Out follow each other with a single short frame between them, so
             // the button's own fade in is running too. The check therefore wants both ends: the
             // button fully opaque and the overlay fully clear.
             button->Appear();
             button->Hover();
             // One frame of 5 ms without touches: the overlay's fade has barely begun when Out
             // asks for the opposite one.
             Frame({}, 0.005);
             button->Out();
             Run(0.3);
         },
         [alpha](UI::Element& screen) {
             EXPECT_FLOAT_EQ(alpha(screen, "button"), 1.0f);
             EXPECT_FLOAT_EQ(alpha(screen, "button/Button.PressedePanel"), 0.0f);
         }},
        {"a button turned off and on again while its inactive overlay fades in",
         [this](UI::Element& screen) {
             auto button = UI::New<RectedButton>(ButtonStyles::GreenButton, HoveringType::SizeAndStyle);
             button->SetName("button").AppendTo(screen);
             button->Appear();
             // The appearance plays out first, which leaves the inactive overlay's fade as the one
             // that gets interrupted 0.05 s in.
             Run(0.3);
             button->SetActive(false, true);
             Run(0.05);
             button->SetActive(true, true);
             Run(0.5);
         },
         [alpha](UI::Element& screen) {
             EXPECT_FLOAT_EQ(alpha(screen, "button"), 1.0f);
             // Alpha alone would not do here: the overlay has to leave the tree, although the
             // order to remove it came while it was still fading in.
             EXPECT_EQ(screen.GetChild("button/Button.InactivePanel"), nullptr) << "the overlay goes";
         }},
        {"a button brought back while it fades away",
         [this](UI::Element& screen) {
             auto button = UI::New<RectedButton>(ButtonStyles::GreenButton, HoveringType::SizeAndStyle);
             button->SetName("button").AppendTo(screen);
             button->Appear();
             Run(0.3);
             // Fading away ends in hiding the button. Appear comes 0.05 s into that fade, so the
             // hiding still lies ahead and must not win over the later call.
             button->Desappear();
             Run(0.05);
             button->Appear();
             Run(0.5);
         },
         [alpha](UI::Element& screen) {
             EXPECT_TRUE(screen.GetChild("button")->bVisible()) << "the fade away's end hides it no more";
             EXPECT_FLOAT_EQ(alpha(screen, "button"), 1.0f);
         }},
        {"a sprite button turned off and on again while it fades out",
         [this](UI::Element& screen) {
             auto button = UI::New<SpriteButton>(ButtonStyles::CloseButton);
             button->SetName("button").AppendTo(screen);
             button->Appear();
             Run(0.3);
             // The button has finished appearing by now, so turning it off starts a new fade, and
             // turning it on 0.05 s later meets that fade half done.
             button->SetActive(false, true);
             Run(0.05);
             button->SetActive(true, true);
             Run(0.5);
         },
         [alpha](UI::Element& screen) {
             EXPECT_FLOAT_EQ(alpha(screen, "button"), 1.0f);
             EXPECT_EQ(screen.GetChild("button/Button.InactiveSprite"), nullptr)
                 << "the inactive sprite goes";
         }},
        {"the volume tooltip shown again while it fades out",
         [this](UI::Element& screen) {
             auto slider =
                 UI::New<Tarvok::GUI::Helpers::VolumeConfigSlider>(int16_t(0), int16_t(100), int16_t(40), 1);
             slider->Style("width:950;height:80;").SetName("slider").AppendTo(screen);
             Frame();
             slider->SetValue(100);
             // Waits on the tooltip's state rather than on a fixed time, so the second value
             // arrives 0.1 s after the tooltip starts to go, however long it stays up.
             while (slider->tooltipShown())
                 Frame();
             Run(0.1);
             slider->SetValue(60);
             Run(0.5);
         },
         [alpha](UI::Element& screen) {
             UI::Element& back = *screen.GetChild("slider/_tooltipBack");
             EXPECT_TRUE(back.bVisible()) << "the fade out's end hides it no more";
             EXPECT_FLOAT_EQ(back.color().w, 1.0f);
             EXPECT_FLOAT_EQ(alpha(screen, "slider/_tooltipBack/_tooltipLabel"), 1.0f);
         }},
        {"a selector row's fitted mark, its item taken out of its slot and put back at once",
         [this](UI::Element& screen) {
             auto label = UI::New<UI::Rect>(), border = UI::New<UI::Rect>();
             label->SetName("label").AppendTo(screen);
             border->SetName("border").AppendTo(screen);
             // Both parts start hidden, so finding them visible at the end proves that the mark
             // showed them and that the fade out between did not hide them for good.
             label->Hide();
             border->Hide();
             FadeArmed(*label, *border, true);
             Run(0.5);
             FadeArmed(*label, *border, false);
             // Only 0.1 s of the fade out is played before the mark is asked back, which keeps the
             // two fades overlapping.
             Run(0.1);
             FadeArmed(*label, *border, true);
             Run(1.0);
         },
         [](UI::Element& screen) {
             for (const char* part : {"label", "border"}) {
                 EXPECT_TRUE(screen.GetChild(part)->bVisible()) << part;
                 EXPECT_FLOAT_EQ(screen.GetChild(part)->color().w, 1.0f) << part;
             }
         }},
        {"a home shell square button pressed and let go within its tint",
         [this](UI::Element& screen) {
             auto button = UI::New<Tarvok::Emvironments::Base::SmallButton>();
             button->SetName("small").AppendTo(screen);
             button->Hover();
             Run(0.05);
             button->Out();
             Run(0.3);
         },
         [](UI::Element& screen) {
             // The expected colour is read from the button's own constant, so a new tint needs no
             // change here. It is compared channel by channel with a small tolerance, and the
             // index in the message tells which channel is off.
             const core::Vec4 released = Tarvok::Emvironments::Base::TintedTapButton::kReleasedColor;
             const core::Vec4 c = screen.GetChild("small")->color();
             for (int i = 0; i < 4; ++i)
                 EXPECT_NEAR(c[i], released[i], 1e-4f) << i;
         }},
    };
    // Each case plays on its own screen, and the trace names the place in every failure, since the
    // checks share the same few lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        core::Ref<UI::Rect> screen = Screen();
        c.play(*screen);
        c.check(*screen);
        // Walks the screen's direct children only. Overlays, labels and bands deeper down are
        // covered by the end values in each check.
        for (UI::Element* e = screen->firstChild(); e; e = e->nextElement())
            EXPECT_EQ(e->animation(), nullptr) << e->name() << " still animates";
        // The screen goes before the next case starts, since several cases give their element the
        // same name. The short run then plays a few frames without it.
        screen->Remove();
        Run(0.1);
    }
}

} // namespace
} // namespace kit_test
