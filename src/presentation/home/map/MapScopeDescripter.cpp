/*
 * Prepares the map scope in two stages. Init finds the camera, collects the icons and builds the
 * scroller and the tap handler; binding then connects the icons to progress and the input to those
 * two objects. BindData and SetEventRevceiver run Init themselves, but BindIcons does not and
 * works on the list Init gathered, so a direct caller must run Init first.
 */
#include "presentation/home/map/MapScopeDescripter.h"

#include "domain/progress/career/PilotPath.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "presentation/home/map/IconsEventhandler.h"
#include "presentation/home/map/MapIconDescripter.h"
#include "presentation/home/map/MapScroller.h"
#include "presentation/home/map/MedalScaleDescripter.h"
#include "presentation/home/map/PilotPathBlock.h"
#include "ui/elements/Metrics.h"

#include <stdexcept>

namespace Tarvok::Emvironments::Base {

// Only the holder reference is copied; the copy starts uninitialised and has to run its own Init.
MapScopeDescripter::MapScopeDescripter(const MapScopeDescripter& other)
    : ComponentOf(other)
    , _cameraHolder(other._cameraHolder) {}

MapScopeDescripter::~MapScopeDescripter() = default;

void MapScopeDescripter::Init() {
    if (_inited) return;
    engine::SceneObject* holder = _cameraHolder.Get();
    _camera = holder ? holder->GetComponentInChildren<engine::Camera>(true) : nullptr;
    // _inited is still false here, so after a failure the next call tries the whole Init again.
    if (!_camera) throw std::runtime_error("Map scope has no camera under its camera holder");
    _icons.clear();
    for (MapIconDescripter* icon : Owner().GetComponentsInChildren<MapIconDescripter>(true))
        _icons.emplace_back(icon);
    _scroller = core::Make<MapScroller>(*_camera, *holder);
    _iconEvents = core::Make<IconsEventhandler>(*_camera, _icons);
    // Needs both the icon list and the scroller, so it comes after them.
    FitLimits();
    _inited = true;
}

void MapScopeDescripter::FitLimits() {
    // The chapter runs down the chart: its first icon lies furthest along z, its last least.
    const MapIconDescripter *first = nullptr, *last = nullptr;
    for (const core::Weak<MapIconDescripter>& weak : _icons) {
        const MapIconDescripter* icon = weak.Get();
        if (!icon) continue;
        const float z = icon->Owner().Position().z;
        if (!first || z > first->Owner().Position().z) first = icon;
        if (!last || z < last->Owner().Position().z) last = icon;
    }
    // Without a live icon the scroller keeps its default limits.
    if (!first) return;
    using Nimbra::UI::Metrics;
    const float nearLimit = _scroller->OffsetShowing(first->Owner().Position(), kFirstIconRow);
    const float pathBarRow =
        1.0f - (PilotPathBlock::kStripTopFromFoot + kClearancePoints) / Metrics::kScreenPoints;
    // The target lies kIconReach towards smaller z, so that the medal rows clear the bar and not
    // just the icon's centre: an icon at z -2.0 is fitted by the point at -2.42.
    const float farLimit =
        _scroller->OffsetShowing(last->Owner().Position() - core::Vec3(0.0f, 0.0f, kIconReach), pathBarRow);
    _scroller->SetLimits(farLimit, nearLimit);
}

void MapScopeDescripter::BindIcons() {
    const auto& chapters = Progress::Game::State().Journey().Chapters();
    if (chapters.empty()) throw std::runtime_error("The journey has no chapter");
    const Progress::Chapter& chapter = chapters.front();
    for (const core::Weak<MapIconDescripter>& weak : _icons) {
        MapIconDescripter* icon = weak.Get();
        if (!icon) continue;
        Progress::JourneyLevelProgress* level = chapter.GetLevelByID(icon->LevelID());
        if (!level) throw std::runtime_error("Unknown level " + icon->LevelID());
        icon->BindLevel(*level);
    }
}

void MapScopeDescripter::BindData() {
    Init();
    BindIcons();
}

void MapScopeDescripter::BindMedalScale() {
    for (MedalScaleDescripter* scale : Owner().GetComponentsInChildren<MedalScaleDescripter>(true))
        scale->BindData();
}

void MapScopeDescripter::SetEventRevceiver(Nimbra::UI::Element& receiver) {
    // The scroller and the tap handler exist only after Init.
    Init();
    _iconEvents->SetEventHandler(receiver);
    _scroller->SetEventReceiver(receiver);
}

} // namespace Tarvok::Emvironments::Base
