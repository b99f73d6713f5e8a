/*
 * Fills two kinds of star rows. TireStars takes its sprite and size in SetUp and creates its stars
 * on each SetTireStars call, so SetUp has to come first. AchivementStars creates its full row in
 * SetUp, lit and unlit, and afterwards only swaps sprites or fades the stars in.
 */
#include "presentation/kit/widgets/indicators/TireStars.h"

#include "presentation/kit/params/Fades.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"

#include <stdexcept>
#include <string>

namespace Tarvok::GUI::Helpers {

namespace UI = Nimbra::UI;

namespace {
// The holder is always this many stars wide, whatever number is shown.
constexpr int kRowStars = 4;
float Points(UI::Unit u) { return u.value; }
} // namespace

TireStars::~TireStars() = default;

void TireStars::SetUp() {
    Chain::SetUp();
    _starSprite = UI::Atlas::Sprite("items", "card.star.small");
    Width(UI::Unit(kRowStars * Points(_starSprite.Width) * _starsScale, _starSprite.Width.type));
    Height(UI::Unit(Points(_starSprite.Height) * _starsScale, _starSprite.Height.type));
    SetName("TireStars");
}

// Replaces the whole row, so repeated calls do not add up. A count of 0 or less leaves it empty.
TireStars& TireStars::SetTireStars(int startsCount) {
    for (auto& star : stars_)
        if (!star->IsRemoved()) star->Remove();
    stars_.clear();
    // Stars stand edge to edge at their scaled width: a sprite 20 wide at scale 0.5 gives offsets
    // 0, 10 and 20.
    const float step = Points(_starSprite.Width) * _starsScale;
    for (int i = 1; i <= startsCount; ++i) {
        auto star = UI::New<UI::TexturedRect>()
                        ->SetSprite(_starSprite * _starsScale)
                        .Style("top:0;z-index:15;")
                        .SetName("star " + std::to_string(i))
                        .AppendTo(*this)
                        .Ref();
        const UI::Unit offset(static_cast<float>(i - 1) * step, _starSprite.Width.type);
        if (_starsAlign == TireStarsAlign::Left) {
            star->Left(offset);
        } else {
            // The same offsets count from the right edge here, so star 1 is the rightmost.
            star->Right(offset);
        }
        stars_.push_back(star);
    }
    return *this;
}

AchivementStars::~AchivementStars() = default;

void AchivementStars::SetUp() {
    Chain::SetUp();
    Style("width:500;height:80;").SetName("AchivementStars");
    const UI::Atlas& main = UI::Atlas::Get("main");
    for (int i = 0; i < _maxStars; ++i) {
        // Centres the row on the holder: five stars stand at -126, -63, 0, 63 and 126 from left to
        // right.
        const float centre =
            (static_cast<float>(_maxStars - 1) * 0.5f - static_cast<float>(i)) * -STAR_OFFSET;
        stars_.push_back(UI::New<UI::TexturedRect>()
                             ->SetSprite(main[i < _starsCount ? "achivement.star.1" : "achivement.star.0"])
                             .SetOpacity(0.0f)
                             .Center(centre)
                             .Top(14.0f)
                             .SetName("star." + std::to_string(i))
                             .AppendTo(*this)
                             .Ref());
    }
}

// Swaps the sprite only. The star keeps its opacity, so one lit before Appear is not yet visible.
void AchivementStars::SetStar(int index) {
    if (index < 0 || index >= _maxStars)
        throw std::out_of_range("no achievement star " + std::to_string(index));
    stars_[static_cast<size_t>(index)]->SetSprite(UI::Atlas::Sprite("main", "achivement.star.1"));
}

void AchivementStars::Appear() {
    for (auto& star : stars_)
        GUI::Appear(*star);
}

} // namespace Tarvok::GUI::Helpers
