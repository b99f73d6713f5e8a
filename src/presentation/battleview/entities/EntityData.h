#pragma once
// The id and classification of an entity, placed on its template's root. The
// achievements read the flags of destroyed entities.
#include "core/fields/Field.h"
#include "presentation/battleview/entities/FrontOnlyComponent.h"

#include <cstdint>
#include <string>

namespace Tarvok::Battle::FrontEnd {

enum class EntityFlags : uint32_t {
    None = 0,
    Land = 1,
    Air = 2,
    Cannon = 4,
    Vehicle = 8,
    Plane = 1024,
    Boss = 0x40000000u,
    IgnoreStatistic = 0x80000000u,
};

class EntityData : public engine::ComponentOf<EntityData, FrontOnlyComponent> {
public:
    const std::string& Id() const { return _id; }
    uint32_t Flags() const { return _flags; }
    bool CheckFlag(EntityFlags flag) const { return (static_cast<uint32_t>(flag) & _flags) != 0; }

    std::string _id;
    // The bits of EntityFlags; unsigned so that the top flag fits.
    uint32_t _flags = 0;

    static constexpr auto kFields =
        core::Fields(core::Field("_id", &EntityData::_id), core::Field("_flags", &EntityData::_flags));
};

} // namespace Tarvok::Battle::FrontEnd
