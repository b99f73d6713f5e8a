#pragma once
// One wave of a sea surface: its heading, height and length, packed for the shader.
#include "core/Math.h"
#include "core/fields/Field.h"

#include <cmath>

namespace Tarvok::Battle::FrontEnd {

struct WaveModa {
    static constexpr float kRadiansPerDegree = 0.0174533f;

    float _azimuth = 0.0f;
    float _amplitude = 0.0f;
    float _length = 1.0f;

    static constexpr auto kFields = core::Fields(core::Field("_azimuth", &WaveModa::_azimuth),
                                                 core::Field("_amplitude", &WaveModa::_amplitude),
                                                 core::Field("_length", &WaveModa::_length));

    float Azimuth() const { return _azimuth; }
    float Amplitde() const { return _amplitude; }
    float Length() const { return _length; }
    // (cos heading, sin heading, amplitude, 1 / length); a zero length gives a flat wave.
    core::Vec4 PackedMainData() const {
        const float r = _azimuth * kRadiansPerDegree;
        return {std::cos(r), std::sin(r), _amplitude, _length != 0.0f ? 1.0f / _length : 0.0f};
    }
};

} // namespace Tarvok::Battle::FrontEnd
