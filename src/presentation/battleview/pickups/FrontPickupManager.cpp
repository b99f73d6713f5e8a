/*
 * Turns the simulation's pickup records into views, runs those views each frame and plays sounds
 * whose waiting time is over. _activePickups owns the views in creation order, while _pickupByID
 * holds plain pointers to those that can still be updated or removed. Syncronize changes both, and
 * Update later ticks the live views and frees removed ones. Views also come back here for their
 * templates and clips, which are cached by path.
 */
#include "presentation/battleview/pickups/FrontPickupManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/level/BattleSound.h"
#include "presentation/battleview/level/LevelFrontEnd.h"
#include "presentation/battleview/pickups/PickupView.h"

namespace Tarvok::Battle::FrontEnd {

FrontPickupManager::FrontPickupManager(LevelFrontEnd& level)
    : _level(&level) {
    _activePickups.reserve(kPickupRoom);
    _pickupByID.reserve(kPickupRoom);
    _sounds.reserve(kPickupRoom);
}

// Defined here because the header only forward declares PickupView, and unique_ptr needs the
// complete type to delete it.
FrontPickupManager::~FrontPickupManager() = default;

PickupView* FrontPickupManager::Find(uint16_t id) const {
    auto found = _pickupByID.find(id);
    return found == _pickupByID.end() ? nullptr : found->second;
}

// Additions go first so that an update for a new pickup in the same batch finds its view; removals
// go last so that a final update still reaches it.
void FrontPickupManager::Syncronize(const Core::PickupsUpdateData& data) {
    if (data.AddedPickups) {
        for (const Core::PickupAdded& record : *data.AddedPickups) {
            if (!_level->InWindow(record.SpawnFrame)) continue;
            std::unique_ptr<PickupView> view = PickupView::Create(record, *this);
            if (!view) continue;
            view->InitModel();
            // The pointer stays valid when the unique_ptr is moved into the vector, since the view
            // itself does not move.
            _pickupByID[record.PickupID] = view.get();
            _activePickups.push_back(std::move(view));
        }
    }
    if (data.UpdatedPickups)
        for (const Core::PickupUpdated& record : *data.UpdatedPickups)
            if (_level->InWindow(record.UpdateFrame))
                if (PickupView* view = Find(record.Id)) view->Synchronize(record);
    if (data.RemovedPickups) {
        for (const Core::PickupRemoved& record : *data.RemovedPickups) {
            if (!_level->InWindow(record.Frame)) continue;
            PickupView* view = Find(record.PickupID);
            if (!view) continue;
            // From here on Find no longer returns the view, but _activePickups still owns it until
            // Update erases it.
            _pickupByID.erase(record.PickupID);
            view->Remove();
        }
    }
}

void FrontPickupManager::Update() {
    // Counts only the removed views ahead of the first live one. With removed, removed, live,
    // removed, two are erased and the last waits until the live one before it has gone too.
    size_t leading = 0;
    bool live = false;
    for (const auto& view : _activePickups) {
        if (view->Removed) {
            if (!live) ++leading;
            continue;
        }
        live = true;
        view->Update();
    }
    if (leading)
        _activePickups.erase(_activePickups.begin(),
                             _activePickups.begin() + static_cast<std::ptrdiff_t>(leading));

    const float now = _level->Time().CurrentTime;
    for (size_t i = 0; i < _sounds.size();) {
        if (_sounds[i].at > now) {
            ++i;
            continue;
        }
        // Taken out before the erase, which overwrites this slot. The index then stays put because
        // the next sound has slid into it.
        const DelayedSound sound = std::move(_sounds[i]);
        _sounds.erase(_sounds.begin() + static_cast<std::ptrdiff_t>(i));
        BattleSound::Play(sound.clip, sound.volume, 1.0f - sound.pitchSpread, 1.0f + sound.pitchSpread);
    }
}

void FrontPickupManager::PlayLater(core::Ref<engine::AudioClip> clip, float delaySeconds, float volume,
                                   float pitchSpread) {
    if (!clip) return;
    _sounds.push_back({_level->Time().CurrentTime + delaySeconds, std::move(clip), volume, pitchSpread});
}

// The result of the load is stored whatever it is, so a null would also be remembered and the path
// not tried again.
core::Ref<engine::Template> FrontPickupManager::Template(const std::string& path) {
    auto found = _templates.find(path);
    if (found != _templates.end()) return found->second;
    auto prefab = Nimbra::Common::Utillities::LoadResource<engine::Template>(path);
    _templates.emplace(path, prefab);
    return prefab;
}

core::Ref<engine::AudioClip> FrontPickupManager::Sound(const std::string& path) {
    auto found = _clips.find(path);
    if (found != _clips.end()) return found->second;
    auto clip = Nimbra::Common::Utillities::LoadResource<engine::AudioClip>(path);
    _clips.emplace(path, clip);
    return clip;
}

} // namespace Tarvok::Battle::FrontEnd
