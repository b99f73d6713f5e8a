/*
 * Shared helpers for the offer banners: fonts by name, the first product's rewards and remaining
 * purchases, a live label for that count, and painted or scrolling picture layers. Offers without
 * products are handled here, giving an empty list or zero, so callers need no check of their own.
 */
#include "home/offers/BannerParts.h"

#include "engine/render/Texture.h"
#include "framework/common/Utillities.h"
#include "gui/kit/params/Bindings.h"
#include "gui/kit/params/UIParams.h"
#include "progress/offers/ExpireMethod.h"
#include "progress/offers/Offer.h"
#include "progress/offers/OfferProduct.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/Font.h"
#include "ui/text/label/Label.h"

#include <algorithm>
#include <cctype>

namespace Tarvok::Emvironments::Base::Offers {

namespace UI = Nimbra::UI;

namespace {
bool SameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads the second range without a bound of
    // its own. The casts matter too: std::tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

// The known spelling is what gets requested, so "jurabold" fetches "JuraBold". An unknown name
// gets the main font, and without a default font the result is null.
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
    // Static, because the function returns a reference, which must outlive the call.
    static const std::vector<core::Ref<Progress::Reward>> none;
    if (offer.OfferIapProducts().empty()) return none;
    return offer.OfferIapFirstProduct()->Config().Rewards();
}

int TimesLeft(const Progress::Offer& offer, int buyCount) {
    if (offer.OfferIapProducts().empty()) return 0;
    // With a maximum of 3 and 1 bought, 2 are left. The result is not clamped, so a count above
    // the maximum gives a negative number.
    return offer.OfferIapFirstProduct()->Config().MaxBuyCount() - buyCount;
}

void BindTimesLeft(UI::Element& owner, UI::Label& label, Progress::Offer& offer) {
    GUI::BindWhileAlive<int>(
        owner, offer.BuyCount(),
        [weak = core::Weak<UI::Label>(&label), kept = core::Ref<Progress::Offer>(&offer)](int count) {
            if (UI::Label* l = weak.Get(); l && !l->IsRemoved())
                l->SetFormatedTextByID("offer.count.left", nullptr, {TimesLeft(*kept, count)});
        });
}

core::Ref<UI::TexturedRect> PaintedRect(const core::Vec4& upper, const core::Vec4& lower) {
    return UI::New<UI::TexturedRect>()
        ->VertexPaint(std::array<core::Vec4, 4>{upper, upper, lower, lower})
        .Ref();
}

core::Ref<engine::Texture> SeamlessTexture(const std::string& path) {
    if (!Nimbra::Common::Utillities::HasResources() ||
        !Nimbra::Common::Utillities::Resources().Exists<engine::Texture>(path))
        return nullptr;
    core::Ref<engine::Texture> texture = Nimbra::Common::Utillities::LoadResource<engine::Texture>(path);
    // Repeat wrapping lets a layer scroll past the picture's edge and meet its other side instead
    // of stretched border pixels.
    if (texture) texture->SetWrap(engine::TextureWrap::Repeat);
    return texture;
}

void ScrollLayer(UI::Element& layer, float offset, float offsetY, float scaleX, float scaleY) {
    layer.textureOffsetScale(core::Vec4(offset, offsetY, scaleX, scaleY));
}

} // namespace Tarvok::Emvironments::Base::Offers
