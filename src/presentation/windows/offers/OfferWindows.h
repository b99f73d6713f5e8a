#pragma once
// The pop-ups that present an offer, chosen by its window configuration: the frame
// with the configured title, designer texts and pictures, a count-down when the offer
// runs out in time, and a green button with the price of the offer's product. A product
// sold for money is shown as not for sale and never granted; another is paid as it
// names and taken once (ProductTake). Variants add a jet's picture, one entry per gold product, a
// rendered 3-D scope with its interface template, or a reward card in such a scope.
#include "presentation/kit/windows/PopUpWindow.h"
#include "ui/elements/Rect.h"

#include <vector>

namespace engine {
class SceneObject;
}
namespace Tarvok::Progress {
class Offer;
class OfferProduct;
class Reward_Plane;
class OfferWindowPrefab;
class JetOfferWindowPrefab;
class RenderScopeWindowPrefab;
class SimplePictureWindowPrefab;
} // namespace Tarvok::Progress
namespace Tarvok::GUI::Helpers {
class ExpireTimer;
}

namespace Tarvok::GUI::Components {

class LabelButton;
class RewardCard;
class ShipStatsBlock;

class OfferWindow : public PopUpWindow {
public:
    static constexpr int kWidth = 916;
    static constexpr int kHeight = 1429;
    static constexpr const char* kShopPrefix = "offer_window-";

    OfferWindow(const Progress::OfferWindowPrefab* prefab, Progress::Offer* offer);
    ~OfferWindow() override;

    // Builds the window the offer's configuration names, marks the offer's window as
    // opened and returns it on screen; none when the offer has no window.
    static core::Ref<OfferWindow> Create(Progress::Offer& offer, bool autoShow);

    // Takes one product of the offer through ProductTake: once paid, the grant, the
    // count and the reward window are the product's, and the window closes.
    void Take(Progress::OfferProduct& product);

    Nimbra::UI::Rect& Contaner() const { return *_contaner; }
    Helpers::ExpireTimer* timer() const { return _timer.Get(); }
    LabelButton* takeButton() const { return _takeButton.Get(); }
    Progress::Offer* offer() const { return _offer.Get(); }

protected:
    void SetUp() override;
    // The take button for the first product; a window with entries of its own has none.
    virtual bool HasTakeButton() const { return true; }

    const Progress::OfferWindowPrefab* _prefab;
    core::Ref<Progress::Offer> _offer;

private:
    void CreateTimer();
    void CreateTexts();
    void CreatePictures();

    core::Ref<Nimbra::UI::Rect> _contaner;
    core::Ref<Nimbra::UI::TexturedRect> _timerBack;
    core::Ref<Helpers::ExpireTimer> _timer;
    core::Ref<LabelButton> _takeButton;
    bool _taken = false;
};

// The jet on offer over the stats strip of the player's fitting, compared with the
// offered jet where the hangar holds it.
class OfferJetWindow : public OfferWindow {
public:
    OfferJetWindow(const Progress::JetOfferWindowPrefab* prefab, Progress::Offer* offer);

    ShipStatsBlock* statsBlock() const { return _statsBlock.Get(); }

protected:
    void SetUp() override;

private:
    void CompareWithOffer();
    bool ComparePlane(const Progress::Reward_Plane& plane);

    const Progress::JetOfferWindowPrefab* _jetPrefab;
    core::Ref<Nimbra::UI::TexturedRect> _image, _statsBack;
    core::Ref<ShipStatsBlock> _statsBlock;
};

class SimplePictureWindow : public OfferWindow {
public:
    SimplePictureWindow(const Progress::SimplePictureWindowPrefab* prefab, Progress::Offer* offer);

protected:
    void SetUp() override;

private:
    const Progress::SimplePictureWindowPrefab* _picturePrefab;
    core::Ref<Nimbra::UI::TexturedRect> _image;
};

// One entry per product whose first reward is gold, each taken on its own.
class OneToChooseWindow : public OfferWindow {
public:
    using OfferWindow::OfferWindow;
    const std::vector<core::Ref<Nimbra::UI::Element>>& productItems() const { return _productItems; }

protected:
    void SetUp() override;
    bool HasTakeButton() const override { return false; }

private:
    std::vector<core::Ref<Nimbra::UI::Element>> _productItems;
};

class ScopedWindow : public OfferWindow {
public:
    static constexpr const char* kScopeFolder = "RenderScopes/Offers/";

    ScopedWindow(const Progress::RenderScopeWindowPrefab* prefab, Progress::Offer* offer);
    engine::SceneObject* ScopeGO() const { return _scopeGO.Get(); }
    Nimbra::UI::TexturedRect& scopeView() const { return *_scopeView; }

protected:
    void SetUp() override;
    void OnRemove() override;
    // Once the scope is there: builds its interface template into the content.
    virtual void ProcessScope();

    core::Ref<engine::SceneObject> _scopeGO;

private:
    const Progress::RenderScopeWindowPrefab* _scopePrefab;
    core::Ref<Nimbra::UI::TexturedRect> _scopeView;
};

class SingleCardScopedWindow : public ScopedWindow {
public:
    static constexpr int kCardLayer = 13;

    using ScopedWindow::ScopedWindow;
    RewardCard* card() const { return _card.Get(); }

protected:
    void ProcessScope() override;
    void OnRemove() override;

private:
    core::Ref<RewardCard> _card;
};

// A fixed description without configuration or offer.
class OfferCardWindow : public OfferWindow {
public:
    static constexpr const char* kDescKey = "offer.card.desc";

    OfferCardWindow()
        : OfferWindow(nullptr, nullptr) {}

protected:
    void SetUp() override;
    bool HasTakeButton() const override { return false; }

private:
    core::Ref<Nimbra::UI::Label> _descLabel;
};

} // namespace Tarvok::GUI::Components
