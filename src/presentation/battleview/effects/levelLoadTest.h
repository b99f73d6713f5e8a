#pragma once
// An old check that a level exported from the editor still loads. It can no
// longer yield a level: it fails at start either way, so scenes leave it out.
#include "core/Ref.h"
#include "engine/scene/Component.h"

namespace Tarvok::Battle::FrontEnd {

class levelLoadTest : public engine::ComponentOf<levelLoadTest> {
public:
    static constexpr const char* kExportPath = "Editor/Temp/lastExportedLevel.json";

    core::Weak<core::Object> _levelBack;
    core::Weak<core::Object> _levelFront;

protected:
    void Start() override;
};

} // namespace Tarvok::Battle::FrontEnd
