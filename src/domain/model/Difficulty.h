#pragma once
// The difficulty tier a battle is played at; progress keeps wins per tier. Its names
// form string keys and sprite names.
#include "core/fields/EnumTable.h"

#include <cstdint>

namespace Tarvok::Model {

enum class Difficulty : int32_t { Normal = 1, Medium = 2, Hard = 3, Nightmare = 4 };

inline const core::EnumTable<Difficulty>& EnumNames(Difficulty) {
    static const core::EnumTable<Difficulty> table{"difficulty",
                                                   {{Difficulty::Normal, "Normal"},
                                                    {Difficulty::Medium, "Medium"},
                                                    {Difficulty::Hard, "Hard"},
                                                    {Difficulty::Nightmare, "Nightmare"}}};
    return table;
}

} // namespace Tarvok::Model
