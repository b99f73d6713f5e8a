/*
 * Separates what an interface node shows from how it shows it. Nodes hold weak links to abstract
 * providers for strings, sprites, offers, products or rewards, and a template chooses the concrete
 * component behind each link. Most values are authored fields, but the offer and product providers
 * also process the build context and have nothing to give until it has been handed to them. A
 * reward provider has no context of its own and relies on its product provider being filled first.
 */
#pragma once
// The data a scope's interface nodes show, authored beside them in the template:
// fixed and localized texts, atlas sprites and whole textures, and the offer, its
// products and their rewards taken from the build context.
#include "core/fields/Field.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "presentation/windows/scopes/gui/BuildContext.h"
#include "ui/drawables/AtlasSprite.h"

#include <string>

namespace Tarvok::Progress {
class Offer;
class OfferProduct;
class Reward;
} // namespace Tarvok::Progress

namespace Tarvok::GUI::Scopes {

// Lets a label take fixed or localized text through the same link, so a template can switch
// between them without changing the label.
class StringProvider : public engine::Component {
public:
    virtual std::string GetString() const = 0;
};

class FixedStringProvider : public engine::ComponentOf<FixedStringProvider, StringProvider> {
public:
    std::string _text;
    static constexpr auto kFields = core::Fields(core::Field("_text", &FixedStringProvider::_text));
    std::string GetString() const override { return _text; }
};

class LocalizedStringProvider : public engine::ComponentOf<LocalizedStringProvider, StringProvider> {
public:
    // The key, not the text, is stored; each GetString call looks it up again.
    std::string _localID;
    static constexpr auto kFields = core::Fields(core::Field("_localID", &LocalizedStringProvider::_localID));
    std::string GetString() const override;
};

class SpriteProvider : public engine::Component {
public:
    virtual Nimbra::UI::AtlasSprite GetSprite() const = 0;
};

// Both names are looked up in the atlas on each request, and the scale multiplies the sprite found
// there.
class AtlasSpriteProvider : public engine::ComponentOf<AtlasSpriteProvider, SpriteProvider> {
public:
    std::string _atlas;
    std::string _sprite;
    float _scale = 1.0f;
    static constexpr auto kFields = core::Fields(core::Field("_atlas", &AtlasSpriteProvider::_atlas),
                                                 core::Field("_sprite", &AtlasSpriteProvider::_sprite),
                                                 core::Field("_scale", &AtlasSpriteProvider::_scale));
    Nimbra::UI::AtlasSprite GetSprite() const override;
};

// One point per texture pixel at scale 1.
class WholeTextureSpriteProvider : public engine::ComponentOf<WholeTextureSpriteProvider, SpriteProvider> {
public:
    // May be empty: width and height then come out as zero.
    core::Ref<engine::Texture> _texture;
    float _scale = 1.0f;
    static constexpr auto kFields =
        core::Fields(core::Field("_texture", &WholeTextureSpriteProvider::_texture),
                     core::Field("_scale", &WholeTextureSpriteProvider::_scale));
    Nimbra::UI::AtlasSprite GetSprite() const override;
    Nimbra::UI::Unit GetWidth() const;
    Nimbra::UI::Unit GetHeight() const;
};

// The result is a reference, so there is no way to answer "none"; an implementation without an
// offer has to throw.
class OfferProvider : public engine::Component {
public:
    virtual Progress::Offer& GetOffer() const = 0;
};

// ProcessContext must run before GetOffer. Until then the list is empty and even index 0 throws.
class ContextOfferProvider : public engine::ComponentOf<ContextOfferProvider, OfferProvider>,
                             public IContextProcessor {
public:
    // Counts offers only, not all dependencies. In a context of one offer and two products, index
    // 0 is the offer here, while index 1 in a product provider is the second product.
    int _index = 0;
    static constexpr auto kFields = core::Fields(core::Field("_index", &ContextOfferProvider::_index));
    // Throws for an index outside the context's offers.
    Progress::Offer& GetOffer() const override;
    void ProcessContext(const BuildContext& context) override;

private:
    // Strong references, so the offers stay alive until the next context replaces them or the
    // component goes.
    std::vector<core::Ref<Progress::Offer>> _contextOffers;
};

// A provider of one datum of any kind: products, rewards.
template <class T>
class CustomDataProvider : public engine::Component {
public:
    // T decides how the datum is handed over: products come as plain references, rewards as
    // counted ones.
    virtual T Get() const = 0;
};

using ProductsProvider = CustomDataProvider<Progress::OfferProduct&>;

class ContextProductProvider : public engine::ComponentOf<ContextProductProvider, ProductsProvider>,
                               public IContextProcessor {
public:
    int _index = 0;
    static constexpr auto kFields = core::Fields(core::Field("_index", &ContextProductProvider::_index));
    Progress::OfferProduct& Get() const override;
    void ProcessContext(const BuildContext& context) override;

private:
    // Holds products, despite its name: ProcessContext fills it with the context's OfferProduct
    // entries, in context order.
    std::vector<core::Ref<Progress::OfferProduct>> _contextOffers;
};

using RewardProvider = CustomDataProvider<core::Ref<Progress::Reward>>;

// Not a context processor itself, so it gets the right data only if the linked product provider
// lies in the part of the tree that receives the context.
class ProductRewardProvider : public engine::ComponentOf<ProductRewardProvider, RewardProvider> {
public:
    // A weak link to another component, which it does not own.
    core::Weak<ProductsProvider> _productProvider;
    // Position within the chosen product's rewards, from zero.
    int _index = 0;
    static constexpr auto kFields =
        core::Fields(core::Field("_productProvider", &ProductRewardProvider::_productProvider),
                     core::Field("_index", &ProductRewardProvider::_index));
    // Throws "Product provider is null" without a product provider.
    core::Ref<Progress::Reward> Get() const override;
};

} // namespace Tarvok::GUI::Scopes
