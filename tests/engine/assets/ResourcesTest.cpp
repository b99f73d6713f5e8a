/*
 * Exercises file reading, lookup, caching and asynchronous loading against real files in a
 * temporary folder. A test writes its files through the fixture, then builds a Resources on the
 * same root and asks for assets by path without extension. Blob and LoadBlob stand beside the
 * engine's TextAsset so that two types can share a path. Asynchronous tests wait for the reads
 * first and then pump, because callbacks run inside the pump.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/FileRead.h"
#include "engine/assets/TextAsset.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using engine::Resources;
using engine::TextAsset;
using testing_support::ExpectLog;

// A content folder of its own for each test, written before Resources lists it.
class ResourcesTest : public testing::Test {
protected:
    // Binary mode keeps the bytes as given on every platform. The unnamed stream closes at the end
    // of its statement, so the file is complete before a test reads it.
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::path path = root_ / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Text(const core::Ref<TextAsset>& asset) {
        return asset ? std::string(asset->Text()) : "<null>";
    }

    // Declared before root_, whose initialiser calls temp_.Path(): members are built in this
    // order.
    testing_support::TempFolder temp_{"resources"};
    std::filesystem::path root_ = temp_.Path();
};

// A second asset type, to show that types pick their own extensions and cache apart.
struct Blob : engine::Asset {
    std::string content;
};

// An exception from a loader becomes a null asset and an error line that puts the file path before
// this message, as ReportsBrokenFilesAndUnknownTypes checks.
core::Ref<Blob> LoadBlob(engine::AssetFile& file) {
    if (file.Text().starts_with("broken")) throw std::runtime_error("line 1: not a blob");
    auto blob = core::Make<Blob>();
    blob->content = std::string(file.Text());
    return blob;
}

// Music plays from its file's bytes for a whole battle: they take the file's size, not
// the next power of two that reading in chunks would grow them to.
TEST_F(ResourcesTest, ReadsAWholeFileIntoItsOwnSize) {
    // Not a power of two, so a buffer grown by doubling would end with a capacity of 262144 and
    // fail the capacity check.
    std::string text(200001, 'x');
    // Changing a letter every 997 bytes (index 997 gets 'j', as 997 % 26 is 9) makes a repeated or
    // shifted chunk show up in the comparison.
    for (size_t i = 0; i < text.size(); i += 997)
        text[i] = static_cast<char>('a' + i % 26);
    Write("music/long.ogg", text);
    Write("music/empty.ogg", "");
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(engine::ReadWholeFile((root_ / "music/long.ogg").string(), bytes, error)) << error;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
    EXPECT_EQ(bytes.capacity(), text.size());
    // The vector still holds the long file here, so reading an empty one must also drop the old
    // bytes.
    ASSERT_TRUE(engine::ReadWholeFile((root_ / "music/empty.ogg").string(), bytes, error)) << error;
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(engine::ReadWholeFile((root_ / "music/none.ogg").string(), bytes, error));
    EXPECT_EQ(error, "No such file or directory");
}

TEST_F(ResourcesTest, LooksUpByExactCaseWithoutExtension) {
    Write("data/levels/company_1_TutorialLevel.json", "{}");
    Write("ui/Atlas/main.txt", "atlas");
    Write("ui/.stamp", "baker leftovers are not content");
    Resources resources(root_);
    EXPECT_EQ(resources.Index().FileCount(), 2u);

    struct Case {
        const char* path;
        const char* text;
        const char* warning;
    };
    // A null warning means that the row expects no log line. A wrong case fails and names the real
    // path, while a path with an extension, a folder or an empty path is just not found.
    const Case cases[] = {
        {"data/levels/company_1_TutorialLevel", "{}", nullptr},
        {"ui/Atlas/main", "atlas", nullptr},
        {"data/levels/Company_1_TutorialLevel", "<null>",
         "'data/levels/company_1_TutorialLevel' differs only in case"},
        {"ui/atlas/main", "<null>", "'ui/Atlas/main' differs"},
        {"data/levels/company_1_TutorialLevel.json", "<null>", nullptr},
        {"data/levels", "<null>", nullptr},
        {"data/levels/none", "<null>", nullptr},
        {"", "<null>", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<ExpectLog> expect;
        if (c.warning) expect.emplace(core::LogLevel::Warning, c.warning);
        EXPECT_EQ(Text(resources.Load<TextAsset>(c.path)), c.text);
    }
}

TEST_F(ResourcesTest, CachesByPathAndTypeUntilUnloaded) {
    Write("data/x.bin", "blob bytes");
    Write("data/x.txt", "text bytes");
    Write("data/y.txt", "other");
    Resources resources(root_);
    // Extension order is preference: data/x exists as both .bin and .txt and loads from .bin,
    // while data/y falls back to .txt.
    resources.RegisterLoader<Blob>({"bin", "txt"}, &LoadBlob);

    core::Ref<TextAsset> text = resources.Load<TextAsset>("data/x");
    core::Ref<Blob> blob = resources.Load<Blob>("data/x");
    ASSERT_TRUE(text && blob);
    EXPECT_EQ(text->Text(), "text bytes");
    EXPECT_EQ(blob->content, "blob bytes") << "the first extension of the loader wins";
    EXPECT_EQ(blob->Path(), "data/x");
    EXPECT_EQ(blob->Name(), "x");
    EXPECT_EQ(resources.Load<TextAsset>("data/x"), text) << "one shared instance a path and type";
    EXPECT_TRUE(resources.Exists<Blob>("data/y")) << "y.txt is a blob too";
    EXPECT_FALSE(resources.Exists<Blob>("data/X"));
    // The text and the blob of data/x count separately; asking Exists about data/y loaded nothing.
    EXPECT_EQ(resources.CachedCount(), 2);

    resources.Unload("data/x");
    EXPECT_EQ(resources.CachedCount(), 0);
    EXPECT_NE(resources.Load<TextAsset>("data/x"), text) << "unloaded: the next load reads again";
    EXPECT_EQ(text->Text(), "text bytes") << "holders keep what they had";

    core::Ref<TextAsset> held = resources.Load<TextAsset>("data/y");
    // The result is dropped at once. Of the three cached assets just the data/y text still has a
    // holder outside the cache, so the other two go below.
    resources.Load<Blob>("data/y");
    EXPECT_EQ(resources.UnloadUnused(), 2) << "the reloaded data/x text and the data/y blob";
    EXPECT_EQ(resources.Load<TextAsset>("data/y"), held);
}

TEST_F(ResourcesTest, ReportsBrokenFilesAndUnknownTypes) {
    Write("data/bad.bin", "broken blob");
    Resources resources(root_);
    {
        ExpectLog error(core::LogLevel::Error, "no loader is registered");
        EXPECT_FALSE(resources.Load<Blob>("data/bad"));
    }
    resources.RegisterLoader<Blob>({"bin"}, &LoadBlob);
    ExpectLog error(core::LogLevel::Error, "data/bad.bin: line 1: not a blob");
    EXPECT_FALSE(resources.Load<Blob>("data/bad"));
    EXPECT_EQ(resources.CachedCount(), 0);
}

TEST_F(ResourcesTest, AsyncLoadsCompleteOnlyInsidePumpOnTheMainThread) {
    Write("sound/a.txt", "a");
    Write("sound/b.txt", "b");
    Resources resources(root_);
    core::Ref<TextAsset> cached = resources.Load<TextAsset>("sound/b");

    std::vector<std::string> done;
    const std::thread::id main = std::this_thread::get_id();
    auto record = [&](core::Ref<TextAsset> asset) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        done.push_back(Text(asset));
    };
    resources.LoadAsync<TextAsset>("sound/a", record);
    resources.LoadAsync<TextAsset>("sound/b", record);
    resources.LoadAsync<TextAsset>("sound/missing", record);
    resources.LoadAsync<TextAsset>("sound/a", [&](core::Ref<TextAsset> asset) {
        record(asset);
        resources.LoadAsync<TextAsset>("sound/b", record);
    });
    // Waits for the reading, not for the callbacks: the four requests stay pending until the pump.
    resources.WaitForReads();
    EXPECT_TRUE(done.empty()) << "nothing completes outside the pump, not even a cached asset";
    EXPECT_EQ(resources.PendingCount(), 4);

    resources.PumpCompletions();
    // Callbacks follow the order of the requests, even though sound/b was cached and sound/missing
    // had nothing to read.
    EXPECT_EQ(done, (std::vector<std::string>{"a", "b", "<null>", "a"}));
    EXPECT_EQ(resources.PendingCount(), 1) << "a load asked for inside a callback waits for the next pump";
    resources.PumpCompletions();
    EXPECT_EQ(done.back(), "b");
    EXPECT_EQ(resources.Load<TextAsset>("sound/a").Get(), resources.Load<TextAsset>("sound/a").Get());

    // Four callbacks ran in the first pump and one in the second; this request is cleared before
    // its pump, so the count stays at 5.
    resources.LoadAsync<TextAsset>("sound/a", record);
    resources.Clear();
    resources.WaitForReads();
    resources.PumpCompletions();
    EXPECT_EQ(done.size(), 5u) << "cleared requests never complete";
}

TEST_F(ResourcesTest, PreparationRunsOnTheReaderForAsyncLoadsOnly) {
    Write("data/good.bin", "good");
    Write("data/other.bin", "other");
    Write("data/bad.bin", "broken");
    Resources resources(root_);
    // preparedOn is written from the test thread and from the reader, so both sides take this
    // lock.
    std::mutex mutex;
    std::vector<std::thread::id> preparedOn;
    resources.RegisterLoader<Blob>(
        {"bin"},
        [](engine::AssetFile& file) {
            auto blob = core::Make<Blob>();
            // The cast must name the exact type that the preparation stored; without a prepared
            // value it would throw std::bad_any_cast.
            blob->content = std::any_cast<std::string>(file.prepared);
            return blob;
        },
        [&](engine::AssetFile& file) {
            std::lock_guard lock(mutex);
            preparedOn.push_back(std::this_thread::get_id());
            if (file.Text() == "broken") throw std::runtime_error("byte 0: broken");
            file.prepared = "prepared " + std::string(file.Text());
        });

    core::Ref<Blob> sync = resources.Load<Blob>("data/other");
    ASSERT_TRUE(sync);
    EXPECT_EQ(sync->content, "prepared other");
    std::vector<std::string> done;
    auto record = [&](core::Ref<Blob> blob) { done.push_back(blob ? blob->content : "<null>"); };
    resources.LoadAsync<Blob>("data/good", record);
    resources.LoadAsync<Blob>("data/bad", record);
    resources.WaitForReads();
    {
        // The reader's exception is kept until the completion is pumped: the log line is expected
        // here, after the wait, not while reading.
        ExpectLog error(core::LogLevel::Error, "data/bad.bin: byte 0: broken");
        resources.PumpCompletions();
    }
    EXPECT_EQ(done, (std::vector<std::string>{"prepared good", "<null>"}));
    std::lock_guard lock(mutex);
    ASSERT_EQ(preparedOn.size(), 3u);
    EXPECT_EQ(preparedOn[0], std::this_thread::get_id()) << "a synchronous load prepares in place";
    EXPECT_NE(preparedOn[1], std::this_thread::get_id()) << "an asynchronous one on the reader";
}

TEST_F(ResourcesTest, LoadAllReachesEveryDepthOfTheFolderOnly) {
    Write("local/ru/strings/menu.txt", "menu");
    Write("local/ru/strings/deep/battle.json", "battle");
    Write("local/ru/names.txt", "names");
    // Shares the text prefix local/ru but is a sibling folder, so a plain prefix match would
    // wrongly include it.
    Write("local/rus/other.txt", "other");
    Write("local/en/names.txt", "english");
    Write("local/ru/picture.png", "not text");
    Resources resources(root_);

    std::vector<std::string> texts;
    for (const core::Ref<TextAsset>& asset : resources.LoadAll<TextAsset>("local/ru"))
        texts.push_back(Text(asset));
    EXPECT_EQ(texts, (std::vector<std::string>{"names", "battle", "menu"})) << "sorted by path";
    EXPECT_EQ(resources.LoadAll<TextAsset>("local/ru/").size(), 3u);
    // An empty path means the whole root: five of the six files written, as the .png is not loaded
    // as text.
    EXPECT_EQ(resources.LoadAll<TextAsset>("").size(), 5u);

    ExpectLog warning(core::LogLevel::Warning, "'local/ru' differs only in case");
    EXPECT_TRUE(resources.LoadAll<TextAsset>("local/RU").empty());
}

} // namespace
