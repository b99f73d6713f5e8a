#pragma once
// The clock the framework reads: real time for timers and the UTC wall clock. The
// application root points it at the engine's clock; tests point it at a manual one.
namespace engine {
class Clock;
}

namespace Nimbra::Common {

class Clocks {
public:
    static engine::Clock& Get();
    // Null goes back to the system clock. The clock must outlive its use.
    static void Use(engine::Clock* clock);
    // Seconds of real time since the clock started.
    static double RealTime();
    static int64_t UtcMilliseconds();
};

} // namespace Nimbra::Common
