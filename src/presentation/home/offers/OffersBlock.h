#pragma once
// A column of offer buttons at one side of the map, one for every active offer with a
// window that the column's filter takes, in the offers' order. It follows the offers
// as they come and go, closing up when one leaves.
#include "core/Signal.h"
#include "ui/elements/Rect.h"

#include <functional>
#include <vector>

namespace Tarvok::Progress {
class GameProgress;
class Offer;
} // namespace Tarvok::Progress

namespace Tarvok::Emvironments::Base {

class OfferButton;

class OffersBlock : public Nimbra::UI::Chain<OffersBlock, Nimbra::UI::Rect> {
public:
    static constexpr float BUTTONS_TOP_STEP = 300.0f;
    using Filter = std::function<bool(const Progress::Offer&)>;

    explicit OffersBlock(Filter filter);
    ~OffersBlock() override;

    // Offers that run out in time, and those that do not.
    static bool Timed(const Progress::Offer& offer);
    static bool Untimed(const Progress::Offer& offer) { return !Timed(offer); }

    const std::vector<core::Ref<OfferButton>>& buttons() const { return _offersList; }

    void OfferAdded(Progress::Offer& offer);
    void OfferRemoved(Progress::Offer& offer);

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void CreateComponents();
    void AddButton(Progress::Offer& offer);
    void Reposition();
    void BindEvents();
    void UnbingEvents();

    Filter _filter;
    std::vector<core::Ref<OfferButton>> _offersList;
    core::Weak<Progress::GameProgress> _profile;
    core::Token _added, _removed;
};

} // namespace Tarvok::Emvironments::Base
