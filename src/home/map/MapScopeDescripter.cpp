/*
 * Prepares the map scene: finds its camera and level icons, creates the scroller and the icon
 * event handler, and binds icons to the first chapter's levels. Binding data and setting the event
 * receiver both run the initialisation first, so either may be called before the other.
 */
#include "home/map/MapScopeDescripter.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "home/map/IconsEventhandler.h"
#include "home/map/MapIconDescripter.h"
#include "home/map/MapScroller.h"
#include "progress/journey/Journay.h"
#include "progress/root/Game.h"
#include "progress/root/GameProgress.h"

#include <stdexcept>

namespace Tarvok::Emvironments::Base {

// Only the camera holder is carried over. The found camera, icons, scroller and handler are not,
// so a copy never shares them with its source.
MapScopeDescripter::MapScopeDescripter(const MapScopeDescripter& other)
    : ComponentOf(other)
    , _cameraHolder(other._cameraHolder) {}

MapScopeDescripter::~MapScopeDescripter() = default;

void MapScopeDescripter::Init() {
    if (inited_) return;
    engine::SceneObject* holder = _cameraHolder.Get();
    camera_ = holder ? holder->GetComponentInChildren<engine::Camera>(true) : nullptr;
    if (!camera_) throw std::runtime_error("Map scope has no camera under its camera holder");
    icons_.clear();
    for (MapIconDescripter* icon : Owner().GetComponentsInChildren<MapIconDescripter>(true))
        icons_.emplace_back(icon);
    scroller_ = core::Make<MapScroller>(*camera_, *holder);
    iconEvents_ = core::Make<IconsEventhandler>(*camera_, icons_);
    // Set last, so an initialisation that throws is repeated in full by the next call.
    inited_ = true;
}

void MapScopeDescripter::BindIcons() {
    const auto& chapters = Progress::Game::State().Journey().Chapters();
    if (chapters.empty()) throw std::runtime_error("The journey has no chapter");
    const Progress::Chapter& chapter = chapters.front();
    for (const core::Weak<MapIconDescripter>& weak : icons_) {
        MapIconDescripter* icon = weak.Get();
        // Icons are held weakly; one destroyed since the lookup is skipped.
        if (!icon) continue;
        Progress::JourneyLevelProgress* level = chapter.GetLevelByID(icon->LevelID());
        // Throwing here stops the loop, with the icons before this one already bound.
        if (!level) throw std::runtime_error("Unknown level " + icon->LevelID());
        icon->BindLevel(*level);
    }
}

void MapScopeDescripter::BindData() {
    Init();
    BindIcons();
}

void MapScopeDescripter::SetEventRevceiver(Nimbra::UI::Element& receiver) {
    Init();
    iconEvents_->SetEventHandler(receiver);
    scroller_->SetEventReceiver(receiver);
}

} // namespace Tarvok::Emvironments::Base
