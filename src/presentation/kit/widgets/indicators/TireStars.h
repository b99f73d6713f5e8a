#pragma once
// A row of small stars, one per item tier, drawn from the left or the right edge.
#include "ui/drawables/AtlasSprite.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

#include <vector>

namespace Nimbra::UI {
class TexturedRect;
}

namespace Tarvok::GUI::Helpers {

enum class TireStarsAlign : int { Left = 0, Right = 1 };

class TireStars : public Nimbra::UI::Chain<TireStars, Nimbra::UI::Rect> {
public:
    TireStars(TireStarsAlign starsAlign, float scale)
        : _starsAlign(starsAlign)
        , _starsScale(scale) {}
    ~TireStars() override;

    TireStars& SetTireStars(int startsCount);
    int starCount() const { return static_cast<int>(stars_.size()); }
    Nimbra::UI::TexturedRect& star(int index) const { return *stars_.at(static_cast<size_t>(index)); }

protected:
    void SetUp() override;

private:
    TireStarsAlign _starsAlign;
    float _starsScale;
    Nimbra::UI::AtlasSprite _starSprite;
    std::vector<core::Ref<Nimbra::UI::TexturedRect>> stars_;
};

// A centred row of achievement stars, the first ones lit.
class AchivementStars : public Nimbra::UI::Chain<AchivementStars, Nimbra::UI::Rect> {
public:
    static constexpr float STAR_OFFSET = 63.0f;

    AchivementStars(int starsCount, int maxStars)
        : _starsCount(starsCount)
        , _maxStars(maxStars) {}
    ~AchivementStars() override;

    // Lights the star at the 0-based index; throws std::out_of_range outside the row.
    void SetStar(int index);
    void Appear();
    Nimbra::UI::TexturedRect& star(int index) const { return *stars_.at(static_cast<size_t>(index)); }

protected:
    void SetUp() override;

private:
    int _starsCount, _maxStars;
    std::vector<core::Ref<Nimbra::UI::TexturedRect>> stars_;
};

} // namespace Tarvok::GUI::Helpers
