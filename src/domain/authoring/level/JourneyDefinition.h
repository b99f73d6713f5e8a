#pragma once
// The authored journey: chapters of levels, written as the journey resource's
// "chapters" list, which the profile reads for each level's id, music and medals.
#include "domain/authoring/level/LevelDefinition.h"

#include <string>
#include <vector>

namespace Nimbra::DataProcess {
class JSON_Writer;
}

namespace Tarvok::Battle::Authoring {

class CapterDefinitioin {
public:
    // {"id": chapter, "levels": [{"id", "medals", "music"}, ...]}: one anonymous map;
    // a level without music writes "".
    void GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const;

    std::string _chatperID;
    std::vector<core::Weak<LevelDefinition>> _levels;
};

class JourneyDefinition {
public:
    std::vector<CapterDefinitioin> _chapters;
};

} // namespace Tarvok::Battle::Authoring
