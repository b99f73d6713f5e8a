/*
 * Turns beam events into lines on the battlefield. Each ProcessEvent passes other events to its
 * base view, unpacks the record it expects and hands it to SyncRay, which places the start at the
 * owner and maps the record's flat points to world positions. The drawing objects are set up in
 * CustomStartActon, so a beam that arrives earlier draws no line. A beam event whose payload is of
 * another type is dropped.
 */
#include "presentation/battleview/rays/RayEmitters.h"

#include "core/fields/FieldOps.h"
#include "engine/particles/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/level/LevelFrontEnd.h"

namespace Tarvok::Battle::FrontEnd {
namespace {

constexpr float kPlaneHeight = LevelFrontEnd::kPlaneHeight;

bool IsBeam(const Core::ComponentEvent& e) { return e.EventNumber() == RayWeaponEmitterView::kBeamEvent; }

} // namespace

RayCannonEmitter::RayCannonEmitter(const RayCannonEmitter& other)
    : ViewOf(other) {
    // The renderers are held by unique_ptr and cannot be copied, so the copy begins without them
    // and builds its own at the start.
    core::CopyFields(*this, other);
}

void RayCannonEmitter::CustomStartActon() {
    if (_rayObject) rayRenderers.push_back(std::make_unique<StraightRayRenderer>(*this));
}

void RayCannonEmitter::CustomUpdateActon() {
    // Without a ray template the start makes no renderer, and this check keeps the update from
    // adding some.
    if (rayRenderers.empty()) return;
    while (static_cast<int>(rayRenderers.size()) < _rayCount)
        rayRenderers.push_back(std::make_unique<StraightRayRenderer>(*this));
}

void RayCannonEmitter::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    if (!IsBeam(simpleAction)) return ComponentView::ProcessEvent(simpleAction);
    if (auto data = RayPayload::Cannon(simpleAction.CustomData)) SyncRay(*data);
}

void RayCannonEmitter::SyncRay(const RayCannonData& data) {
    _rayCount = data.ActiveRays;
    const core::Vec3 start = Owner().TransformPoint(_startOffset);
    // Rays beyond the existing renderers are skipped here. If the count rises from 1 to 3, this
    // event draws one ray, the next update makes two more renderers, and the following event draws
    // all three.
    for (size_t i = 0;
         i < static_cast<size_t>(_rayCount) && i < rayRenderers.size() && i < data.Points.size(); ++i)
        rayRenderers[i]->Sync(start, data.Points[i]);
}

void RayCannonEmitter::ChangeRaysByBoosterEffect(const RayEffectLevel& level) {
    for (const auto& renderer : rayRenderers)
        renderer->ChangeRay(level);
}

FlexLaserEmitter::FlexLaserEmitter(const FlexLaserEmitter& other)
    : ViewOf(other) {
    core::CopyFields(*this, other);
}

void FlexLaserEmitter::CustomStartActon() {
    _rayRenderer = std::make_unique<FlexableRayRenderer>(*this);
    _posBuffer.assign(kBufferPositions, core::Vec3(0.0f));
}

core::Vec3 FlexLaserEmitter::StartPoint() const { return Owner().TransformPoint(_startOffset); }

void FlexLaserEmitter::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    if (!IsBeam(simpleAction)) return ComponentView::ProcessEvent(simpleAction);
    if (auto data = RayPayload::Flex(simpleAction.CustomData)) SyncRay(*data);
}

void FlexLaserEmitter::SyncRay(const FlexLaserData& data) {
    if (_posBuffer.empty()) return; // not started yet
    _posBuffer[0] = StartPoint();
    // Slot 0 holds the start point, so a buffer of 30 takes at most 29 segments.
    const size_t segments =
        std::min<size_t>({data.ActiveSegments, data.Points.size(), _posBuffer.size() - 1});
    // A record's point is flat: its y becomes the world z, and the height comes from the emitter.
    for (size_t i = 0; i < segments; ++i)
        _posBuffer[i + 1] = {data.Points[i].x, _startOffset.y + kPlaneHeight, data.Points[i].y};
    FlexLaserData clamped = data;
    // The renderer gets the count of points really written, not the larger one the record may
    // claim.
    clamped.ActiveSegments = static_cast<uint8_t>(segments);
    if (auto* flexible = dynamic_cast<FlexableRayRenderer*>(_rayRenderer.get()))
        flexible->Sync(clamped, _posBuffer);
}

void FlexLaserEmitter::ChangeRaysByBoosterEffect(const RayEffectLevel& level) {
    if (_rayRenderer) _rayRenderer->ChangeRay(level);
}

void PulseLaserWaveEmitter::CustomStartActon() {
    // The base start must run first: it sizes the buffer but also makes a renderer of its own
    // kind, which the next line replaces.
    FlexLaserEmitter::CustomStartActon();
    _rayRenderer = std::make_unique<PulseRayRenderer>(*this);
}

void PulseLaserWaveEmitter::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    if (!IsBeam(simpleAction)) return ComponentView::ProcessEvent(simpleAction);
    if (auto data = RayPayload::PulseWave(simpleAction.CustomData)) SyncRay(*data);
}

void PulseLaserWaveEmitter::SyncRay(const PulseLaserWaveData& data) {
    auto* pulse = dynamic_cast<PulseRayRenderer*>(_rayRenderer.get());
    if (!pulse || _posBuffer.empty()) return;
    PulseLaserWaveData clamped = data;
    core::Vec4 color(0.0f);
    // An inactive beam leaves the buffer as it was and the colour at zero, yet still reaches Sync,
    // so the renderer learns that the beam is off.
    if (data.Active != 0) {
        _posBuffer[0] = StartPoint();
        const size_t segments =
            std::min<size_t>({data.ActiveSegments, data.Points.size(), _posBuffer.size() - 1});
        for (size_t i = 0; i < segments; ++i)
            _posBuffer[i + 1] = {data.Points[i].x, kPlaneHeight, data.Points[i].y};
        clamped.ActiveSegments = static_cast<uint8_t>(segments);
        // Five hits give 0.2 in each channel; more than 25 go above 1, as nothing clamps them
        // here.
        color = core::Vec4(1.0f) * (static_cast<float>(data.HitCounter) / kFullFlareHits);
    }
    pulse->Sync(data.Active != 0, clamped, _posBuffer, color);
}

PulseLaserEmitter::PulseLaserEmitter(const PulseLaserEmitter& other)
    : ViewOf(other) {
    core::CopyFields(*this, other);
}

engine::LineRenderer* PulseLaserEmitter::Line() const { return _shotRenderer.Get(); }

void PulseLaserEmitter::CustomStartActon() {
    if (engine::SceneObject* ray = _rayObject.Get())
        _shotRenderer = ray->GetComponentInChildren<engine::LineRenderer>(true);
}

void PulseLaserEmitter::PlayEffect() {
    // Calls alternate between showing and hiding the ray, beginning with showing it.
    _toggle = !_toggle;
    if (engine::SceneObject* ray = _rayObject.Get()) ray->SetActive(_toggle);
}

void PulseLaserEmitter::ProcessEvent(const Core::ComponentEvent& simpleAction) {
    if (simpleAction.EventNumber() != kBeamEvent) return ComponentView::ProcessEvent(simpleAction);
    if (auto data = RayPayload::Pulse(simpleAction.CustomData)) SyncRay(*data);
}

void PulseLaserEmitter::SyncRay(const PulseLaserData& data) {
    engine::SceneObject* ray = _rayObject.Get();
    engine::LineRenderer* line = _shotRenderer.Get();
    if (data.Active != 0) {
        if (ray) ray->SetActive(true);
        if (!line) return;
        const core::Vec3 start = Owner().TransformPoint(_startOffset);
        // The end takes the start's height, so the beam runs level whatever the offset.
        line->SetPositions({start, core::Vec3(data.Point.x, start.y, data.Point.y)});
        // Worked out from the start colour each time, so repeated events do not add up: 10 hits
        // add 0.4.
        line->endColor = line->startColor + core::Vec4(1.0f) * (static_cast<float>(data.HitCounter) / 25.0f);
    } else {
        if (ray) ray->SetActive(false);
        if (line) line->endColor = line->startColor;
    }
}

} // namespace Tarvok::Battle::FrontEnd
