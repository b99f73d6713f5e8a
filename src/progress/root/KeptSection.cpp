/*
 * Holds a section's JSON as a private clone between load and save, starts a new profile with an
 * empty object, and replays the members one by one on saving.
 */
#include "progress/root/KeptSection.h"

#include "core/json/JsonWriter.h"

namespace Tarvok::Progress {

KeptSection::KeptSection(GameProgress& progress, std::string name)
    : ProgressComponent(progress, std::move(name)) {}

void KeptSection::Parse(const core::Json& map) { data_ = map.Clone(); }

void KeptSection::InitNew() { data_ = core::Json::NewObject(); }

void KeptSection::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    for (const core::JsonMember& member : data_.Members())
        writer.WriteRaw(member.key, core::WriteJson(member.value));
}

} // namespace Tarvok::Progress
