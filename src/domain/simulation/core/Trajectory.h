#pragma once
// Segmented flight paths of straight pieces and quarter turns, sampled by distance
// flown. A turn hands its roll to the next segment, which unwinds it.
#include "core/Math.h"
#include "core/json/Json.h"

#include <memory>
#include <vector>

namespace Tarvok::Battle::Core {

enum class TrajectorySegmentType : int32_t { Unknown = 0, Straight = 1, Turn90 = 2 };

struct TrajectorySegmentInitData {
    TrajectorySegmentType Type = TrajectorySegmentType::Unknown;
    float Param = 0.0f;
    float Length = 0.0f;
    static TrajectorySegmentInitData Parse(const core::Json& map);
};

class TrajectorySegment {
public:
    explicit TrajectorySegment(const TrajectorySegmentInitData& data)
        : Data(data) {}
    virtual ~TrajectorySegment() = default;

    // Throws "Unknownb segment " + the type for an unknown type.
    static std::unique_ptr<TrajectorySegment> Create(const TrajectorySegmentInitData& data);
    // Places the segment after the previous one; returns the roll handed on.
    float Prepare(float startOffset, core::Vec3 beginPosition, core::Quat beginRotation, float roll);
    virtual core::Vec3 GetPosition(float progress) = 0;
    virtual core::Quat GetRotation(float progress) = 0;

    TrajectorySegmentInitData Data;
    core::Vec3 BeginPosition{0.0f};
    core::Quat BeginRotation{1.0f, 0.0f, 0.0f, 0.0f};
    core::Vec3 EndPosition{0.0f};
    core::Quat EndRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float StartOffset = 0.0f;
    float EndOffset = 0.0f;

protected:
    virtual float PrepareAction() = 0;
    float _maxRoll = 45.0f;
    float _rollLength = 30.0f;
    float _changeRoll = 0.0f;
};

class Trajectory {
public:
    explicit Trajectory(const std::vector<TrajectorySegmentInitData>& data);
    // The pose at a distance along the path; segmentIndex is the caller's cursor.
    bool TryGetPosition(float offset, int32_t& segmentIndex, core::Vec3& position,
                        core::Quat& rotation) const;
    float Length() const { return _segments.empty() ? 0.0f : _segments.back()->EndOffset; }

private:
    std::vector<std::unique_ptr<TrajectorySegment>> _segments;
};

} // namespace Tarvok::Battle::Core
