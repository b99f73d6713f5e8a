#pragma once
// The difficulty tier a battle is played at; progress keeps wins per tier.
#include <cstdint>

namespace Tarvok::Model {

enum class Difficulty : int32_t { Normal = 1, Medium = 2, Hard = 3, Nightmare = 4 };

} // namespace Tarvok::Model
