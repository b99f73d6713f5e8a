#pragma once
// The device's rotation sensor for the tilt-following cameras, set at start-up;
// without one the cameras keep still.
namespace engine {
class Gyroscope;
} // namespace engine

namespace Tarvok::Battle::FrontEnd::TiltSource {

void SetGyroscope(engine::Gyroscope* gyroscope);
engine::Gyroscope* Gyroscope();

} // namespace Tarvok::Battle::FrontEnd::TiltSource
