#pragma once
// When to ask the player to rate the game: once the second level of the journey has
// been won, and then again after each "later", waiting longer every time, until the
// player rates it.
#include <cstdint>

namespace Nimbra::DataProcess {
class JSON_Writer;
}
namespace core {
class Json;
}

namespace Tarvok::Progress {
class GameProgress;
}

namespace Tarvok::Game {

class Rate {
public:
    static constexpr int32_t BASIC_NEXT_DELAY = 86400;
    static constexpr int32_t MAX_NEXT_DELAY = 604800;
    static constexpr const char* JSON_NEXT_TIME = "nextRequest";
    static constexpr const char* JSON_SKIP_COUNT = "skipCount";

    explicit Rate(Progress::GameProgress& progress)
        : progress_(progress) {}

    bool NeedShowRequest() const;
    // The player closed the request without rating.
    void Later();
    void SetRated();
    // 1.5 to the power of the skips, in days, at most a week.
    static int32_t GetRequestDelay(int skipedCount);

    void Save(Nimbra::DataProcess::JSON_Writer& serializer, const char* name) const;
    void Load(const core::Json& data);

    bool Rated = false;
    int32_t NextRequestTime = 0;

private:
    Progress::GameProgress& progress_;
    int skipedCount_ = 0;
};

} // namespace Tarvok::Game
