#pragma once
// The profile's special offers: when each template fired (once in a player's life),
// the active offers oldest first, and the offer the home screen opens by itself.
// Saved as {"prefs":[{"uid","lf","ec"}], "offers":[{"puid","in","bc","sw",...}]}.
#include "core/Lifeline.h"
#include "core/Signal.h"
#include "domain/progress/offers/Offer.h"

#include <functional>
#include <unordered_map>

namespace Tarvok::Progress {

class GameProgress;

class OffersSection {
public:
    static constexpr const char* JSON_PREFABS = "prefs";
    static constexpr const char* JSON_OFFERS = "offers";

    OffersSection(GameProgress& progress, core::Ref<OffersCollection> prefabs);
    ~OffersSection();

    const std::vector<core::Ref<Offer>>& Offers() const { return offers_; }
    const OffersCollection& Prefabs() const { return *_offersPrefabs; }
    core::Signal<Offer&> OnOfferAdded;
    core::Signal<Offer&> OnOfferRemoved;

    // Makes the template's offer unless it has fired before; code fires the templates
    // whose condition never does ("notEnoughGold").
    Offer* Fire(OfferPrefab& prefab);
    bool HasFired(const OfferPrefab& prefab) const;
    // Counts one event for the template; the count is saved with its fire time.
    int32_t EventTick(const OfferPrefab& prefab);
    void RegisterOffer(core::Ref<Offer> offer);
    void RemoveOffer(Offer& offer);
    Offer* GetOfferByPrefab(const OfferPrefab& prefab) const;
    Offer* GetByName(std::string_view name) const;
    OfferPrefab* GetPrefabByName(std::string_view name) const { return _offersPrefabs->GetByName(name); }
    OfferPrefab* GetOfferPrefabByID(int32_t uid) const { return _offersPrefabs->GetOfferByID(uid); }
    // Any matching offer, each with the same chance; none when nothing matches.
    Offer* GetRandomOffer(const std::function<bool(const Offer&)>& condition) const;
    // The offer the home opens by itself on its first look: one that can be taken, has
    // a window and still awaits its forced show; when none awaits one, a new cycle
    // begins. Offers sold only for money never take part.
    Offer* GetOfferForAutoShow();
    // The offer the home opens by itself on a later look: one not seen yet, with a
    // window, that can be taken.
    Offer* GetNewOfferToShow() const;

    void InitNew();
    void Parse(const core::Json& map);
    void PlayerReady();
    void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const;
    // Stops watching a template's trigger; it has fired.
    void Unbind(const OfferPrefab& prefab);

private:
    struct TemplateState {
        int32_t _lastFire = 0;
        int32_t _eventCounter = 0;
        std::unique_ptr<OfferConditionBinding> binding;
    };
    TemplateState& State(const OfferPrefab& prefab);
    void BindEvents();
    // Binds the template's trigger unless it has fired.
    void TryBindEvents(OfferPrefab& prefab);

    GameProgress& progress_;
    core::Ref<OffersCollection> _offersPrefabs;
    std::unordered_map<const OfferPrefab*, TemplateState> states_;
    std::vector<core::Ref<Offer>> offers_;
    // The triggers' firings reach the section only while it lives.
    core::LifeAnchor anchor_;
};

} // namespace Tarvok::Progress
