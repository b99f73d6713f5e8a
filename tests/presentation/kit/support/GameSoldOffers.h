#pragma once
// Offers the game itself sells, for tests of what only such offers do: open by
// themselves and, for the gold sale, stand in the not-enough-gold gate's place. Every
// shipped offer is sold for money, which the game never takes.
#include "domain/progress/offers/Offer.h"
#include "domain/progress/root/GameProgress.h"

#include <string>

namespace kit_test {

// Registers a live offer of one product at this price, as a configuration writes it
// (`"price": "free"`, `"price": "stars", "cost": 5`), with a window unless told
// otherwise, and returns it. The offer keeps its template alive.
Tarvok::Progress::Offer& RegisterGameSoldOffer(Tarvok::Progress::GameProgress& profile,
                                               const std::string& name, const std::string& price,
                                               bool window = true);
// The gold sale ("notEnoughGold") of three packs, 120, 320 and 900 gold as the shipped
// one holds, taken for an advert unless priced otherwise, timed to end in a day; the gate finds it before the
// shipped one, which it fires all the same.
Tarvok::Progress::OneToChooseRewardOffer&
RegisterGameSoldSale(Tarvok::Progress::GameProgress& profile,
                     const std::string& price = R"("price": "advert")");

} // namespace kit_test
