#pragma once
// The battle's level files and entity templates read from the packaged resources, the
// way the rest of the game reads its data.
#include "domain/simulation/core/TextResources.h"

namespace Tarvok::Emvironments {

class PackagedTexts final : public Tarvok::Battle::Core::TextResources {
public:
    std::optional<std::string> Load(std::string_view path) const override;
};

} // namespace Tarvok::Emvironments
