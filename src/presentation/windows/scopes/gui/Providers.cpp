/*
 * Answers the interface nodes' requests for text, sprites, offers, products and rewards. The
 * context providers keep typed lists copied out of the build context and pick one entry by
 * authored index, while a reward is reached through a product provider. Offer, product and reward
 * lookups share one bounds check.
 */
#include "presentation/windows/scopes/gui/Providers.h"

#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferProduct.h"
#include "framework/localization/Localization.h"
#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"

#include <stdexcept>

namespace Tarvok::GUI::Scopes {

namespace UI = Nimbra::UI;

namespace {

// The negative test comes before the cast, which would turn -1 into a huge number and spoil the
// message. Index 1 of a two-entry list gives the second entry; index 2 throws "context index 2 of
// 2".
template <class T>
T& At(const std::vector<core::Ref<T>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw std::out_of_range("context index " + std::to_string(index) + " of " +
                                std::to_string(list.size()));
    return *list[static_cast<size_t>(index)];
}

} // namespace

std::string LocalizedStringProvider::GetString() const {
    return Nimbra::Common::Localization::GetString(_localID);
}

UI::AtlasSprite AtlasSpriteProvider::GetSprite() const { return UI::Atlas::Get(_atlas)[_sprite] * _scale; }

UI::Unit WholeTextureSpriteProvider::GetWidth() const {
    // A missing texture counts as zero pixels, so the sprite gets no size instead of a null
    // access. A 200-pixel width at scale 0.5 becomes 100 times the point scale.
    const float pixels = _texture ? static_cast<float>(_texture->Width()) : 0.0f;
    return UI::Unit(pixels * UI::Metrics::pointScale * _scale, UI::UnitType::pixel);
}

UI::Unit WholeTextureSpriteProvider::GetHeight() const {
    const float pixels = _texture ? static_cast<float>(_texture->Height()) : 0.0f;
    return UI::Unit(pixels * UI::Metrics::pointScale * _scale, UI::UnitType::pixel);
}

UI::AtlasSprite WholeTextureSpriteProvider::GetSprite() const {
    return UI::AtlasSprite(_texture, UI::StyleRect(0.0f, 1.0f, 1.0f, 0.0f, UI::UnitType::uv), GetWidth(),
                           GetHeight());
}

Progress::Offer& ContextOfferProvider::GetOffer() const { return At(_contextOffers, _index); }

void ContextOfferProvider::ProcessContext(const BuildContext& context) {
    // Assigning replaces the earlier list, so a second build with another context leaves no old
    // offers behind.
    _contextOffers = context.GetDependencies<Progress::Offer>();
}

Progress::OfferProduct& ContextProductProvider::Get() const { return At(_contextOffers, _index); }

void ContextProductProvider::ProcessContext(const BuildContext& context) {
    _contextOffers = context.GetDependencies<Progress::OfferProduct>();
}

core::Ref<Progress::Reward> ProductRewardProvider::Get() const {
    ProductsProvider* provider = _productProvider.Get();
    if (!provider) throw std::runtime_error("Product provider is null");
    const auto& rewards = provider->Get().Config().Rewards();
    // Two indices work together: the product provider's own index picks the product, and this one
    // picks among that product's rewards.
    return core::Ref<Progress::Reward>(&At(rewards, _index));
}

} // namespace Tarvok::GUI::Scopes
