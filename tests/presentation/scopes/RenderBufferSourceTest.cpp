// Render buffer sources hand their camera a texture while enabled and publish it;
// the scope tool moves a tree to one layer.
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "engine/scene/rendering/SceneRenderer.h"
#include "presentation/scopes/CustomSizeRenderBufferSource.h"
#include "presentation/scopes/RenderScopeTools.h"
#include "presentation/scopes/ScreenRelativeRenderBufferSource.h"

#include <gtest/gtest.h>

namespace view_test {
namespace {

using namespace Tarvok::Battle::FrontEnd;
using Texture = RenderBufferSource::Texture;

// Keeps each published texture in order, so a test can check both how often and what was
// published. The handler holds this object's address, so the recorder must stay in place while it
// is bound.
struct Published {
    std::vector<Texture> seen;
    void On(Nimbra::Common::ObservableValueChanged<Texture>& e) { seen.push_back(e.Value()); }
    Nimbra::Common::IObservableValueProvider<Texture>::Observer Handler() { return {this, &Published::On}; }
};

// The caller's holder owns the scene object, and the returned reference is good only as long as
// that lives. The camera is added before the source, so it is already there when the source
// starts.
template <class Source>
Source& ScopeCamera(core::Ref<engine::SceneObject>& holder) {
    holder = engine::SceneObject::Create("Scope camera");
    holder->AddComponent<engine::Camera>();
    return holder->AddComponent<Source>();
}

TEST(RenderBufferSource, ResizingReplacesThePublishedTarget) {
    core::Ref<engine::SceneObject> holder;
    auto& source = ScopeCamera<CustomSizeRenderBufferSource>(holder);
    engine::Camera& camera = *holder->GetComponent<engine::Camera>();
    ASSERT_NE(source.RenderBuffer(), nullptr);
    Published published;
    source.RenderBuffer()->BindObserver(published.Handler());
    Texture first = source.Target();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 10);
    EXPECT_EQ(first->Height(), 10);
    EXPECT_TRUE(first->HasDepth());

    // Resizing builds a new texture and removes the old one at once, so anyone still holding the
    // first has a dead target and must follow the published value.
    source.SetTextureSize(1024, 1024);
    Texture second = source.Target();
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->IsRemoved());
    EXPECT_EQ(second->Width(), 1024);
    EXPECT_EQ(camera.target, second);
    ASSERT_EQ(published.seen.size(), 2u); // once on binding, once for the new texture
    EXPECT_EQ(published.seen[1], second);

    // Disabling takes the target from the camera but publishes nothing. Enabling again makes a
    // fresh texture instead of reusing the last, which is the third value observers see.
    holder->SetActive(false);
    EXPECT_FALSE(camera.target);
    EXPECT_EQ(source.RenderBuffer()->Value(), second); // the last one stays published
    holder->SetActive(true);
    EXPECT_NE(source.Target(), second);
    EXPECT_EQ(camera.target.Get(), source.Target());
    ASSERT_EQ(published.seen.size(), 3u);
    EXPECT_EQ(published.seen[2].Get(), source.Target());
}

TEST(RenderBufferSource, ScreenRelativeSizeShiftsTheScreen) {
    engine::SceneRenderer::Get().SetScreenPixels({1080, 2340});
    auto holder = engine::SceneObject::Create("Scope camera");
    // The object is inactive while its components are added, so _sizeReduce is set before the
    // source is first enabled and makes its texture.
    holder->SetActive(false);
    holder->AddComponent<engine::Camera>();
    holder->AddComponent<ScreenRelativeRenderBufferSource>()._sizeReduce = 1;
    holder->SetActive(true);
    auto& source = *holder->GetComponent<ScreenRelativeRenderBufferSource>();
    ASSERT_TRUE(source.Target());
    // The reduction is a shift of each side: 1080 >> 1 is 540 and 2340 >> 1 is 1170.
    EXPECT_EQ(source.Target()->Width(), 540);
    EXPECT_EQ(source.Target()->Height(), 1170);
}

TEST(RenderScopeTools, SetsTheLayerOfTheWholeTree) {
    auto root = engine::SceneObject::Create("Scope");
    auto child = engine::SceneObject::Create("Model", root.Get());
    auto grandChild = engine::SceneObject::Create("Part", child.Get());
    auto sibling = engine::SceneObject::Create("Light", root.Get());
    // The grandchild shows that the call goes deeper than direct children, the second child that
    // it covers siblings; the root itself changes too.
    RenderScopeTools::SetLayerRecursively(*root, 12);
    for (auto* o : {root.Get(), child.Get(), grandChild.Get(), sibling.Get()})
        EXPECT_EQ(o->Layer(), 12) << o->Name();
}

} // namespace
} // namespace view_test
