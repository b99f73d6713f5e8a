/*
 * Turns an animated sea's settings into shader properties and moves its time forward. ApplayConfig
 * writes the light, the surface look and the packed waves to each material; Simulate afterwards
 * writes only the time. A setting changed later therefore stays invisible until ApplayConfig runs
 * again.
 */
#include "presentation/battleview/effects/SeaWavesEffect.h"

#include "core/fields/FieldOps.h"
#include "core/math/Rotation.h"

namespace Tarvok::Battle::FrontEnd {
namespace {

struct Ids {
    int lightDirection = engine::PropertyId("_LightDirection");
    int specularColor = engine::PropertyId("_SpecularColor");
    int specularData = engine::PropertyId("_SpecularData");
    int surfaceParam = engine::PropertyId("_SurfaceParam");
    int heightMapParam = engine::PropertyId("_HeightMapParam");
    std::array<int, 5> modaData = {engine::PropertyId("_ModaData1"), engine::PropertyId("_ModaData2"),
                                   engine::PropertyId("_ModaData3"), engine::PropertyId("_ModaData4"),
                                   engine::PropertyId("_ModaData5")};
    int effectTime = engine::PropertyId("_EffectTime");
};

// Looked up once for the run; ids never change within a process.
const Ids& PropertyIds() {
    static const Ids ids;
    return ids;
}

} // namespace

// The copy takes over the listed fields, but the elapsed effect time is not among them, so a
// copied sea starts from zero.
SeaWavesEffect::SeaWavesEffect(const SeaWavesEffect& other)
    : ComponentOf(other) {
    core::CopyFields(*this, other);
}

// Turns the forward axis by elevation and azimuth. With both at zero the result is (0, 0, 1, 0); w
// stays 0 because this is a direction, not a point.
core::Vec4 SeaWavesEffect::LightDirection() const {
    const core::Vec3 d = core::Euler(-_lightElevation, _lightAzimooth, 0.0f) * core::Vec3(0.0f, 0.0f, 1.0f);
    return {d, 0.0f};
}

void SeaWavesEffect::ApplayConfig() {
    const Ids& ids = PropertyIds();
    const core::Vec4 light = LightDirection();
    // The order must match modaData, since the loop below pairs wave and property by index.
    const std::array<const WaveModa*, 5> modes = {&_Moda_1, &_Moda_2, &_Moda_3, &_Moda_4, &_Moda_5};
    for (const core::Ref<engine::Material>& m : _materials) {
        if (!m) continue;
        m->SetVector(ids.lightDirection, light);
        m->SetColor(ids.specularColor, _specColor);
        m->SetVector(ids.specularData, {_specularPower, _specularPowerFoam, 0.0f, 0.0f});
        // The second value is the height of the range, not its top: the defaults -20 and 20 are
        // sent as -20 and 40.
        m->SetVector(ids.surfaceParam, {_projectBottom, _projectTop - _projectBottom, 0.0f, _foamFactor});
        m->SetVector(ids.heightMapParam, {_waveHeightmodifer, _normalsAmplify, 0.0f, 0.0f});
        for (size_t i = 0; i < modes.size(); ++i)
            m->SetVector(ids.modaData[i], modes[i]->PackedMainData());
    }
}

void SeaWavesEffect::Simulate(float dT) {
    // Speed is summed in step by step, so changing it mid-run alters the pace without making the
    // waves jump.
    _progress += _waweSpeed * dT;
    for (const core::Ref<engine::Material>& m : _materials)
        if (m) m->SetFloat(PropertyIds().effectTime, _progress);
}

} // namespace Tarvok::Battle::FrontEnd
