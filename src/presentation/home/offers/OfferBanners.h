#pragma once
// Builds the shop banner that an offer's banner configuration names.
#include "core/Ref.h"

namespace Tarvok::Progress {
class Offer;
}

namespace Tarvok::Emvironments::Base {

class OfferShopBanner;

struct OfferBanners {
    // The offer's banner, none when it has no banner configuration; throws when the
    // configuration's kind does not fit the offer.
    static core::Ref<OfferShopBanner> Create(Progress::Offer& offer);
};

} // namespace Tarvok::Emvironments::Base
