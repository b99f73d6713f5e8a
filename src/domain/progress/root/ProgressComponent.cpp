/*
 * Ties a section to its profile: dirty marks and read problems go straight to the one GameProgress
 * held by reference, which therefore has to outlive the section.
 */
#include "domain/progress/root/ProgressComponent.h"

#include "domain/progress/root/GameProgress.h"

namespace Tarvok::Progress {

ProgressComponent::ProgressComponent(GameProgress& progress, std::string name)
    : progress_(progress)
    , name_(std::move(name)) {}

void ProgressComponent::MarkAsDirty() { progress_.MarkAsDirty(); }

void ProgressComponent::ReadDamaged(const std::string& problem) {
    // A section named "pilot" reporting "bad level" is noted as "section 'pilot': bad level".
    progress_.ReadDamaged("section '" + name_ + "': " + problem);
}

void ProgressComponent::Save(Nimbra::DataProcess::JSON_Writer& writer) {
    writer.BeginMap(name_);
    SaveCustomData(writer);
    writer.EndMap();
}

} // namespace Tarvok::Progress
