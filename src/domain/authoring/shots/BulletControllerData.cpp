/*
 * Writes each shot controller as one JSON map. The two WriteToJSON methods give the fixed frame:
 * they open the map, write the keys of their family, call the virtual WriteCustomJSON for the
 * kind's own keys and close the map. The overrides therefore write bare key and value pairs into a
 * map that is already open, and must not open or close it themselves.
 */
#include "domain/authoring/shots/BulletControllerData.h"

#include "core/math/CurveText.h"
#include "framework/json/JSON_Writer.h"

#include <cmath>

namespace Tarvok::Battle::Authoring {

using Nimbra::DataProcess::JSON_Writer;

namespace {
void Open(JSON_Writer& writer, const std::string* name) { name ? writer.BeginMap(*name) : writer.BeginMap(); }
} // namespace

void BulletControllerData::WriteToJSON(JSON_Writer& writer, const std::string* name) const {
    Open(writer, name);
    writer.WriteInt("type", static_cast<int32_t>(ControllerType()));
    writer.WriteInt("cldr", static_cast<int32_t>(_colliderType));
    writer.WriteFloat("colScale", _colliderScale);
    writer.WriteFloat("spd", _speed);
    WriteCustomJSON(writer);
    writer.EndMap();
}

void BulletControllerDefinition::WriteToJSON(JSON_Writer& writer, const std::string* name) const {
    Open(writer, name);
    writer.WriteInt("type", static_cast<int32_t>(ControllerType()));
    writer.WriteFloat("spd", _speed);
    WriteCustomJSON(writer);
    writer.EndMap();
}

void HomingSettings::Write(JSON_Writer& writer) const {
    writer.WriteFloat("_angleSpeed", _angleSpeed);
    // 0.0175 approximates pi/180, turning degrees into radians: 60 gives 1.05 and a written value
    // near 0.498, while 0 gives 1. A wider angle, up to 180, means a smaller number.
    writer.WriteFloat("_trackingLimit", std::cos(_trackingLimit * 0.0175f));
    writer.WriteFloat("_lifeTimeLimit", _lifeTimeLimit);
}

void WobblingBulletControllerData::WriteCustomJSON(JSON_Writer& writer) const {
    writer.WriteFloat("amount", _amount);
}

void AttractedShotControllerData::WriteCustomJSON(JSON_Writer& writer) const {
    // The keys "_zoneRadius" and "_sideDrag" differ from the member names, so renaming a member
    // does not change the written form.
    writer.WriteFloat("_zoneRadius", _attractionZoneRadius);
    writer.WriteFloat("_attractionForce", _attractionForce);
    writer.WriteFloat("_sideDrag", _sideDragFactor);
}

void LaserShotControllerData::WriteCustomJSON(JSON_Writer& writer) const {
    writer.WriteFloat("_widthScale", _widthScale);
    writer.WriteFloat("_lifeTimeLimit", _lifeTimeLimit);
}

void DronBulletShotControllerData::WriteCustomJSON(JSON_Writer& writer) const {
    writer.WriteFloat("_initTime", _initTime);
    writer.WriteFloat("_trackingTime", _trackingTime);
    writer.WriteFloat("_directSpeed", _directSpeed);
    writer.WriteFloat("_lifeTimeLimit", _lifeTimeLimit);
}

void Curve1DControllerData::WriteCustomJSON(JSON_Writer& writer) const {
    // The whole curve goes out as a single string value, not as a nested array or map.
    writer.WriteString("dirPath", core::CurveText(_directionPath));
}

void FlameBulletControllerData::WriteCustomJSON(JSON_Writer& writer) const {
    writer.WriteFloat("_dampen", _dampen);
    writer.WriteFloat("_lifeTimeLimit", _lifeTimeLimit);
    writer.WriteString("_scaleAtLifeTime", core::CurveText(_scaleAtLifeTime));
}

void MIRVsHeadsShotControllerData::WriteCustomJSON(JSON_Writer& writer) const {
    // The base call writes the three homing keys; without it this override would replace them and
    // leave just "_trackingRange".
    HomingShotControllerData::WriteCustomJSON(writer);
    writer.WriteFloat("_trackingRange", _trackingRange);
}

} // namespace Tarvok::Battle::Authoring
