/*
 * Builds a flight path from straight and turning segments and gives the position and rotation at a
 * distance along it. The Trajectory constructor chains them: Prepare fixes a segment's start,
 * PrepareAction works out its end, and that end with the returned roll starts the next one.
 * TryGetPosition then finds the segment for an offset and asks it for a pose at a fraction p from
 * 0 to 1.
 */
#include "domain/simulation/core/Trajectory.h"

#include "core/math/Rotation.h"
#include "core/math/Scalar.h"
#include "domain/simulation/core/JsonRead.h"
#include "domain/simulation/core/LoadError.h"

#include <cmath>

namespace Tarvok::Battle::Core {

namespace {

core::Quat E(float x, float y, float z) { return core::Euler(x, y, z); }

// Euler angles each brought into [0, 360).
core::Vec3 Angles(const core::Quat& q) {
    core::Vec3 e = core::ToEuler(q);
    for (int i = 0; i < 3; ++i) {
        e[i] = std::fmod(e[i], 360.0f);
        if (e[i] < 0.0f) e[i] += 360.0f;
    }
    return e;
}

// Zero counts as positive.
float SignOf(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// Moves from a toward b the shorter way round.
float AngleBlend(float a, float b, float t) {
    // From 350 to 10 the difference is -340, which becomes 20, so the blend climbs to 370 instead
    // of running back through 180. The result can therefore leave the 0 to 360 range.
    float delta = std::fmod(b - a, 360.0f);
    if (delta < 0.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * core::Clamp01(t);
}

// Flies along the heading it starts with while the roll it inherited fades to level.
class TrajectorySegment_Straight : public TrajectorySegment {
public:
    using TrajectorySegment::TrajectorySegment;
    core::Vec3 GetPosition(float p) override { return BeginPosition + _offset * p; }
    core::Quat GetRotation(float p) override {
        // The fade is measured in distance flown, not in p, and is complete after _rollLength
        // units.
        _changeRoll = core::Clamp01(std::fabs(glm::length(_offset * p)) / _rollLength);
        const float z = std::fmod(AngleBlend(_begin_euler.z, 0.0f, _changeRoll), 360.0f);
        return EndRotation * E(0.0f, 0.0f, z);
    }

protected:
    float PrepareAction() override {
        _begin_euler = Angles(BeginRotation);
        // The roll is taken out because GetRotation puts its own on top of this rotation.
        EndRotation = E(_begin_euler.x, _begin_euler.y, 0.0f);
        _offset = core::Rotate(EndRotation, core::Vec3(0.0f, 0.0f, 1.0f)) * Data.Param;
        EndPosition = BeginPosition + _offset;
        _changeRoll = 0.0f;
        // Zero tells the next segment to begin without roll.
        return 0.0f;
    }

private:
    core::Vec3 _offset{0.0f};
    core::Vec3 _begin_euler{0.0f};
};

// Flies a level arc around a centre beside the start, banking as it goes. Param is the arc length
// of a quarter turn, its sign picks the side, and Length counts quarter turns.
class TrajectorySegment_Turn90 : public TrajectorySegment {
public:
    using TrajectorySegment::TrajectorySegment;
    core::Vec3 GetPosition(float p) override {
        const float a = _angleR * p;
        // GetRotation reads this value, so GetPosition has to be called first with the same p, as
        // TryGetPosition does.
        _changeRoll = core::Clamp01(a * _radius / _rollLength);
        // At p = 0 this is the centre minus the side vector times the radius, which is the start
        // point.
        return _center + _radius * (_forward * std::sin(a) - _side * std::cos(a));
    }
    core::Quat GetRotation(float p) override {
        const float r = AngleBlend(_begin_euler.z, _rollAngle, _changeRoll);
        return core::Slerp(_sRotation, EndRotation, p) * E(0.0f, 0.0f, r);
    }

protected:
    float PrepareAction() override {
        // A quarter arc is the radius times half pi, so a Param of 157.08 gives a radius of about
        // 100.
        _radius = Data.Param / 1.5707964f;
        _begin_euler = Angles(BeginRotation);
        _sRotation = E(_begin_euler.x, _begin_euler.y, 0.0f);
        _forward = core::Rotate(_sRotation, core::Vec3(0.0f, 0.0f, 1.0f));
        if (Data.Param < 0.0f) {
            _side = core::Rotate(_sRotation, core::Vec3(-1.0f, 0.0f, 0.0f));
            // The radius came out negative with Param; the side vector now carries the direction,
            // so the radius turns positive. With Param -157.08 and Length 0.5 the angle is -45
            // degrees.
            _radius = -_radius;
            _angle = Data.Length * -90.0f;
        } else {
            _side = core::Rotate(_sRotation, core::Vec3(1.0f, 0.0f, 0.0f));
            _angle = Data.Length * 90.0f;
        }
        _center = BeginPosition + _side * _radius;
        _angleR = std::fabs(_angle * 3.1415927f / 180.0f);
        _rollAngle = -(_maxRoll * SignOf(_angle));
        EndPosition = _center + core::Rotate(E(0.0f, _angle, 0.0f), BeginPosition - _center);
        EndRotation = E(0.0f, _angle, 0.0f) * _sRotation;
        _changeRoll = 0.0f;
        // With the roll length equal to the radius, the full bank is reached after one radian of
        // arc, about 57 degrees.
        _rollLength = _radius;
        // Prepare of the next segment limits this to _maxRoll and keeps its sign, so the bank
        // carries over to the same side.
        return -_angle;
    }

private:
    core::Vec3 _center{0.0f};
    float _angle = 0.0f;
    float _angleR = 0.0f;
    float _rollAngle = 0.0f;
    float _radius = 0.0f;
    core::Vec3 _forward{0.0f};
    core::Vec3 _side{0.0f};
    core::Quat _sRotation{1.0f, 0.0f, 0.0f, 0.0f};
    core::Vec3 _begin_euler{0.0f};
};

} // namespace

TrajectorySegmentInitData TrajectorySegmentInitData::Parse(const core::Json& map) {
    TrajectorySegmentInitData data;
    // The number is cast without a range check; Create rejects those that match no segment.
    data.Type = static_cast<TrajectorySegmentType>(ReadInt(map, "t", 0));
    data.Param = ReadFloat(map, "p", 0.0f);
    data.Length = ReadFloat(map, "l", 0.0f);
    return data;
}

std::unique_ptr<TrajectorySegment> TrajectorySegment::Create(const TrajectorySegmentInitData& data) {
    switch (data.Type) {
    case TrajectorySegmentType::Straight:
        return std::make_unique<TrajectorySegment_Straight>(data);
    case TrajectorySegmentType::Turn90:
        return std::make_unique<TrajectorySegment_Turn90>(data);
    case TrajectorySegmentType::Unknown:
        throw LoadError("Unknownb segment Unknown");
    }
    throw LoadError("Unknownb segment " + std::to_string(static_cast<int32_t>(data.Type)));
}

// The start values must be set before PrepareAction, which derives the end pose from them. The
// roll in beginRotation is replaced by the separate roll argument, held within _maxRoll.
float TrajectorySegment::Prepare(float startOffset, core::Vec3 beginPosition, core::Quat beginRotation,
                                 float roll) {
    BeginPosition = beginPosition;
    StartOffset = startOffset;
    // Offsets grow whatever the sign of Param: a Param of -50 with Length 2 starting at 100 ends
    // at 200.
    EndOffset = std::fabs(Data.Param) * Data.Length + startOffset;
    const core::Vec3 e = Angles(beginRotation);
    BeginRotation = E(e.x, e.y, std::min(std::fabs(roll), _maxRoll) * SignOf(roll));
    return PrepareAction();
}

Trajectory::Trajectory(const std::vector<TrajectorySegmentInitData>& data) {
    core::Vec3 position(0.0f);
    core::Quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    float roll = 0.0f;
    float offset = 0.0f;
    for (const auto& d : data) {
        auto segment = TrajectorySegment::Create(d);
        roll = segment->Prepare(offset, position, rotation, roll);
        position = segment->EndPosition;
        rotation = segment->EndRotation;
        // Same sum as EndOffset in Prepare, so the next segment starts where this one ends.
        offset += std::fabs(d.Param) * d.Length;
        _segments.push_back(std::move(segment));
    }
}

// segmentIndex is a cursor the caller keeps between calls, and it moves only forward. To look up
// an offset before the current segment, set it back to 0 first. On false the pose is the origin
// without rotation, and an index run past the end stays there.
bool Trajectory::TryGetPosition(float offset, int32_t& segmentIndex, core::Vec3& position,
                                core::Quat& rotation) const {
    position = core::Vec3(0.0f);
    rotation = core::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (offset < 0.0f || segmentIndex < 0 || segmentIndex >= static_cast<int32_t>(_segments.size()))
        return false;
    // An offset exactly on a boundary stays in the earlier segment, at p = 1.
    while (offset > _segments[static_cast<size_t>(segmentIndex)]->EndOffset) {
        ++segmentIndex;
        if (segmentIndex >= static_cast<int32_t>(_segments.size())) return false;
    }
    TrajectorySegment& segment = *_segments[static_cast<size_t>(segmentIndex)];
    const float span = segment.EndOffset - segment.StartOffset;
    // A segment of zero span gives its end pose instead of dividing by zero.
    const float p = span > 0.0f ? (offset - segment.StartOffset) / span : 1.0f;
    position = segment.GetPosition(p);
    rotation = segment.GetRotation(p);
    return true;
}

} // namespace Tarvok::Battle::Core
