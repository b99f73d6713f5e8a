// Bundles by name with their holds, the two kinds of loader, packaged bundles that
// become usable on the next frame and load on demand, sound bundles, and the
// texture that stands in until its picture arrives.
#include "core/Object.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/TemplateLoader.h"
#include "framework/FApplication.h"
#include "framework/bundles/AssetBundleLoader.h"
#include "framework/bundles/AsyncTexture.h"
#include "framework/bundles/BundleAssetTypes.h"
#include "framework/bundles/BundleManager.h"
#include "framework/bundles/CachManager.h"
#include "framework/bundles/ResourseBundle.h"
#include "framework/common/Utillities.h"
#include "framework/environments/Environment.h"
#include "framework/net/Request.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace Nimbra::Bundles;

// The smallest environment that can be made: its hooks do nothing and it has no GUI. The using
// declaration opens SceneGO to the tests, which watch it to see when a scene arrives and leaves.
class Quiet : public Nimbra::Environments::Environment {
public:
    using Environment::SceneGO;

protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override { return nullptr; }
    void ActivationAction() override {}
    void DeactivationAction() override {}
    void DeleteAction() override {}
    void UpdateAction() override {}
};

class BundlesTest : public testing::Test {
protected:
    // The files are written before Resources is built on the folder; a test that adds one later
    // has to call Rescan. The application is set up with a Quiet environment so that Frame can run
    // its update cycle.
    void SetUp() override {
        Write("bundles/pack/hello.txt", "hi");
        Write("bundles/pack/_main.txt", "main");
        Write("bundles/pack/other.json", "{}");
        resources = std::make_unique<engine::Resources>(folder);
        Nimbra::Common::Utillities::SetResources(resources.get());
        Nimbra::Common::PersistentData::SetFolder(folder);
        Nimbra::FApplication::InitApplication([] { return core::Make<Quiet>(); });
        BundleManager::Init();
        BundleAssetTypes::RegisterEngineTypes();
    }
    // Utillities is given a raw pointer to the resources, so it is cleared before they are
    // destroyed.
    void TearDown() override {
        Nimbra::Common::Utillities::SetResources(nullptr);
        resources.reset();
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }
    // One update of the whole application. A packaged bundle becomes usable in it, so tests call
    // this between LoadBundle and the first access.
    void Frame() { Nimbra::FApplication::UpdateCycle(1.0f / 60.0f); }
    static std::string Text(const core::Ref<engine::TextAsset>& asset) { return std::string(asset->Text()); }

    // The order of these members matters: folder takes its path from temp, and destruction runs in
    // reverse, so the resources go before the temporary folder does.
    testing_support::TempFolder temp{"bundles"};
    std::filesystem::path folder = temp.Path();
    std::unique_ptr<engine::Resources> resources;
};

TEST_F(BundlesTest, HoldsAreCountedAndTheLastReleaseUnloads) {
    BundleManager::LoadBundle("res:pack", "pack");
    BundleManager::LoadBundle("res:pack", "pack");
    // GetBundle throws for a bundle that is still loading, so the frame has to pass before
    // lockCount can be read.
    Frame();
    BundleManager::UnloadBundle("pack");
    EXPECT_TRUE(BundleManager::BundleExists("pack"));
    // lockCount leaves out the first hold: two loads and one release give 0 while the bundle is
    // still there, and only the next release unloads it.
    EXPECT_EQ(BundleManager::GetBundle("pack").lockCount, 0);
    BundleManager::UnloadBundle("pack");
    EXPECT_FALSE(BundleManager::BundleExists("pack"));

    // Releasing a name never loaded only tells analytics.
    const size_t queued = Nimbra::Statistic::MetricsController::Queued().size();
    BundleManager::UnloadBundle("never");
    EXPECT_EQ(Nimbra::Statistic::MetricsController::Queued().size(), queued + 1);
}

TEST_F(BundlesTest, AnEnvironmentTakesItsSceneFromABundleAndReleasesItWithTheScene) {
    engine::TemplateLoader::RegisterWith(*resources);
    Write("bundles/hangar/_main.template", R"({"name":"Hangar"})");
    // The template's loader was registered and its file written after SetUp built the resources,
    // so the folder is scanned again before the bundle is asked for.
    resources->Rescan();
    BundleManager::LoadBundle("hangar", "hangar");
    Frame();
    auto env = core::Make<Quiet>();
    int ready = 0;
    env->OnSceneReady += [&](Nimbra::Environments::SceneReady&) { ++ready; };
    env->SetScene(BundleManager::GetBundle("hangar"));
    EXPECT_FALSE(env->SceneGO) << "the scene arrives with its asynchronous load";
    // Both calls are needed to finish the asynchronous load: the reads are waited for, then their
    // completions are delivered here. Only after that is SceneGO set and OnSceneReady raised.
    resources->WaitForReads();
    resources->PumpCompletions();
    ASSERT_TRUE(env->SceneGO);
    EXPECT_EQ(env->SceneGO->Name(), "Hangar");
    EXPECT_FALSE(env->SceneGO->ActiveSelf()) << "an inactive environment's scene starts switched off";
    EXPECT_EQ(ready, 1);
    env->ShowScene();
    EXPECT_TRUE(env->SceneGO->ActiveSelf());

    // The scene held the only hold on "hangar", taken by the LoadBundle above, so releasing it
    // here unloads the bundle.
    env->RemoveScene(true);
    EXPECT_FALSE(env->SceneGO);
    EXPECT_FALSE(BundleManager::BundleExists("hangar")) << "the scene's bundle goes with it";

    // A bundle whose main asset is no scene is reported and leaves no scene.
    BundleManager::LoadBundle("pack", "pack");
    Frame();
    // The main asset of "pack" is the text _main.txt. The load still runs to its end, but it gives
    // a warning in place of a scene, and OnSceneReady is not raised again, so ready stays 1.
    testing_support::ExpectLog missing(core::LogLevel::Warning, "Scene main asset is null. pack");
    env->SetScene(BundleManager::GetBundle("pack"));
    resources->WaitForReads();
    resources->PumpCompletions();
    EXPECT_FALSE(env->SceneGO);
    EXPECT_EQ(ready, 1);
}

TEST_F(BundlesTest, TheAddressPrefixChoosesTheLoader) {
    Nimbra::Net::RequestManager::staticServers({"http://assets"});
    // "res:" and no prefix both lead to a ResourseBundle, and path() comes back without the
    // prefix. "ab:" leads to a download, which one frame does not finish.
    BundleManager::LoadBundle("res:pack", "a");
    BundleManager::LoadBundle("pack", "b");
    BundleManager::LoadBundle("ab:remote/pack", "c");
    Frame();
    EXPECT_NE(dynamic_cast<ResourseBundle*>(&BundleManager::GetBundle("a")), nullptr);
    EXPECT_EQ(BundleManager::GetBundle("a").path(), "pack");
    EXPECT_NE(dynamic_cast<ResourseBundle*>(&BundleManager::GetBundle("b")), nullptr);
    // The two failures differ in type: a name that is known but not loaded yet gives logic_error,
    // a name never asked for gives out_of_range.
    EXPECT_THROW(BundleManager::GetBundle("c"), std::logic_error) << "still downloading";
    EXPECT_THROW(BundleManager::GetBundle("d"), std::out_of_range);
    // Only the manager may unload a bundle.
    try {
        BundleManager::GetBundle("a").Unload();
        ADD_FAILURE() << "unloaded directly";
    } catch (const std::logic_error& e) {
        // The whole message is compared, spelling included, so changing its text in the bundle
        // code breaks this test.
        EXPECT_STREQ(e.what(), "Cant't remove used asset bundle");
    }
    // This drops "c" too, although its download has not finished, so the count reaches 0.
    BundleManager::UnloadAllAssets();
    EXPECT_EQ(BundleManager::Count(), 0);
}

TEST_F(BundlesTest, CallbacksRunInOrderOnceLoadedAndAtOnceAfterwards) {
    std::string order;
    BundleManager::LoadBundle("pack", "pack", [&](BundleDescriptor&) { order += "1"; });
    BundleManager::LoadBundle("pack", "pack", [&](BundleDescriptor&) { order += "2"; });
    EXPECT_EQ(order, "");
    Frame();
    EXPECT_EQ(order, "12");
    // The bundle is loaded by now, so the callback runs inside LoadBundle, before it returns, and
    // no frame is needed.
    BundleManager::LoadBundle("pack", "pack", [&](BundleDescriptor&) { order += "3"; });
    EXPECT_EQ(order, "123");
    testing_support::ExpectLog report(core::LogLevel::Warning, "Bundle process exception. name pack boom");
    // An exception from a callback does not reach the caller of LoadBundle. It is caught and
    // logged as a warning with the bundle's name and the exception's text.
    BundleManager::LoadBundle("pack", "pack", [](BundleDescriptor&) { throw std::runtime_error("boom"); });
}

TEST_F(BundlesTest, APackagedBundleLoadsOnDemandFromTheNextFrame) {
    BundleManager::LoadBundle("pack", "pack");
    BundleDescriptor* bundle = nullptr;
    // Unlike the form without a callback, this one may be called while the bundle is still
    // loading: it throws nothing and calls back once the bundle is usable.
    BundleManager::GetBundle("pack", [&](BundleDescriptor& b) { bundle = &b; });
    EXPECT_EQ(bundle, nullptr);
    Frame();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(Text(bundle->GetObject<engine::TextAsset>("hello")), "hi");
    EXPECT_TRUE(bundle->Contains("other"));
    EXPECT_FALSE(bundle->Contains("missing"));
    // The main asset is the one named _main, whatever its extension: here it is _main.txt, in the
    // hangar test _main.template.
    EXPECT_EQ(Text(core::Ref<engine::TextAsset>(dynamic_cast<engine::TextAsset*>(bundle->mainAsset().Get()))),
              "main");
    EXPECT_THROW(bundle->GetObject<engine::TextAsset>("missing"), std::runtime_error) << "a cached miss";
    EXPECT_THROW(bundle->GetObject<engine::Texture>("hello"), std::runtime_error) << "a text is no texture";
    EXPECT_EQ(bundle->GetAllObjects<engine::TextAsset>().size(), 3u);
    // Listing again, or prewarming over cached names, adds nothing and throws nothing.
    bundle->PrewarmLoad();
    // The cache holds the three files and the remembered miss of "missing", which makes 4. Asking
    // for "hello" as a texture failed without adding an entry.
    EXPECT_EQ(dynamic_cast<ResourseBundle&>(*bundle).CachedCount(), 4);
    EXPECT_EQ(bundle->GetAssetsNames(), (std::vector<std::string>{"_main", "hello", "other"}))
        << "the cached miss is no asset";

    std::string async;
    bundle->AsyncLoad<engine::TextAsset>("hello", [&](core::Ref<engine::TextAsset> a) { async = Text(a); });
    EXPECT_EQ(async, "hi") << "a cached asset is handed over at once";
    // A missing callback is refused even for an asset that is already cached.
    EXPECT_THROW(bundle->AsyncLoad<engine::TextAsset>("hello", nullptr), std::invalid_argument);
}

TEST_F(BundlesTest, BeforeItsFrameABundleRefusesEveryAccess) {
    auto& bundle = *core::Make<ResourseBundle>("pack", "probe", false);
    // Each way into the bundle is tried alone, so that one refusal cannot hide another. Only
    // logic_error is caught; an exception of another type leaves the loop and fails the test.
    for (auto access : std::initializer_list<std::function<void()>>{
             [&] { bundle.Contains("hello"); }, [&] { bundle.GetObject<engine::TextAsset>("hello"); },
             [&] { bundle.GetAllObjects<engine::TextAsset>(); }, [&] { bundle.PrewarmLoad(); },
             [&] { bundle.mainAsset(); }}) {
        try {
            access();
            ADD_FAILURE() << "accessed before loading";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("until loading complite"), std::string::npos) << e.what();
        }
    }
}

TEST_F(BundlesTest, ASecondSoundBundleRequestIsReadyAtOnce) {
    int ready = 0;
    // SetUp writes no files for this bundle, and it still counts as loaded after its frame. The
    // name "gui" becomes the bundle "snd-gui" under the path "sound/snd-gui".
    CachManager::LoadSoundAsset("gui", [&] { ++ready; });
    EXPECT_EQ(ready, 0);
    // This callback runs at once while the first still waits for the frame, so ready goes 0, 1, 2.
    CachManager::LoadSoundAsset("gui", [&] { ++ready; });
    EXPECT_EQ(ready, 1);
    Frame();
    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(CachManager::ContainsAsset("sound/snd-gui"));
    // One release is enough after two requests, so the second request took no hold of its own.
    CachManager::UnloadSoundAsset("gui");
    EXPECT_FALSE(BundleManager::BundleExists("snd-gui"));
    testing_support::ExpectLog unknown(core::LogLevel::Warning, "Unknown clip: gui.click");
    EXPECT_FALSE(CachManager::GetSound("gui.click"));
}

TEST_F(BundlesTest, AnAsyncTextureShowsThePlaceholderThenThePicture) {
    auto texture = core::Make<AsyncTexture>();
    std::vector<const engine::Texture*> seen;
    // Using calls back at once with whatever texture there is and keeps the callback for the
    // picture that comes later.
    texture->Using([&](const core::Ref<engine::Texture>& t) { seen.push_back(t.Get()); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], AsyncTexture::placeTransparent().Get());
    EXPECT_EQ(AsyncTexture::placeTransparent()->Width(), 4);
    auto real = core::Make<engine::Texture>(8, 8);
    texture->TextureReady(real);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], real.Get());
    // Once the picture is there, a new callback gets it straight away and the earlier one is not
    // called again, so seen grows by one.
    texture->Using([&](const core::Ref<engine::Texture>& t) { seen.push_back(t.Get()); });
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_THROW(AsyncTexture::LoadFromAsset("no-colon"), std::invalid_argument);
}

} // namespace
