#pragma once
// Base of the level scene's own components that react to the battle: the battle
// environment tells each of them once the front end is built and started.
#include "core/Ref.h"
#include "engine/scene/Component.h"

namespace Tarvok::Battle::FrontEnd {

class LevelFrontEnd;

class LevelmapObject : public engine::Component {
public:
    virtual void LevelStarted(LevelFrontEnd& levelFront);
    LevelFrontEnd* Level() const;

    // Tells every map object of the loaded scenes (active ones only).
    static void AnnounceLevel(LevelFrontEnd& levelFront);

protected:
    LevelmapObject() = default;
    LevelmapObject(const LevelmapObject& other)
        : engine::Component(other) {}

    virtual void StartAction() {}
    virtual void UpdateAction() {}

    void Start() override { StartAction(); }
    void Update() override { UpdateAction(); }

private:
    core::Weak<LevelFrontEnd> _level;
};

} // namespace Tarvok::Battle::FrontEnd
