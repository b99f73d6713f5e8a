/*
 * Keeps a stage's progress and state in step. Sources feed SetProgress, which completes the stage
 * at its maximum; Take then moves it to taken, and both mark the owner dirty when something
 * changed. Serialize and Parse carry the two values through a save.
 */
#include "domain/progress/career/AchivementStage.h"

#include "domain/progress/career/AchivementData.h"

#include <algorithm>

namespace Tarvok::Progress {

AchivementStage::AchivementStage(const AchievementStageConfig& config)
    : config_(config)
    , description_(config.LocalDescriptionStringID())
    , params_{std::to_string(config.Max())}
    , progress_("achivementStageCurrent", config.Min()) {}

void AchivementStage::SetProgress(int progress) {
    const int clamped = std::min(progress, MaxValue());
    const bool changed = clamped != progress_.Value();
    progress_.Set(clamped);
    // CheckComplete comes first so that the short circuit cannot skip it. At 9 of 10 an increment
    // completes the stage; a further one stays clamped at 10 and marks nothing.
    if (CheckComplete() || changed) Changed();
}

bool AchivementStage::CheckComplete() {
    if (state_.Value() != StageState::NotComplited || progress_.Value() < MaxValue()) return false;
    state_.Set(StageState::Complited);
    return true;
}

void AchivementStage::Changed() {
    if (owner_) owner_->MarkAsDirty();
}

void AchivementStage::SetDescriptionLocalString(std::string id, std::vector<std::string> params) {
    description_ = std::move(id);
    params_ = std::move(params);
}

bool AchivementStage::Take() {
    if (state_.Value() != StageState::Complited || progress_.Value() < MaxValue()) return false;
    state_.Set(StageState::Taked);
    Changed();
    return true;
}

void AchivementStage::Serialize(Nimbra::DataProcess::JSON_Writer& writer, const char* name) const {
    writer.BeginMap(name);
    writer.WriteInt("idx", index_);
    writer.WriteInt("prg", progress_.Value());
    writer.WriteInt("st", static_cast<int32_t>(state_.Value()));
    writer.EndMap();
}

void AchivementStage::Parse(const core::Json& root) {
    const int state = std::clamp(root.Get("st").AsInt(0), 0, 2);
    state_.Set(static_cast<StageState>(state));
    progress_.Set(std::min(root.Get("prg").AsInt(0), MaxValue()));
    // A stage saved as not complete is completed here if its progress meets the present maximum: a
    // saved 12 against 10 becomes 10 and complete.
    CheckComplete();
}

} // namespace Tarvok::Progress
