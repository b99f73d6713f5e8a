#pragma once
// Pieces the offer banners and map buttons share: point units, designer fonts, the
// timer part of an offer's expiry, its rewards, the times-left text that follows the
// purchases, painted strips and the seamless textures that scroll behind a banner.
#include "core/Math.h"
#include "core/Ref.h"
#include "ui/elements/Unit.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Texture;
}
namespace Nimbra::UI {
class Element;
class Font;
class Label;
class Panel;
class TexturedRect;
} // namespace Nimbra::UI
namespace Tarvok::Progress {
class Offer;
class Reward;
class TimerExpired;
} // namespace Tarvok::Progress

namespace Tarvok::Emvironments::Base::Offers {

inline Nimbra::UI::Unit Points(float v) { return Nimbra::UI::Unit(v, Nimbra::UI::UnitType::points); }

// A designer's font by name, loosely ("roboto"); an unknown name gives the main font.
core::Ref<Nimbra::UI::Font> DesignerFont(const std::string& name);
// The bold technical face of the offers, or the main font without it.
core::Ref<Nimbra::UI::Font> OfferFont();

// The timer part of the offer's expiry rule, none when it runs out otherwise.
const Progress::TimerExpired* TimerPart(const Progress::Offer& offer);
// The rewards of the offer's first product; empty without products.
const std::vector<core::Ref<Progress::Reward>>& FirstProductRewards(const Progress::Offer& offer);
// How many more times the offer can be taken.
int TimesLeft(const Progress::Offer& offer, int buyCount);

// A plain rectangle painted per vertex: 0 and 1 in `upper`, 2 and 3 in `lower`.
core::Ref<Nimbra::UI::TexturedRect> PaintedRect(const core::Vec4& upper, const core::Vec4& lower);
inline core::Vec4 Rgb(float r, float g, float b, float a = 1.0f) { return core::Vec4(r, g, b, a); }

// A title on a sprite strip across the top of a banner's back, in white; no text
// without a title key.
struct TopLineTitle {
    core::Ref<Nimbra::UI::TexturedRect> back;
    core::Ref<Nimbra::UI::Label> label;
};
TopLineTitle CreateTopLineTitle(Nimbra::UI::Element& parent, const char* sprite, const char* stripStyle,
                                const std::string& titleKey);

// The bundle's title: a dark strip between two gold borders, and the title label in it.
struct BundleTitle {
    core::Ref<Nimbra::UI::TexturedRect> back, border1, border2;
    core::Ref<Nimbra::UI::Label> label;
};
// The title strip in `parent` with `stripStyle`; the label is white, or keeps the
// label's own filling when `white` is false.
BundleTitle CreateBundleTitle(Nimbra::UI::Element& parent, const std::string& stripStyle,
                              const std::string& labelName, bool white);
// The bundle's blue strip along the bottom of `parent`.
core::Ref<Nimbra::UI::TexturedRect> CreateBundleStrip(Nimbra::UI::Element& parent, const std::string& style);
// The large framed canvas every banner starts from, invisible until its entrance.
void BannerCanvas(Nimbra::UI::Panel& panel);

constexpr float kEntranceDrop = 50.0f;
constexpr float kEntranceSeconds = 0.15f;
// The entrance of a banner: slides down into place while it fades in.
void SlideIn(Nimbra::UI::Element& banner);

// A packaged texture set to repeat, none when it is missing.
core::Ref<engine::Texture> SeamlessTexture(const std::string& path);
// The layer's texture scrolled sideways to `offset` at a horizontal repeat of `scaleX`.
void ScrollLayer(Nimbra::UI::Element& layer, float offset, float offsetY, float scaleX, float scaleY);

} // namespace Tarvok::Emvironments::Base::Offers
