// The interface a scope template carries: which objects become elements and in what
// order, the context that reaches only active processors, the picture modificator's
// corner order and its two error lines, and a failing node that keeps what came before.
#include "presentation/windows/support/WindowsFixture.h"

#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/store/StoreState.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "presentation/windows/scopes/gui/GuiConstructors.h"
#include "support/LogGuard.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <stdexcept>

namespace windows_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Scopes;
using namespace Tarvok::Progress;
using engine::SceneObject;

// Builds a small tree of scene objects with constructor nodes on them, lets the descripter turn it
// into interface elements inside a container, and compares the result with the tree. Tests hang
// their objects under the nodes root, which the descripter reads, and call BuildGUI only after the
// tree is ready. Elements get the names of their objects through a post-process hook, so the
// checks can find them by name or path. The two log checks go round BuildGUI: one only attaches a
// component, the other calls PostProcess directly.
class ScopeGui : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        root = SceneObject::Create("Scope");
        nodes = SceneObject::Create("Gui", root.Get());
        descripter = &root->AddComponent<OfferScopeDescripter>();
        descripter->_guiConstructorsRoot = nodes.Get();
        container = UI::New<UI::Rect>();
    }
    // Undoes SetUp in reverse: the container and the scene root are let go before the base fixture
    // takes down what it set up.
    void TearDown() override {
        container = nullptr;
        root->Remove();
        root = nullptr;
        WindowsFixture::TearDown();
    }
    // Returns the object itself and not the slot in the vector, so the reference stays good when
    // later calls make the vector grow.
    SceneObject& Object(const char* name, SceneObject& parent) {
        objects.push_back(SceneObject::Create(name, &parent));
        return *objects.back();
    }
    template <class Node>
    Node& NodeOn(const char* name, SceneObject& parent, const char* style = "") {
        Node& node = Object(name, parent).AddComponent<Node>();
        node._style = style;
        // Names the built element after its object; BuiltNames and the GetChild paths depend on
        // this. The hook runs later, during the build, so it captures its own copy of the name.
        node.ElementPostProcess.Connect([n = std::string(name)](UI::Element& e) { e.SetName(n); });
        return node;
    }
    // The final true makes the walk go into nested elements, so b1 is listed straight after its
    // parent b. The container itself is not listed.
    std::vector<std::string> BuiltNames() const {
        std::vector<std::string> names;
        container->EachChildren([&](UI::Element& e) { names.push_back(e.name()); }, true);
        return names;
    }

    core::Ref<SceneObject> root, nodes;
    std::vector<core::Ref<SceneObject>> objects;
    OfferScopeDescripter* descripter = nullptr;
    core::Ref<UI::Rect> container;
};

TEST_F(ScopeGui, TheElementTreeMirrorsTheObjectsThatCarryANode) {
    descripter->BuildGUI(BuildContext(), *container);
    EXPECT_EQ(container->childCount(), 0) << "no children, nothing built";

    nodes->AddComponent<RectConstructor>(); // the root is never built
    NodeOn<RectConstructor>("a", *nodes, "");
    // This object carries no node, so the build stops at it and never reaches the picture node
    // below, although that one is complete.
    SceneObject& plain = Object("no node", *nodes);
    NodeOn<PictureConstructor>("hidden", plain, "");
    auto& b = NodeOn<RectConstructor>("b", *nodes, "");
    NodeOn<PictureConstructor>("b1", b.Owner(), "");
    auto& off = NodeOn<RectConstructor>("off", *nodes, "");
    // An inactive object still gets its element, as the expected list shows. Being active matters
    // for the context processors, not for building.
    off.Owner().SetActive(false);
    // These two nodes differ in their style: with an empty one the node's alpha of 0 stays, while
    // opacity:0.5 replaces the same 0 with 0.5.
    auto& faint = NodeOn<RectConstructor>("faint", *nodes, "");
    faint._color = {1.0f, 0.5f, 0.5f, 0.0f};
    auto& styled = NodeOn<RectConstructor>("styled", *nodes, "opacity:0.5;");
    styled._color = {1.0f, 1.0f, 1.0f, 0.0f};

    descripter->BuildGUI(BuildContext(), *container);
    EXPECT_EQ(BuiltNames(), (std::vector<std::string>{"a", "b", "b1", "off", "faint", "styled"}))
        << "sibling order, depth first; a child without a node hides its subtree";
    UI::Element* b1 = container->GetChild("b/b1");
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->parentNode(), container->GetChild("b")) << "nested as the objects are";
    EXPECT_EQ(container->GetChild("faint")->color().w, 0.0f) << "the authored alpha stays";
    EXPECT_EQ(container->GetChild("styled")->color().w, 0.5f) << "the style wins over the node";
}

TEST_F(ScopeGui, OnlyActiveProcessorsTakeTheContext) {
    OffersSection& offers = Profile().Store().OffersSection();
    // An offer already present in the profile is used as it is, and fired from its prefab only
    // when there is none, so the test does not depend on the starting state.
    Offer* offer = offers.GetByName("comeback");
    if (!offer) offer = offers.Fire(*offers.GetPrefabByName("comeback"));
    ASSERT_NE(offer, nullptr);
    auto& shown = Object("shown", *nodes).AddComponent<ContextOfferProvider>();
    SceneObject& asleep = Object("asleep", *nodes);
    auto& skipped = asleep.AddComponent<ContextOfferProvider>();
    asleep.SetActive(false);
    BuildContext context;
    context.AddDependency(core::Ref<core::Object>(offer));
    descripter->BuildGUI(context, *container);
    EXPECT_EQ(&shown.GetOffer(), offer);
    EXPECT_THROW(skipped.GetOffer(), std::out_of_range) << "an inactive object's processor has no list";
}

TEST_F(ScopeGui, APictureModificatorPaintsClockwiseAndReportsWhatItCannotReach) {
    auto& picture = NodeOn<PictureConstructor>("picture", *nodes, "width:10;height:10;");
    auto& paint = picture.Owner().AddComponent<SetVertextColor>();
    // Four different colours make the corner order visible. The fields list bottom left before
    // bottom right, but the mesh wants them the other way round: yellow at index 2, blue at index
    // 3. Copying in field order would swap them.
    paint._topLeft = {1, 0, 0, 1};
    paint._topRight = {0, 1, 0, 1};
    paint._bottomLeft = {0, 0, 1, 1};
    paint._bottomRight = {1, 1, 0, 1};
    descripter->BuildGUI(BuildContext(), *container);
    auto* quad = dynamic_cast<UI::TexturedRect*>(container->GetChild("picture"));
    ASSERT_NE(quad, nullptr);
    const auto& colors = quad->mesh().Data().colors;
    ASSERT_EQ(colors.size(), 4u);
    // Vertex order: upper left, upper right, lower right, lower left.
    EXPECT_EQ(colors[2], engine::Color(1, 1, 0, 1)) << "the bottom right goes third";
    EXPECT_EQ(colors[3], engine::Color(0, 0, 1, 1));

    {
        // The block contains just the AddComponent call, so the error is expected on attaching to
        // an object without a node, before any build. Closing the block ends this expectation
        // before the next one starts.
        testing_support::ExpectLog missing{core::LogLevel::Error,
                                           "modification target 'PictureConstructor' not found"};
        Object("lonely", *nodes).AddComponent<SetVertextColor>();
    }
    testing_support::ExpectLog wrong{core::LogLevel::Error,
                                     "invalid modification target expexted 'TexturedRect' real"};
    // A plain Rect is not a TexturedRect, so handing it straight to PostProcess reaches the
    // wrong-type report without building a tree for it.
    auto rect = UI::New<UI::Rect>();
    paint.PostProcess(*rect);
}

// The node that throws stands between two good ones. The list then shows both halves of the rule:
// the element built earlier is not rolled back, and the build does not go on to the later sibling.
TEST_F(ScopeGui, AFailingNodeKeepsWhatWasBuiltBeforeIt) {
    NodeOn<RectConstructor>("first", *nodes, "");
    NodeOn<LabelConstructor>("no text", *nodes);
    NodeOn<RectConstructor>("later", *nodes, "");
    try {
        descripter->BuildGUI(BuildContext(), *container);
        ADD_FAILURE() << "a label node without a text provider throws";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "StringProvider is null");
    }
    EXPECT_EQ(BuiltNames(), std::vector<std::string>{"first"});
}

} // namespace
} // namespace windows_test
