#pragma once
// Where things of the battle land on the screen, for tests that check what covers what.
#include <limits>

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

namespace screens_test {

// A rectangle in GUI pixels, y running down from the top.
struct ScreenBox {
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();

    bool Empty() const { return left > right; }
    float Width() const { return Empty() ? 0.0f : right - left; }
    float Height() const { return Empty() ? 0.0f : bottom - top; }
    bool Overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// The box of the meshes at and under an object, as the camera draws them; the meshes
// at and under `skip` left out.
ScreenBox MeshesOnScreen(const engine::SceneObject& root, const engine::Camera& camera,
                         const engine::SceneObject* skip = nullptr);

} // namespace screens_test
