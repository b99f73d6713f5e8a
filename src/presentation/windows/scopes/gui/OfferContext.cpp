/*
 * Puts the offer and its products into one context, where product order matters because product
 * providers select by index.
 */
#include "presentation/windows/scopes/gui/OfferContext.h"

#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferProduct.h"

namespace Tarvok::GUI::Scopes {

BuildContext GetContext(Progress::Offer& offer) {
    BuildContext context;
    context.AddDependency(core::Ref<Progress::Offer>(&offer));
    context.AddDependencies(offer.OfferIapProducts());
    return context;
}

} // namespace Tarvok::GUI::Scopes
