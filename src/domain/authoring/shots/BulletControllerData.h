/*
 * Models each way of flying as a small class that joins an enum value to its settings. In both
 * families the base's non-virtual WriteToJSON drives the output and asks the concrete kind for two
 * things: its ControllerType(), written as a number, and its extra keys through WriteCustomJSON().
 * The family bases are unrelated types, so the settings that homing needs in both come from a
 * plain struct inherited beside them.
 */
#pragma once
// Authored shot controllers: the settings of one way a shot flies, written as the
// controller map ("type", "cldr", "colScale", "spd" and the kind's own keys) that the
// shots read when a weapon or an emitter makes them. `BulletControllerData` is the
// configuration-asset family; `BulletControllerDefinition` the scene-component one,
// which writes only "type" and "spd" besides its own keys.
#include "core/math/AnimationCurve.h"
#include "domain/simulation/shots/Shot.h"

#include <string>

namespace Nimbra::DataProcess {
// Declared and not included, as the header uses the writer only by reference.
class JSON_Writer;
}

namespace Tarvok::Battle::Authoring {

using BackEnd::BulletControllerType;
using BackEnd::ShotColliderType;

// Abstract: a new kind must override ControllerType(), and needs WriteCustomJSON() only when it
// has settings of its own.
class BulletControllerData {
public:
    // Lets a kind be deleted through a pointer to this base.
    virtual ~BulletControllerData() = default;
    virtual BulletControllerType ControllerType() const = 0;
    // A map, named when `name` is given.
    void WriteToJSON(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name) const;

    ShotColliderType _colliderType = ShotColliderType::Point;
    float _colliderScale = 1.0f;
    float _speed = 0.0f;

protected:
    // Writes nothing by default, so linear and linked shots produce just the four shared keys.
    virtual void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer&) const {}
};

// Shares no base with BulletControllerData, so a pointer to one cannot hold the other, and a
// change to the common keys has to be made in both WriteToJSON methods.
class BulletControllerDefinition {
public:
    virtual ~BulletControllerDefinition() = default;
    virtual BulletControllerType ControllerType() const = 0;
    void WriteToJSON(Nimbra::DataProcess::JSON_Writer& writer, const std::string* name) const;

    float _speed = 0.0f;

protected:
    virtual void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer&) const {}
};

// The homing settings both families share: "_trackingLimit" is authored in degrees
// and written as the cosine the shot compares against.
struct HomingSettings {
    float _angleSpeed = 0.0f;
    // In degrees; the cosine is even, so -30 and 30 write the same value, and the default 0 writes
    // 1.
    float _trackingLimit = 0.0f;
    float _lifeTimeLimit = 10.0f;
    // Adds its keys to the map the caller has open; it is not virtual and is reached through the
    // WriteCustomJSON() of the homing classes.
    void Write(Nimbra::DataProcess::JSON_Writer& writer) const;
};

class LinearBulletControllerData : public BulletControllerData {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Linear; }
};

class LinearBulletControllerDefinition : public BulletControllerDefinition {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Linear; }
};

// Takes the map frame from one base and the fields from the other; the override below joins them,
// since HomingSettings does not take part in the virtual call.
class HomingShotControllerData : public BulletControllerData, public HomingSettings {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Homing; }

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override {
        HomingSettings::Write(writer);
    }
};

// Writes the same homing keys as HomingShotControllerData, but its map has no "cldr" or
// "colScale".
class HomingShotControllerDefinition : public BulletControllerDefinition, public HomingSettings {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Homing; }

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override {
        HomingSettings::Write(writer);
    }
};

class WobblingBulletControllerData : public BulletControllerData {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Wobbling; }
    float _amount = 0.0f;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
};

class AttractedShotControllerData : public BulletControllerData {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Attracted; }
    float _attractionZoneRadius = 50.0f;
    float _attractionForce = 90.0f;
    float _sideDragFactor = 0.99f;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
};

// Has no settings of its own; with equal shared values, only "type" sets its map apart from a
// linear shot's.
class LinkedShotControllerData : public BulletControllerData {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Linked; }
};

class LaserShotControllerData : public BulletControllerData {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Laser; }
    float _widthScale = 0.0f;
    float _lifeTimeLimit = 1.0f;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
};

// All four settings are written as authored, with no conversion.
class DronBulletShotControllerData : public BulletControllerData {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Dron; }
    float _initTime = 0.5f;
    float _trackingTime = 0.7f;
    float _directSpeed = 10.0f;
    float _lifeTimeLimit = 10.0f;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
};

class Curve1DControllerData : public BulletControllerData {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Curve1d; }
    core::AnimationCurve _directionPath;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
};

// `_lifeTimeLimit` is this class's own field, with a default of 3 where the homing settings have
// 10.
class FlameBulletControllerData : public BulletControllerData {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Flame; }
    float _lifeTimeLimit = 3.0f;
    float _dampen = 10.0f;
    core::AnimationCurve _scaleAtLifeTime;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
};

// Inherits the homing fields and must override ControllerType() as well, or it would be written
// with the homing type.
class MIRVsHeadsShotControllerData : public HomingShotControllerData {
public:
    BulletControllerType ControllerType() const override { return BulletControllerType::Mirv; }
    // Written unconverted, unlike the inherited `_trackingLimit`, which becomes a cosine.
    float _trackingRange = 10.0f;

protected:
    void WriteCustomJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
};

} // namespace Tarvok::Battle::Authoring
