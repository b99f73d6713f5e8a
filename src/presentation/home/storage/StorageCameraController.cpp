#include "presentation/home/storage/StorageCameraController.h"

#include "core/math/Hermite.h"
#include "core/math/Rotation.h"

namespace Tarvok::Emvironments::Base {

void StorageCameraController::Start() {
    targets_.clear();
    for (const core::Vec3& euler : _rotations)
        targets_.push_back(core::Euler(euler));
    if (!targets_.empty()) Owner().SetLocalRotation(targets_.front());
    // The crates view keeps its object as the scene has it.
    for (int i = 1; i < static_cast<int>(_objects.size()); ++i)
        SetObjectActive(i, false);
    started_ = true;
}

void StorageCameraController::SetObjectActive(int index, bool active) {
    if (index < 0 || index >= static_cast<int>(_objects.size())) return;
    if (engine::SceneObject* object = _objects[static_cast<size_t>(index)].Get()) object->SetActive(active);
}

void StorageCameraController::TransitTo(int index) {
    // A turn asked for before the first frame still finds its targets.
    if (!started_) Start();
    if (index < 0 || index >= static_cast<int>(targets_.size())) return;
    // A turn cut short leaves no object of the view it was heading for.
    if (isTransition_ && currentIndex_ != index && currentIndex_ != oldIndex_)
        SetObjectActive(currentIndex_, false);
    from_ = Owner().LocalRotation();
    to_ = targets_[static_cast<size_t>(index)];
    progress_ = 0.0f;
    isTransition_ = true;
    SetObjectActive(index, true);
    currentIndex_ = index;
}

void StorageCameraController::Update() {
    if (!isTransition_) return;
    progress_ += kTurnRate * Time().deltaSeconds;
    if (progress_ < 1.0f) {
        Owner().SetLocalRotation(core::Slerp(from_, to_, core::HermiteStep(0.0f, 0.0f, progress_)));
        return;
    }
    Owner().SetLocalRotation(to_);
    isTransition_ = false;
    // A turn that came back to where the last one left keeps its object.
    if (oldIndex_ != currentIndex_) SetObjectActive(oldIndex_, false);
    oldIndex_ = currentIndex_;
}

} // namespace Tarvok::Emvironments::Base
