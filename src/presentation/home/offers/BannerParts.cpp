/*
 * Free functions that hold no banner state of their own: some read an offer, the others build or
 * adjust elements. The builders create their pieces, append them to the parent they are given and
 * return references for the caller to keep. BannerCanvas and SlideIn work as a pair, the first
 * leaving the panel at opacity 0 and the second animating it to 1. SeamlessTexture likewise
 * prepares what ScrollLayer needs, a texture that repeats past its edges.
 */
#include "presentation/home/offers/BannerParts.h"

#include "domain/progress/offers/ExpireMethod.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferProduct.h"
#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/Font.h"
#include "ui/text/label/Label.h"

#include <algorithm>
#include <cctype>

namespace Tarvok::Emvironments::Base::Offers {

namespace UI = Nimbra::UI;

namespace {
// Compares without regard to case. The sizes are checked first because std::equal with three
// iterators would read past a shorter b, and the casts are needed because tolower is undefined for
// negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

// Whole names are compared, so "jurabold" finds JuraBold and does not stop at Jura. The font is
// fetched by the listed spelling, not by the caller's. The result is null while no default font is
// set.
core::Ref<UI::Font> DesignerFont(const std::string& name) {
    if (!UI::Font::HasDefault()) return nullptr;
    for (const char* known : {"Roboto", "RobotoBold", "Jura", "JuraBold", "Harvest", "BNMachine"})
        if (SameName(name, known)) return UI::Font::Get(known);
    return GUI::UIParams::mainFont();
}

core::Ref<UI::Font> OfferFont() { return DesignerFont("JuraBold"); }

const Progress::TimerExpired* TimerPart(const Progress::Offer& offer) {
    return offer.ExpireMethod().As<Progress::TimerExpired>();
}

const std::vector<core::Ref<Progress::Reward>>& FirstProductRewards(const Progress::Offer& offer) {
    // The function returns a reference, so the empty answer has to outlive the call; one static
    // vector serves every offer without products.
    static const std::vector<core::Ref<Progress::Reward>> none;
    if (offer.OfferIapProducts().empty()) return none;
    return offer.OfferIapFirstProduct()->Config().Rewards();
}

// The purchases so far come from the caller and are taken off the first product's limit: a limit
// of 3 with 1 bought leaves 2. An offer without products gives 0.
int TimesLeft(const Progress::Offer& offer, int buyCount) {
    if (offer.OfferIapProducts().empty()) return 0;
    return offer.OfferIapFirstProduct()->Config().MaxBuyCount() - buyCount;
}

TopLineTitle CreateTopLineTitle(UI::Element& parent, const char* sprite, const char* stripStyle,
                                const std::string& titleKey) {
    TopLineTitle title;
    title.back = UI::New<UI::TexturedRect>()
                     ->SetSprite(UI::Atlas::Sprite("home", sprite), UI::SpriteSetMode::textureOnly)
                     .Style(stripStyle)
                     .SetName("_titleBack")
                     .AppendTo(parent)
                     .Ref();
    // The label hangs on the strip and not on the parent, so its top of 32 and its full width are
    // measured within the strip and follow it.
    title.label = UI::New<UI::Label>(GUI::UIParams::titleFont(), Points(46.0f), UI::TextAlign::center,
                                     UI::TextVAlign::middle)
                      ->SetColorFilling(core::Vec4(1.0f), UI::FontColorFilling::solid)
                      .Style("top:32;center:0;width:100%;")
                      .SetName("#_titleLabel")
                      .AppendTo(*title.back)
                      .Ref();
    // With an empty key the label still exists, and the caller can set its text through the
    // returned struct.
    if (!titleKey.empty()) title.label->SetTextByID(titleKey);
    return title;
}

core::Ref<UI::TexturedRect> PaintedRect(const core::Vec4& upper, const core::Vec4& lower) {
    return UI::New<UI::TexturedRect>()
        ->VertexPaint(std::array<core::Vec4, 4>{upper, upper, lower, lower})
        .Ref();
}

BundleTitle CreateBundleTitle(UI::Element& parent, const std::string& stripStyle,
                              const std::string& labelName, bool white) {
    BundleTitle title;
    title.back = PaintedRect(Rgb(0.102f, 0.0392f, 0.0275f), Rgb(0.302f, 0.2392f, 0.2275f));
    title.back->Style(stripStyle).SetName("_titleBack").AppendTo(parent);
    const core::Vec4 gold = Rgb(0.9059f, 0.9059f, 0.0f), brown = Rgb(0.2745f, 0.2667f, 0.1294f);
    // Each border is 26 wide and starts 25 from its side, so it covers the span from 25 to 51 and
    // leaves a dark margin outside it.
    title.border1 = PaintedRect(gold, brown);
    title.border1->Style("top:0;left:25;width:26;height:100%;")
        .SetName("_titleBackBorder1")
        .AppendTo(*title.back);
    title.border2 = PaintedRect(gold, brown);
    title.border2->Style("top:0;right:25;width:26;height:100%;")
        .SetName("_titleBackBorder2")
        .AppendTo(*title.back);
    title.label = UI::New<UI::Label>(GUI::UIParams::titleFont(), Points(46.0f), UI::TextAlign::center,
                                     UI::TextVAlign::top)
                      ->Style("top:8;center:0;width:100%;")
                      .SetName(labelName)
                      .AppendTo(*title.back)
                      .Ref();
    if (white) title.label->SetColorFilling(core::Vec4(1.0f), UI::FontColorFilling::solid);
    return title;
}

core::Ref<UI::TexturedRect> CreateBundleStrip(UI::Element& parent, const std::string& style) {
    auto strip = PaintedRect(Rgb(0.0235f, 0.2196f, 0.4745f), Rgb(0.0118f, 0.1451f, 0.3255f));
    strip->Style(style).SetName("_bottomStrip").AppendTo(parent);
    return strip;
}

// Gives every panel the same sprite, size and name, so a caller that wants its own must set them
// after this call.
void BannerCanvas(UI::Panel& panel) {
    panel.SetSprite(UI::Atlas::Sprite("home", "shop.crate.canvas.large"), UI::Unit(80.0f));
    panel.Style("width:1142;height:615;opacity:0;");
    panel.SetName("ShopCrateOffer");
}

// The banner must already stand at its final place, because the target is read from its current
// top. A top of 100 jumps to 50 and then runs back to 100 while the opacity goes to 1; the unit's
// type is kept.
void SlideIn(UI::Element& banner) {
    const UI::Unit place = banner.top();
    banner.Top(UI::Unit(place.value - kEntranceDrop, place.type));
    banner.Animate(kEntranceSeconds,
                   {core::Make<UI::Animations::Top>(place.value), core::Make<UI::Animations::Opacity>(1.0f)});
}

core::Ref<engine::Texture> SeamlessTexture(const std::string& path) {
    // Asks whether the texture exists before loading it, so a missing one gives null and callers
    // have to allow for that.
    if (!Nimbra::Common::Utillities::HasResources() ||
        !Nimbra::Common::Utillities::Resources().Exists<engine::Texture>(path))
        return nullptr;
    core::Ref<engine::Texture> texture = Nimbra::Common::Utillities::LoadResource<engine::Texture>(path);
    // Repeat wrapping is what lets a scroll offset run beyond the texture's edge and still show
    // the pattern.
    if (texture) texture->SetWrap(engine::TextureWrap::Repeat);
    return texture;
}

// The offsets go into the first two components and the scales into the last two. Only the
// texture's mapping changes; the layer itself stays where it is.
void ScrollLayer(UI::Element& layer, float offset, float offsetY, float scaleX, float scaleY) {
    layer.textureOffsetScale(core::Vec4(offset, offsetY, scaleX, scaleY));
}

} // namespace Tarvok::Emvironments::Base::Offers
