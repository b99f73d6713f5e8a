/*
 * Saves and restores the state of the shared random source, and turns text into vectors and curves
 * and curves into text. Each PushRandomState needs a matching PopRandomSeed; pairs can nest, since
 * the states form one stack shared by the whole program.
 */
#include "framework/common/Common.h"

#include "core/Statics.h"
#include "core/math/CurveText.h"
#include "core/math/Random.h"
#include "core/text/Ascii.h"
#include "core/text/NumberParse.h"

#include <limits>
#include <stdexcept>
#include <vector>

namespace Nimbra::Common {
namespace {

std::vector<core::RandomState>& States() {
    static std::vector<core::RandomState> states;
    return states;
}
const core::ResetHook kReset([] { States().clear(); });

template <int N>
glm::vec<N, float> VectorFrom(const std::optional<std::string_view>& src) {
    glm::vec<N, float> v(0.0f);
    if (!src) return v;
    std::string_view text = *src;
    const size_t open = text.find('(');
    const size_t start = open == std::string_view::npos ? 0 : open + 1;
    const size_t close = text.find(')');
    // With "(" at index 0, close - 1 is the count of characters between the brackets: "(1, 2)" has
    // start 1 and close 5, so 4 characters, "1, 2". Without ")" the rest of the text is taken.
    const size_t length = close == std::string_view::npos ? std::string_view::npos : close - 1;
    if (length != std::string_view::npos && start + length > text.size()) {
        throw std::out_of_range("vector text reaches past its end: " + std::string(text));
    }
    auto pieces = core::Split(text.substr(start, length), ',');
    if (pieces.size() > static_cast<size_t>(N))
        throw std::invalid_argument("too many components: " + std::string(text));
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Trimming lets the space after a comma through: " 2" reads as 2.
        auto value = core::ParseFloat(core::TrimAscii(pieces[i]));
        if (!value) throw std::invalid_argument("not a number: '" + std::string(pieces[i]) + "'");
        v[static_cast<int>(i)] = *value;
    }
    return v;
}

} // namespace

void Common::PushRandomState(uint32_t seed) {
    // Saved before seeding, so the pop resumes the earlier sequence as if the seeded draws had not
    // happened.
    States().push_back(core::SharedRandom().State());
    core::SharedRandom().Seed(seed);
}

void Common::PopRandomSeed() {
    if (States().empty()) throw std::logic_error("no random state to restore");
    core::SharedRandom().SetState(States().back());
    States().pop_back();
}

int32_t Common::GenerateRandomSeed() {
    // Draws from the shared source, so after PushRandomState with a given seed the result repeats.
    return core::SharedRandom().Range(std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max());
}

core::Vec2 Common::Vector2Deserialize(const std::optional<std::string_view>& src) {
    return VectorFrom<2>(src);
}
core::Vec3 Common::Vector3Deserialize(const std::optional<std::string_view>& src) {
    return VectorFrom<3>(src);
}

core::AnimationCurve Common::CurveDeserealize(const std::optional<std::string_view>& src) {
    if (!src) return core::AnimationCurve::Linear(0, 0, 1, 0);
    return core::ParseCurveText(*src);
}

std::string Common::CurveSerilize(const core::AnimationCurve& curve) { return core::CurveText(curve); }

} // namespace Nimbra::Common
