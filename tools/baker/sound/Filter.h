#pragma once
// The filters of sound layers: the usual two-pole (biquad) low-, high- and band-pass
// forms and the gentler one-pole forms. The cutoff may change between samples.
#include "baker/sound/SoundRecipe.h"

namespace bake {

class LayerFilter {
public:
    LayerFilter(FilterType type, double q, int rate)
        : type_(type)
        , q_(q)
        , rate_(rate) {}
    void SetCutoff(double hz);
    double Process(double x);

private:
    FilterType type_;
    double q_;
    int rate_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
    double onePole_ = 1, state_ = 0;
};

} // namespace bake
