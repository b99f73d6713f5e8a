/*
 * Writes one chapter as a JSON map: its id, then an array with one map for each level that still
 * exists, in list order.
 */
#include "domain/authoring/level/JourneyDefinition.h"

#include "framework/json/JSON_Writer.h"

namespace Tarvok::Battle::Authoring {

void CapterDefinitioin::GetJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.BeginMap();
    writer.WriteString("id", _chatperID);
    writer.BeginArray("levels");
    for (const core::Weak<LevelDefinition>& weak : _levels) {
        const LevelDefinition* level = weak.Get();
        // A weak reference whose level is gone gives null; its entry is left out, so the array can
        // be shorter than `_levels`.
        if (!level) continue;
        writer.BeginMap();
        writer.WriteString("id", level->LevelID());
        writer.WriteInt("medals", level->MedalsRequired());
        writer.WriteString("music", level->Music() ? level->Music()->Name() : std::string_view());
        writer.EndMap();
    }
    writer.EndArray();
    writer.EndMap();
}

} // namespace Tarvok::Battle::Authoring
