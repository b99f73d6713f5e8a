#pragma once
// A level trigger that swaps the player's whole equipment the first time the plane
// flies into it; every entry after that only repeats the action event.
#include "domain/model/EquipmentConfig.h"
#include "domain/simulation/triggers/Trigger.h"

#include <vector>

namespace Tarvok::Battle::BackEnd {

class ChangeEquipmentTrigger : public Trigger {
public:
    TARVOK_COMPONENT_TYPE(Trigger_ChangePlayerEquipment)
    explicit ChangeEquipmentTrigger(const Json& root);
    const char* ClassName() const override { return "ChangeEquipmentTrigger"; }
    bool ApplyModiffication(const std::string& path, const std::string& value, Core::Link link) override;
    bool Triggered() const { return _triggered; }

protected:
    void OverAction(Destroyable& destroyable) override;

private:
    std::vector<Model::EquipmentConfig> _configs;
    bool _triggered = false;
};

// Makes a carriage object sway with layered waves, harder for a moment each time one
// of its child entities is destroyed.
class TrainVagon : public BackComponent {
public:
    TARVOK_COMPONENT_TYPE(Behaviour_TrainVagon)
    using BackComponent::BackComponent;
    const char* ClassName() const override { return "TrainVagon"; }
    void Update() override;

protected:
    void CustomStartAction() override;

private:
    float _progress = 0.0f;
    float _childKilledTime = 0.0f;
};

} // namespace Tarvok::Battle::BackEnd
