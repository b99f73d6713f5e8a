/*
 * Exercises the code that meets the player's machine: locale names, the preferences file, the data
 * folder and the launching of addresses. Locale and default folder checks are plain calls on
 * strings, while the preferences and folder preparation tests work on real files in temporary
 * folders. Values are written through one Preferences object and read back through another on the
 * same path, so a check passes only if the data went through the disk. The address test puts a
 * recording function in place of the launcher, so no program is started.
 */
#include "engine/device/AddressOpener.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Locale.h"
#include "engine/device/Preferences.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A code is the part before any dot, lowercased and with a dash turned into an underscore, so
// "de_AT.UTF-8@euro" becomes "de_at". A bare language is doubled ("de" to "de_de"), and names that
// hold no language, such as "C", the empty string or digits, fall back to "en_en".
TEST(LocaleTest, CodesAndLanguageNames) {
    struct Case {
        const char* environment;
        const char* code;
        const char* language;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "de_de", "German"},
        {"de_AT.UTF-8@euro", "de_at", "German"},
        {"ru_RU.UTF-8", "ru_ru", "Russian"},
        {"fr_CA", "fr_ca", "French"},
        {"en_GB.utf8", "en_gb", "English"},
        {"pt-BR", "pt_br", "Portuguese"},
        {"de", "de_de", "German"},
        {"C", "en_en", "English"},
        {"POSIX", "en_en", "English"},
        {"C.UTF-8", "en_en", "English"},
        {"", "en_en", "English"},
        {"1234_56", "en_en", "English"},
        {"xx_YY", "xx_yy", "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        EXPECT_EQ(engine::LocaleCode(c.environment), c.code);
        // The name is looked up from the code, not the raw environment text, and depends on the
        // language part: "de_at" and "de_de" both give German. A well-formed code with an unlisted
        // language stays as it is and is called "Unknown".
        EXPECT_EQ(engine::LanguageName(engine::LocaleCode(c.environment)), c.language);
    }
}

TEST(PreferencesTest, TypedValuesSurviveASaveAndBadTextFallsBack) {
    const testing_support::TempFolder temp("prefs");
    // Not there yet: the save makes it.
    const fs::path folder = temp.Path() / "prefs";
    const fs::path file = folder / "preferences.json";
    {
        // The block ends the first object's life before the second one opens the same file.
        engine::Preferences prefs(file);
        EXPECT_EQ(prefs.GetInt("missing", 7), 7);
        prefs.SetInt("gold", -42);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetBool("tutorial", true);
        // An equals sign, a backslash and a line break have to survive the file format's quoting
        // unchanged.
        prefs.SetString("name", "a=b\\c\nd");
        prefs.SetString("text", "12x");
        EXPECT_TRUE(prefs.Unsaved());
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.Unsaved());
    }
    engine::Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("gold"), -42);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f) << "floats read back exactly";
    EXPECT_TRUE(prefs.GetBool("tutorial"));
    EXPECT_EQ(prefs.GetString("name"), "a=b\\c\nd");
    EXPECT_EQ(prefs.GetInt("text", 5), 5) << "a value of another kind gives the default";
    EXPECT_EQ(prefs.GetBool("gold", true), true);
    // The stored 0.1 is not cut down to 0: a fraction asked for as an integer counts as another
    // kind, so the default 3 comes back.
    EXPECT_EQ(prefs.GetInt("volume", 3), 3);
    EXPECT_EQ(prefs.GetFloat("gold"), -42.0f) << "an integer reads as a float";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The comma belongs to the search. Widened to double, 0.1f would print as 0.10000000149...,
    // where "0.1" is followed by a zero. It also means another entry has to follow this one in the
    // file.
    EXPECT_NE(text.find("0.1,"), std::string::npos) << "floats are written short: " << text;
    prefs.SetInt("gold", -42);
    EXPECT_FALSE(prefs.Unsaved()) << "setting the same value changes nothing";
}

TEST(PreferencesTest, ABrokenFileIsNamedAndSetAside) {
    const testing_support::TempFolder temp("prefs-broken");
    const fs::path& folder = temp.Path();
    // The first text is broken JSON, with a colon missing after "sound"; the second is valid JSON
    // but an array, not an object of named values. Both have to be treated as unreadable.
    for (const char* text : {"{\"music\": 0.5,\n \"sound\" 1}", "[1, 2]"}) {
        SCOPED_TRACE(text);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before Preferences opens it.
        std::ofstream(folder / "p.json") << text;
        testing_support::ExpectLog expect(core::LogLevel::Warning, "p.json: ");
        engine::Preferences prefs(folder / "p.json");
        EXPECT_FALSE(prefs.Has("music"));
        EXPECT_TRUE(fs::exists(folder / "p.json.broken")) << "the player's file is kept";
        prefs.SetInt("sound", 1);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(engine::Preferences(folder / "p.json").GetInt("sound"), 1);
    }
}

// The file replaced by a save is the backup, and it answers for a file that cannot
// be read; what could not be read is kept aside, never overwritten.
TEST(PreferencesTest, TheBackupAnswersForAnUnreadableFile) {
    const testing_support::TempFolder temp("prefs-backup");
    const fs::path& folder = temp.Path();
    const fs::path file = folder / "preferences.json";
    {
        engine::Preferences prefs(file);
        prefs.SetString("language", "fr");
        ASSERT_TRUE(prefs.Save());
        // The second save is what creates the backup: it replaces the file holding only
        // "language", and that older file becomes preferences.json.back. "sound" therefore exists
        // in the main file alone.
        prefs.SetInt("sound", 3);
        ASSERT_TRUE(prefs.Save());
    }
    ASSERT_TRUE(fs::exists(folder / "preferences.json.back"));
    // Cuts the main file off in the middle of a string, as an interrupted write might.
    std::ofstream(file) << "{\"language\": \"r";
    {
        testing_support::ExpectLog broken(core::LogLevel::Warning, "kept as preferences.json.broken");
        testing_support::ExpectLog backup(core::LogLevel::Warning, "read from its backup");
        engine::Preferences prefs(file);
        EXPECT_EQ(prefs.GetString("language"), "fr");
        EXPECT_FALSE(prefs.Has("sound")) << "the backup is the file before the last save";
    }
    // Root may open files whatever their permission bits say, so this part can only be tested as
    // another user.
    if (::geteuid() != 0) {
        // A file the game may not open is moved aside, not written over.
        std::ofstream(file) << "{\"language\": \"ru\"}";
        fs::permissions(file, fs::perms::none);
        // The name preferences.json.broken is taken by the cut-off file from the step above, so
        // this one gets a number instead of replacing it.
        testing_support::ExpectLog broken(core::LogLevel::Warning, "kept as preferences.json.broken.2");
        testing_support::ExpectLog backup(core::LogLevel::Warning, "read from its backup");
        engine::Preferences prefs(file);
        EXPECT_EQ(prefs.GetString("language"), "fr");
        ASSERT_TRUE(prefs.Save());
        // The file kept its empty permissions when it was moved, so they must be restored before
        // its content can be compared.
        fs::permissions(folder / "preferences.json.broken.2", fs::perms::owner_all);
        std::ifstream in(folder / "preferences.json.broken.2");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{\"language\": \"ru\"}");
    }
    // A folder removed meanwhile is made again; a failed write leaves no temporary file.
    fs::remove_all(folder);
    engine::Preferences prefs(file);
    // Starts at a value that is not 0, so the 0 checked after the save can only have come from the
    // callback.
    int heard = -1;
    prefs.OnWritten([&heard](int error) { heard = error; });
    prefs.SetString("language", "en");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(heard, 0);
    // A folder with something in it now sits where the temporary file goes, so the write cannot
    // succeed.
    fs::create_directories(folder / "preferences.json.tmp" / "in the way");
    prefs.SetString("language", "ru");
    {
        testing_support::ExpectLog failed(core::LogLevel::Error, "cannot write preferences");
        EXPECT_FALSE(prefs.Save());
    }
    EXPECT_NE(heard, 0);
    // After a failed save the change still counts as unsaved and the file on disk keeps the
    // previous "en", so a later save can try again.
    EXPECT_TRUE(prefs.Unsaved());
    EXPECT_EQ(engine::Preferences(file).GetString("language"), "en");
}

TEST(DataFolderTest, DefaultsAndPreparation) {
    // The first argument wins if it is an absolute path; a relative or null one is passed over for
    // the home folder. With neither, the result is a path relative to the working folder.
    EXPECT_EQ(engine::DefaultDataFolder("/x/data", "/home/u"), fs::path("/x/data/tarvok"));
    EXPECT_EQ(engine::DefaultDataFolder("relative", "/home/u"), fs::path("/home/u/.local/share/tarvok"));
    EXPECT_EQ(engine::DefaultDataFolder(nullptr, "/home/u"), fs::path("/home/u/.local/share/tarvok"));
    EXPECT_EQ(engine::DefaultDataFolder(nullptr, nullptr), fs::path("tarvok-data"));

    const testing_support::TempFolder temp("data");
    const fs::path folder = temp.Path() / "data" / "deep" / "er";
    EXPECT_TRUE(fs::is_directory(engine::PrepareDataFolder(folder)));
    std::ofstream(folder / "file") << "x";
    // A path already taken by a regular file cannot become a folder, and this is reported by an
    // exception, not by a return value.
    EXPECT_THROW(engine::PrepareDataFolder(folder / "file"), std::runtime_error);
}

TEST(AddressOpenerTest, OnlyPlainWebAndMailAddressesReachTheOpener) {
    std::vector<std::vector<std::string>> launched;
    // The opener hands over an argument list, not a command line, and the list is recorded here
    // for comparison.
    engine::AddressOpener opener([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    EXPECT_TRUE(opener.Open("https://example.org/a?b=c&d=$(e)"));
    EXPECT_TRUE(opener.Open("mailto:someone@example.org"));
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/a?b=c&d=$(e)"}))
        << "the address is one argument, shell characters and all";

    // The count of 5 matches the five addresses below: each refusal logs one warning.
    testing_support::ExpectLog expect(core::LogLevel::Warning, "not opening", 5);
    // In order: text a program would read as an option, a scheme other than web or mail, a space,
    // a line break, and a web address with nothing after the slashes.
    for (const char* bad : {"--help", "file:///etc/passwd", "https://a b", "https://a\nrm -rf", "https://"})
        EXPECT_FALSE(opener.Open(bad)) << bad;
    EXPECT_EQ(launched.size(), 2u);
}

} // namespace
