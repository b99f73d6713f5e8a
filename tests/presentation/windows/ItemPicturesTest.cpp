// Draws the selector and the item windows through GL ES in every language and
// leaves the pictures in the temporary folder to look at; checks that no text is
// missing. Skips where the machine has no GL ES or the content is not baked.
#include "engine/render/EglTestContext.h"
#include "presentation/windows/support/ItemsFixture.h"
#include "support/LogGuard.h"

#include "apart/kit/ResourceBlock_old.h"
#include "apart/windows/older/ItemWindow.h"
#include "domain/progress/fitting/Fitting.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/Storage.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"
#include "engine/render/PngAlpha.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/scene/Template.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/MeshRenderer.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/labels/TitleLine.h"
#include "presentation/kit/pictures/ThumbsRenderer.h"
#include "presentation/kit/resources/ExtendedResourceBlock.h"
#include "presentation/windows/items/BoosterItemWindow.h"
#include "presentation/windows/items/EquipmentItemWindow.h"
#include "presentation/windows/selector/ItemSelector.h"
#include "presentation/windows/selector/ItemSources.h"
#include "presentation/windows/slots/BoosterSlotUI.h"
#include "presentation/windows/slots/EquipmentSlotUI.h"
#include "presentation/windows/stats/ShipStatsBlock.h"
#include "ui/gui/CameraGUI.h"
#include "ui/text/label/Label.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace items_test {
namespace {

namespace UI = Nimbra::UI;
using namespace Tarvok::GUI::Components;
using namespace Tarvok::Progress;
using Nimbra::Common::Localization;

// Adds an off-screen target and a renderer to the items fixture. A test opens or places elements,
// calls Draw with a picture name, and Draw both saves the picture and checks the labels that are
// on screen at that moment.
class ItemPictures : public ItemsFixture {
protected:
    bool UseGles() const override { return true; }
    void SetUp() override {
        const auto& context = render_test::EglTestContext::Get();
        // Checked before the base set-up, so nothing is built on a machine that cannot draw.
        if (!context.Available()) GTEST_SKIP() << "no GL ES: " << context.Why();
        ItemsFixture::SetUp();
        // The base set-up can skip as well. GTEST_SKIP there returns only from the base function,
        // so this one has to look for itself before it goes on.
        if (IsSkipped()) return;
        Tarvok::GUI::Helpers::TitleLineStyle::Init();
        target = core::Make<engine::RenderTexture>(kWidth, kHeight, true, 1);
    }
    // GoogleTest calls this even when SetUp skipped, so target may still be empty here. The target
    // is dropped by hand because as a member it would otherwise outlive the base clean-up, and
    // English is restored because the tests end on French.
    void TearDown() override {
        target.Reset();
        Localization::ReloadLocalization("en", "local/en/strings/");
        ItemsFixture::TearDown();
    }
    // Lets the interface run for half a second, so that a window just opened has time to come in,
    // then gathers the GUI's draw items, renders them into target, reads the pixels back and
    // writes them as a PNG. The verdict comes from the labels at the end; the picture is there to
    // be looked at.
    void Draw(const std::string& name) {
        Run(0.5);
        std::vector<engine::DrawItem> items;
        Gui().CollectDrawItems(items);
        // A copy of the GUI camera's view, so the colour and target set below hold for this one
        // render.
        engine::CameraView view = UI::CameraGUI::View();
        view.clearColor = {0.0f, 0.106f, 0.161f, 1.0f};
        // All pictures of a test share one target, so it is cleared each time or the previous
        // window would show through.
        view.clear = engine::ClearFlags::Color;
        view.target = target.Get();
        renderer.Render(view, items);
        engine::Image image = engine::CaptureTexture(*target);
        const auto out = std::filesystem::temp_directory_path() / "tarvok-items";
        std::filesystem::create_directories(out);
        std::string error;
        engine::SavePng(image, out / (name + ".png"), error);
        // Every label on screen has its text.
        Gui().RootNode().EachChildren(
            [&](UI::Element& e) {
                if (auto* label = e.As<UI::Label>()) {
                    // EXPECT does not stop the walk, so a single run reports every label in the
                    // picture that still holds the marker, together with the picture and the
                    // label's name.
                    EXPECT_EQ(label->text().find("#UNDEF#"), std::string::npos)
                        << name << ": " << label->name();
                }
            },
            true);
    }
    // Made in SetUp and reused by every Draw of the test.
    core::Ref<engine::RenderTexture> target;
    engine::FrameRenderer renderer;
};

TEST_F(ItemPictures, SelectorAndWindowsInEveryLanguage) {
    if (IsSkipped()) return;
    // Three alphabets at several sizes outgrow the glyph page, which then grows.
    testing_support::ExpectLog growth(core::LogLevel::Warning, "Needgrow", 0);
    AllowUpgrades(300, 10);
    // Different tiers, with levels of one and two digits, so that the selector's rows differ in
    // stars and in text length.
    GiveEquipment(ItemID::WeaponMainShotgun, 2, 7);
    GiveEquipment(ItemID::WeaponMainPulseLaser, 3, 31);
    GiveEquipment(ItemID::WeaponMainPlazmaWhip, 4, 80);
    auto armour = GiveEquipment(ItemID::ArmorComposite, 1, 3);
    Fitting().GetSlot(FittingSlotID::Armor).SetEquipment(armour);
    auto timed = GiveBooster(ItemID::Booster_Stars);
    GiveBooster(ItemID::Boosters_RepairKit);
    Fitting().GetBoosterSlot(1).SetBooster(timed);
    // The items above are made once and shared by all three rounds, so each block has to remove
    // its window and leave the items as it found them.
    for (const char* lang : {"en", "ru", "fr"}) {
        // Loaded before any window of this round is built, because some texts are set at creation
        // and do not change afterwards, such as the name on a resource card.
        Localization::ReloadLocalization(lang, std::string("local/") + lang + "/strings/");
        const std::string suffix = std::string("-") + lang;
        {
            auto s = UI::New<ItemSelector>(
                "hangar.selector.title.1", std::make_shared<EquiplemtItemSource>(FittingSlotID::MainGun),
                ItemSelector::Processors{std::make_shared<EquipmentFilter>(FittingSlotID::MainGun),
                                         std::make_shared<EquipementSorter>(FittingSlotID::MainGun)});
            s->Appear();
            Draw("selector-weapons" + suffix);
            // Removed before the next block opens its own window, so that each picture shows one
            // window and the label check reports under the right name.
            s->Remove();
        }
        {
            // The same pairing as BoosterSlotUI(1, 2): the source is for slot 1 and the filter
            // looks at slot 2, which this test leaves alone.
            auto s =
                UI::New<ItemSelector>("hangar.equipment.boosters", std::make_shared<BoosterItemSource>(1),
                                      ItemSelector::Processors{std::make_shared<BoosterFilter>(2)});
            s->Appear();
            Draw("selector-boosters" + suffix);
            s->Remove();
        }
        {
            auto w = NewItemWindow::Create(FittingSlotID::Armor, armour);
            Draw("window-armour" + suffix);
            w->Remove();
        }
        {
            core::Ref<ItemEquipment> gun(Fitting().GetSlot(FittingSlotID::MainGun).Item());
            // Raised for the reforge picture: the window trades its upgrade panel for the recipe
            // once the item stands at the last level of its tier.
            gun->SetLevel(15);
            auto w = NewItemWindow::Create(FittingSlotID::MainGun, gun);
            Draw("window-reforge" + suffix);
            w->Remove();
            // Back to level 1, since the next language would otherwise start with the gun still at
            // 15.
            gun->SetLevel(1);
        }
        {
            // Built directly with UI::New, so Appear is called by hand. The windows that come from
            // NewItemWindow::Create are drawn without that call.
            auto w = UI::New<BoosterItemWindow>(1, timed);
            w->Appear();
            Draw("window-booster" + suffix);
            w->Remove();
        }
        {
            auto w = UI::New<EquipmentWindow>(FittingSlotID::Armor, armour);
            Draw("older-armour" + suffix);
            w->Remove();
        }
        Frame();
    }
}

TEST_F(ItemPictures, HangarSlotsInEveryLanguage) {
    if (IsSkipped()) return;
    testing_support::ExpectLog growth(core::LogLevel::Warning, "Needgrow", 0);
    AllowUpgrades(300, 10);
    // Only some of the slots are filled: the armour, the second drone bay and the first booster
    // slot get nothing here, so filled and empty looks stand side by side in one picture.
    auto rockets = GiveEquipment(ItemID::WeaponSecondaryRocketlauncher, 3, 40);
    auto bay = GiveEquipment(ItemID::DronBayAvenger, 2, 4);
    Fitting().GetSlot(FittingSlotID::SecondaryGun).SetEquipment(rockets);
    Fitting().GetSlot(FittingSlotID::Drone_1).SetEquipment(bay);
    auto timed = GiveBooster(ItemID::Booster_Lish);
    Fitting().GetBoosterSlot(2).SetBooster(timed);
    UI::Rect& root = Gui().RootNode();
    std::vector<core::Ref<UI::Element>> shown;
    // Places an element and keeps a reference to it until the test ends. The element is positioned
    // and attached first and moved into the list last, because e is empty after the move.
    auto place = [&](core::Ref<UI::Element> e, float left, float top) {
        e->Left(left).Top(top).AppendTo(root);
        shown.push_back(std::move(e));
    };
    place(UI::New<WeaponSlotUI>(FittingSlotID::MainGun, "hangar.slot.type.mainweapon"), 80, 300);
    place(UI::New<WeaponSlotUI>(FittingSlotID::SecondaryGun, "hangar.slot.type.secondaryweapon"), 80, 560);
    place(UI::New<ArmorSlotUI>(FittingSlotID::Armor), 560, 300);
    place(UI::New<DroneSlotUI>(FittingSlotID::Drone_1), 40, 900);
    place(UI::New<DroneSlotUI>(FittingSlotID::Drone_2), 310, 900);
    place(UI::New<BoosterSlotUI>(1, 2), 580, 900);
    place(UI::New<BoosterSlotUI>(2, 1), 850, 900);
    // Kept in a variable of its own type as well, because the list stores plain elements and
    // CompareShip is needed below.
    auto stats = UI::New<ShipStatsBlock>(Fitting());
    place(stats, 200, 1250);
    Tarvok::Model::ShipCharacteristics current, compare;
    // Puts a gain in the picture: an attack power of 100 would read 120 with (+20) behind it.
    compare.AttakKoef = 1.2f;
    compare.Agility = 0.9f;
    stats->CompareShip(current, compare);
    place(UI::New<ExtendedResourceBlock>(ResourceID::Uranium, 25), 430, 1500);
    place(UI::New<ResourceBlock_old>(*Storage().GetResource(ResourceID::Iron), 10), 800, 1550);
    // Unlike the windows test, the elements stay in place while the language changes under them,
    // so they must still have all their texts after each reload.
    for (const char* lang : {"en", "ru", "fr"}) {
        Localization::ReloadLocalization(lang, std::string("local/") + lang + "/strings/");
        Draw(std::string("hangar-slots-") + lang);
    }
}

// A selector row of a weapon or an armour stands the item's wide picture on its foot, and
// the picture is taller than the row: only the glow may reach up to the item's name.
TEST_F(ItemPictures, WidePicturesStandingInASelectorRowClearTheName) {
    if (IsSkipped()) return;
    // The row's layout, in points (a picture texel is a point at scale 1).
    constexpr float kRowHeight = 248.0f, kPictureFoot = 28.0f, kNameBottom = 45.0f;
    // Half of the alpha range. Fainter pixels count as glow and may reach the name; anything above
    // this counts as the picture itself.
    constexpr uint8_t kInked = 128;
    int checked = 0;
    for (const auto& prefab : Profile().Items().EquipmentsPrefabs()) {
        // Drone bays centre their picture in the row instead.
        if (prefab->IconWide().empty() || prefab->Category() == EquipmentCategory::DroneBay) continue;
        const auto file = std::filesystem::path(TARVOK_TEST_CONTENT) / (prefab->IconWide() + ".png");
        std::ifstream in(file, std::ios::binary);
        // A picture that is named by an item but absent from the content ends the test as a
        // failure; it is not passed over.
        ASSERT_TRUE(in) << file;
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        int width = 0, height = 0;
        std::vector<uint8_t> alpha;
        std::string error;
        ASSERT_TRUE(engine::DecodePngAlpha(std::as_bytes(std::span(bytes.data(), bytes.size())), width,
                                           height, alpha, error))
            << file << ": " << error;
        const float scale = prefab->IconScale();
        // Measured downwards from the row's top, so a tall picture gives a negative number. One
        // 300 texels high at scale 0.8 takes 240 points, and 248 - 28 - 240 puts its top 20 points
        // above the row.
        const float pictureTop = kRowHeight - kPictureFoot - static_cast<float>(height) * scale;
        // The number of texel rows that lie above the name's lower edge. In the same example
        // ceil((45 + 20) / 0.8) gives 82 rows. A picture whose top is below that edge gives zero
        // or less, so the loop does not run and highest stays 0.
        const int coveredRows =
            std::min(height, static_cast<int>(std::ceil((kNameBottom - pictureTop) / scale)));
        uint8_t highest = 0;
        // Rows come from the bottom: the top of the picture is the end of the array.
        for (int row = height - coveredRows; row < height; ++row)
            for (int x = 0; x < width; ++x)
                highest = std::max(highest, alpha[static_cast<size_t>(row) * width + x]);
        // Compares the strongest alpha found in those rows, so a single solid pixel is enough to
        // fail the picture.
        EXPECT_LE(highest, kInked) << prefab->IconWide() << " draws into the name's line";
        ++checked;
    }
    // Pictures that were passed over are not counted. Without this floor, a list with no suitable
    // items would let the test pass with nothing checked.
    EXPECT_GT(checked, 10);
}

// A model's thumbnail: rendered once, shared by every request, clear round its subject.
TEST_F(ItemPictures, ThumbnailOfAModel) {
    if (IsSkipped()) return;
    const auto path = std::filesystem::path(TARVOK_TEST_CONTENT) / "models/player.plane.falcon.mesh";
    std::optional<engine::MeshFileData> data = engine::MeshFile::TryRead(path.string());
    // The model is optional content, so a machine without it skips the test.
    if (!data) GTEST_SKIP() << "model not baked";
    auto craft = engine::SceneObject::CreateDetached("craft");
    // The mesh is moved out of the file data, so data->mesh must not be read after this.
    craft->AddComponent<engine::MeshFilter>().SetSharedMesh(
        core::Make<engine::Mesh>(std::move(data->mesh), "falcon"));
    craft->AddComponent<engine::MeshRenderer>().SetSharedMaterial(
        core::Make<engine::Material>(engine::ShaderLibrary::Find("Tarvok/Lit"), "thumb.lit"));
    core::Ref<engine::Template> model = engine::Template::FromObject(craft);

    auto& renderer = Tarvok::Common::ThumbsRenderer::RectIcons();
    Tarvok::Common::ItemThumb& thumb = renderer.CreateThumb(*model);
    // Compares addresses: the second request has to return the stored thumbnail, and the count of
    // 1 below confirms that nothing was added for it.
    EXPECT_EQ(&renderer.CreateThumb(*model), &thumb);
    EXPECT_EQ(renderer.Count(), 1u);
    // The copy of the model posed for the picture is switched off once it has been taken.
    EXPECT_FALSE(thumb.Model->ActiveSelf());
    engine::Image image = engine::CaptureTexture(*thumb.Image);
    ASSERT_EQ(image.width, 200);
    // Samples the centre of the 200 wide picture and a point close to a corner. Only alpha is
    // read, so the check holds whatever colours the material gives.
    EXPECT_GT(image.At(100, 100).a, 0) << "the craft fills the middle";
    EXPECT_EQ(image.At(2, 2).a, 0) << "and leaves the corners clear";
    EXPECT_FALSE(thumb.Image->HasDepth()) << "the finished picture keeps no depth buffer";
    std::string error;
    engine::SavePng(image, std::filesystem::temp_directory_path() / "tarvok-items" / "thumb.png", error);

    // The tall renderer keeps a picture of its own, 200 wide and 650 high.
    Tarvok::Common::ItemThumb& tall = Tarvok::Common::ThumbsRenderer::WideIcons().CreateThumb(*model);
    // The same model was already drawn by the other renderer, so a different address shows that
    // the two do not share their stored pictures.
    EXPECT_NE(&tall, &thumb);
    engine::Image tallImage = engine::CaptureTexture(*tall.Image);
    EXPECT_EQ(tallImage.width, 200);
    EXPECT_EQ(tallImage.height, 650);
    // The middle of a picture of 200 by 650.
    EXPECT_GT(tallImage.At(100, 325).a, 0);
}

} // namespace
} // namespace items_test
