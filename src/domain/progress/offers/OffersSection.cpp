/*
 * Keeps two linked records: for each offer template, its fire time, event count and trigger
 * binding, and beside them the list of live offers. The template states must be loaded or reset
 * before PlayerReady, because a nonzero fire time is what keeps a spent template from being bound
 * again. A trigger then runs Fire, which stamps the template, creates the offer and hands it to
 * RegisterOffer, and the binding is dropped once the frame's update is over. Parse reads back the
 * two arrays that WriteJSON writes.
 */
#include "domain/progress/offers/OffersSection.h"

#include "core/Deferred.h"
#include "core/Log.h"
#include "core/math/Random.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/progress/store/StoreState.h"
#include "framework/FApplication.h"

namespace Tarvok::Progress {

OffersSection::OffersSection(GameProgress& progress, core::Ref<OffersCollection> prefabs)
    : progress_(progress)
    , _offersPrefabs(std::move(prefabs)) {
    for (const core::Ref<OfferPrefab>& prefab : _offersPrefabs->Offers())
        states_[prefab.Get()];
}

OffersSection::~OffersSection() {
    // Bindings let go of what they watch before the profile's sections go.
    for (auto& [prefab, state] : states_)
        state.binding.reset();
}

// Adds a zeroed state when the template has none. States are keyed by the template's address,
// which holds because the section keeps a reference to the collection.
OffersSection::TemplateState& OffersSection::State(const OfferPrefab& prefab) { return states_[&prefab]; }

bool OffersSection::HasFired(const OfferPrefab& prefab) const {
    auto found = states_.find(&prefab);
    return found != states_.end() && found->second._lastFire != 0;
}

Offer* OffersSection::Fire(OfferPrefab& prefab) {
    TemplateState& state = State(prefab);
    // The stamp is set before the offer is made, so a second firing in the same frame ends here
    // with null.
    if (state._lastFire != 0) return nullptr;
    // A clock before 1970 must still count as fired.
    state._lastFire = std::max(Nimbra::FApplication::Time().LocalTime(), 1);
    core::Ref<Offer> offer = prefab.CreateOffer();
    offer->InitNew();
    RegisterOffer(offer);
    return offer.Get();
}

int32_t OffersSection::EventTick(const OfferPrefab& prefab) {
    // Returns the count after this event: a saved 2 becomes 3 and 3 is returned.
    const int32_t count = ++State(prefab)._eventCounter;
    core::Log::Message("# Event Tick {}", count);
    progress_.MarkAsDirty();
    return count;
}

void OffersSection::RegisterOffer(core::Ref<Offer> offer) {
    offer->SetOwner(&progress_);
    // The owner is set and the offer listed before the signal, so a listener can already find it
    // through the lookups.
    offers_.push_back(offer);
    OnOfferAdded.Raise(*offer);
    progress_.MarkAsDirty();
}

void OffersSection::RemoveOffer(Offer& offer) {
    // The list may hold the last reference, and the offer is still used after the erase.
    core::Ref<Offer> keep(&offer);
    auto found = std::find(offers_.begin(), offers_.end(), keep);
    // An offer that is not listed raises no signal and leaves the profile unmarked, so removing
    // one twice has no second effect.
    if (found == offers_.end()) return;
    offers_.erase(found);
    offer.MarkRemoved();
    OnOfferRemoved.Raise(offer);
    progress_.MarkAsDirty();
}

// New offers go to the back of the list, so with several from one template the oldest is returned.
Offer* OffersSection::GetOfferByPrefab(const OfferPrefab& prefab) const {
    for (const core::Ref<Offer>& offer : offers_)
        if (offer->IsFromPrefab(prefab)) return offer.Get();
    return nullptr;
}

Offer* OffersSection::GetByName(std::string_view name) const {
    for (const core::Ref<Offer>& offer : offers_)
        if (offer->Name() == name) return offer.Get();
    return nullptr;
}

Offer* OffersSection::GetRandomOffer(const std::function<bool(const Offer&)>& condition) const {
    std::vector<Offer*> matches;
    for (const core::Ref<Offer>& offer : offers_)
        if (condition(*offer)) matches.push_back(offer.Get());
    // An empty list has no index to draw.
    if (matches.empty()) return nullptr;
    return matches[static_cast<size_t>(core::SharedRandom().Range(0, static_cast<int>(matches.size())))];
}

Offer* OffersSection::GetOfferForAutoShow() {
    // Only offers the player can take open by themselves, so only they take part in
    // the cycle: one sold for money alone waits in the shop.
    auto waiting = [](const Offer& offer) { return offer.ShowsItself() && offer.NeedForcedShow(); };
    // With two self-showing offers and neither waiting, both are set to wait again and one of them
    // is drawn. The flag is not cleared here, so the drawn offer stays in the running until
    // something else clears it.
    if (std::none_of(offers_.begin(), offers_.end(),
                     [&](const core::Ref<Offer>& offer) { return waiting(*offer); }))
        for (const core::Ref<Offer>& offer : offers_)
            if (offer->ShowsItself()) offer->SetForcedShow(true);
    return GetRandomOffer(waiting);
}

// Unlike the first look, this starts no new cycle: once no self-showing offer is new, the result
// is null.
Offer* OffersSection::GetNewOfferToShow() const {
    return GetRandomOffer([](const Offer& offer) { return offer.ShowsItself() && offer.IsNew().Value(); });
}

void OffersSection::InitNew() {
    for (auto& [prefab, state] : states_) {
        // Zero means not fired, so TryBindEvents will watch the template again.
        state._lastFire = 0;
        state._eventCounter = 0;
    }
}

void OffersSection::Parse(const core::Json& map) {
    const core::Json prefs = map.Get(JSON_PREFABS);
    if (prefs.IsArray())
        for (const core::Json& entry : prefs.Items()) {
            if (!entry.IsObject()) continue;
            OfferPrefab* prefab = _offersPrefabs->GetOfferByID(entry.Get(OfferPrefab::JSON_UID).AsInt(0));
            // An entry whose template is no longer configured is skipped, and the next save leaves
            // it out because WriteJSON walks the configured templates.
            if (!prefab) continue;
            TemplateState& state = State(*prefab);
            state._lastFire = entry.Get(OfferPrefab::JSON_LAST_FIRE).AsInt(0);
            state._eventCounter = entry.Get(OfferPrefab::JSON_EVENT_COUNTER).AsInt(0);
        }
    // Cleared before the array check, so a save without offers ends with an empty list and a
    // repeated read does not double it.
    offers_.clear();
    const core::Json saved = map.Get(JSON_OFFERS);
    if (!saved.IsArray()) return;
    for (const core::Json& entry : saved.Items()) {
        OfferPrefab* prefab = entry.IsObject()
                                  ? _offersPrefabs->GetOfferByID(entry.Get(Offer::JSON_PREFAB_UID).AsInt(0))
                                  : nullptr;
        if (!prefab) {
            core::Log::Warning("OfferPrefab is null");
            continue;
        }
        core::Ref<Offer> offer = prefab->CreateOffer();
        offer->Parse(entry);
        // Restored offers bypass RegisterOffer: loading raises no added signal and does not mark
        // the profile as changed.
        offer->SetOwner(&progress_);
        // An offer that ran out since the save is dropped here, while the fire time read above
        // still keeps its template from firing again.
        if (!offer->IsExpired()) offers_.push_back(offer);
    }
}

void OffersSection::PlayerReady() { BindEvents(); }

void OffersSection::BindEvents() {
    for (const core::Ref<OfferPrefab>& prefab : _offersPrefabs->Offers())
        TryBindEvents(*prefab);
}

void OffersSection::TryBindEvents(OfferPrefab& prefab) {
    TemplateState& state = State(prefab);
    // The second test keeps a repeated call from replacing a live binding.
    if (state._lastFire != 0 || state.binding) return;
    OfferPrefab* target = &prefab;
    // The firing drops the binding, which may be the caller: drop it after the frame.
    try {
        // If the condition fires while Bind is still running, the delayed drop comes after this
        // assignment and still finds the binding to let go.
        state.binding =
            prefab.Condition().Bind(progress_, core::Weakly(anchor_, [this, target] {
                                        Fire(*target);
                                        // The drop reaches the section through the profile, held
                                        // weakly, so it does not depend on this section's address.
                                        Nimbra::FApplication::AfterUpdate().Add(
                                            core::Weakly(&progress_,
                                                         [target](GameProgress& progress) {
                                                             progress.Store().OffersSection().Unbind(*target);
                                                         }),
                                            "offerUnbind");
                                    }));
    } catch (const std::exception& failure) {
        // A trigger that names what the journey lacks costs only its own offer.
        core::Log::Error("Offer '{}' cannot watch its trigger: {}", prefab.Name(), failure.what());
    }
}

void OffersSection::Unbind(const OfferPrefab& prefab) { State(prefab).binding.reset(); }

void OffersSection::WriteJSON(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    writer.BeginMap(name);
    writer.BeginArray(JSON_PREFABS);
    // Walks the configured list, not the map, whose order is unspecified, so the entries keep a
    // steady order.
    for (const core::Ref<OfferPrefab>& prefab : _offersPrefabs->Offers()) {
        auto found = states_.find(prefab.Get());
        writer.BeginMap();
        writer.WriteInt(OfferPrefab::JSON_UID, prefab->Uid());
        writer.WriteInt(OfferPrefab::JSON_LAST_FIRE, found == states_.end() ? 0 : found->second._lastFire);
        writer.WriteInt(OfferPrefab::JSON_EVENT_COUNTER,
                        found == states_.end() ? 0 : found->second._eventCounter);
        writer.EndMap();
    }
    writer.EndArray();
    writer.BeginArray(JSON_OFFERS);
    // Written in list order, so the offers are still oldest first after a load.
    for (const core::Ref<Offer>& offer : offers_)
        offer->WriteJSON(writer);
    writer.EndArray();
    writer.EndMap();
}

} // namespace Tarvok::Progress
