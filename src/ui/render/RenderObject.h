#pragma once
// What a drawing element stands on: its mesh, whether it is shown (the clip and
// visibility switch it), and its placement. Pooled; an element holds one from its
// construction to its removal. A shared mesh shown for a while sets the own one aside.
#include "core/Math.h"
#include "core/Ref.h"

namespace engine {
class Mesh;
}

namespace Nimbra::UI {

enum class RenderKind;

class RenderObject : public core::Object {
public:
    explicit RenderObject(RenderKind kind);
    ~RenderObject() override;

    RenderKind kind() const { return kind_; }
    bool HasMesh() const;
    // The mesh shown; throws for an object without one.
    engine::Mesh& mesh() const;
    void ChangeMesh(core::Ref<engine::Mesh> mesh, bool shared);
    bool meshShared() const { return meshShared_; }

    // Leaving and entering the pool.
    void Restore() { active = true; }
    void Release();

    bool active = true;
    core::Vec3 localPosition{0.0f};
    float localRotationDegrees = 0.0f;
    core::Vec2 localScale{1.0f};

private:
    RenderKind kind_;
    core::Ref<engine::Mesh> mesh_;
    core::Ref<engine::Mesh> ownMesh_;
    bool meshShared_ = false;
};

} // namespace Nimbra::UI
