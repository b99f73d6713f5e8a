/*
 * Runs the string table through its static interface, with texts merged directly or read from
 * folders. Local strings are merged first and English second, so English fills the gaps;
 * differences between the two are reported as custom events in the metrics queue, where the tests
 * look for them. The table, the current language and the resources pointer are static and outlive
 * a test, so tests clear or restore what a later one could trip over.
 */
#include "framework/localization/Localization.h"
#include "engine/assets/Resources.h"
#include "framework/common/Utillities.h"
#include "framework/statistic/MetricsController.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Nimbra::Common;
using Nimbra::Statistic::CustomEvent;
using Nimbra::Statistic::MetricsController;

namespace {

// Flattens the queued custom events to text and skips events of other types. A parameter without
// children becomes "name:text"; one with children becomes "name:child=text" from its first child
// alone, for example "localStringMissing:ru=only.en". The events stay in the queue.
std::vector<std::string> Issues() {
    std::vector<std::string> out;
    for (auto& e : MetricsController::Queued()) {
        if (auto* c = dynamic_cast<CustomEvent*>(e.get())) {
            const auto& p = c->SingleParam;
            out.push_back(p.name + ":" +
                          (p.children.empty() ? p.text : p.children[0].name + "=" + p.children[0].text));
        }
    }
    return out;
}

TEST(Localization, MergeOverEnglishAndReportMismatches) {
    Localization::Clear();
    // Key "a" is in both texts and must keep the Russian one though English is merged later;
    // "only.en" is missing here and falls back to English.
    Localization::MergeLocal(R"({"a":"А-ру","only.ru":"ру","n":5})", "ru.json");
    Localization::MergeDefault(R"({"a":"A-en","only.en":"en"})", "en.json");
    // Keys found only in the local text are reported by this separate step, once the English is
    // in. Missing local keys need no such wait.
    Localization::ReportLocalOnlyKeys();
    EXPECT_EQ(Localization::GetString("a"), "А-ру");
    EXPECT_EQ(Localization::GetString("only.en"), "en");
    EXPECT_FALSE(Localization::StringExists("n")) << "non-text members are ignored";
    auto issues = Issues();
    // The part before "=" is the language. It is empty here because the texts were merged
    // directly, without a folder call that names one.
    EXPECT_EQ(issues, (std::vector<std::string>{"localStringMissing:=only.en",
                                                "unexpectedLocalStringMissing:=only.ru"}));
}

TEST(Localization, MissingKeysAndTemplates) {
    Localization::MergeLocal(R"({"of":"{0} of {1}","n":"{0:N0} stars"})", "t.json");
    EXPECT_EQ(Localization::GetFormatetString("of", 3, 5), "3 of 5");
    EXPECT_EQ(Localization::GetFormatetString("n", 12345), "12,345 stars");
    {
        testing_support::ExpectLog undefined(core::LogLevel::Warning, "Local template of undefined");
        testing_support::ExpectLog failure(core::LogLevel::Exception, "");
        // The template wants two arguments and gets one. The formatting failure is logged and the
        // caller receives the placeholder text, not an exception.
        EXPECT_EQ(Localization::GetFormatetString("of", 3), "#UNDEF#");
    }
    {
        testing_support::ExpectLog undefined(core::LogLevel::Warning, "Local string 'a.b' undefined");
        EXPECT_EQ(Localization::GetString("a.b"), "#UNDEF#");
    }
    // The lookup of a missing key queues an event as well as logging. It has no child parameter,
    // hence the plain "name:text" form.
    EXPECT_EQ(Issues().back(), "local:_a.b");
    // A text whose root is an array is refused with an exception, unlike a single non-text member,
    // which is passed over.
    EXPECT_THROW(Localization::MergeLocal("[1,2]", "bad.json"), std::runtime_error);
}

// English split over two files: a Russian key that the second English file holds is
// not "local only", however the files come in.
TEST(Localization, EnglishFolderOfTwoFilesReportsOnlyTrueMismatches) {
    namespace fs = std::filesystem;
    const testing_support::TempFolder folder("localization-two-files");
    const fs::path& root = folder.Path();
    // Creates the parent folders first, as ofstream does not. The temporary stream closes at the
    // end of its statement, so the file is complete before Resources reads it.
    auto write = [&](const std::string& path, const char* json) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << json;
    };
    write("local/ru/strings/all.json", R"({"a":"А","b":"Б","only.ru":"ру"})");
    write("local/en/strings/first.json", R"({"a":"A","only.en":"en"})");
    write("local/en/strings/second.json", R"({"b":"B"})");
    engine::Resources resources(root);
    Utillities::SetResources(&resources);
    Localization::Clear();

    // Same order as with direct merging: the local language first, then English. Key "b" sits in
    // the second English file, so a comparison made after the first file alone would wrongly
    // report it.
    Localization::ParceResourceFolder("ru", "local/ru/strings/");
    Localization::ParceDefaultFolder("local/en/strings/");
    // The pointer refers to a local object and has to be withdrawn before that object is
    // destroyed.
    Utillities::SetResources(nullptr);

    EXPECT_EQ(Localization::GetString("b"), "Б");
    EXPECT_EQ(Localization::GetString("only.en"), "en");
    auto issues = Issues();
    // The order of the reports is not part of the check, so both sides are compared sorted.
    std::sort(issues.begin(), issues.end());
    EXPECT_EQ(issues, (std::vector<std::string>{"localStringMissing:ru=only.en",
                                                "unexpectedLocalStringMissing:ru=only.ru"}));
}

// Each language picks the form of a counted word by its own rule.
TEST(Localization, CountedWordsTakeTheFormOfTheirLanguage) {
    Localization::MergeLocal(R"({"left":"{0} {0:plural:medal|medals}",
                                 "left.ru":"{0} {0:plural:медаль|медали|медалей}",
                                 "left.fr":"{0} {0:plural:médaille|médailles}"})",
                             "p.json");
    struct Case {
        const char* language;
        const char* key;
        int count;
        const char* text;
    };
    // The Russian rule looks at the last digits: 21 takes the first form, 3 and 24 the second, 5
    // the third, while 11, 13 and 112 take the third despite their last digit. French counts 0
    // with 1, English does not. The list ends on Russian, and the checks after the loop depend on
    // that language still being set.
    for (const Case& c : {Case{"en", "left", 1, "1 medal"}, Case{"en", "left", 0, "0 medals"},
                          Case{"en", "left", 21, "21 medals"}, Case{"fr", "left.fr", 0, "0 médaille"},
                          Case{"fr", "left.fr", 1, "1 médaille"}, Case{"fr", "left.fr", 2, "2 médailles"},
                          Case{"ru", "left.ru", 1, "1 медаль"}, Case{"ru", "left.ru", 21, "21 медаль"},
                          Case{"ru", "left.ru", 11, "11 медалей"}, Case{"ru", "left.ru", 3, "3 медали"},
                          Case{"ru", "left.ru", 24, "24 медали"}, Case{"ru", "left.ru", 13, "13 медалей"},
                          Case{"ru", "left.ru", 5, "5 медалей"}, Case{"ru", "left.ru", 112, "112 медалей"}}) {
        // Called for its language argument: the templates merged above must still answer
        // afterwards.
        Localization::ParceResourceFolder(c.language, "local/none/");
        EXPECT_EQ(Localization::GetFormatetString(c.key, c.count), c.text) << c.language << " " << c.count;
    }
    // Two forms under a three-form rule: the last stands for the rest. A count may
    // come as the text of a number.
    EXPECT_EQ(Localization::GetFormatetString("left", 5), "5 medals");
    // The text "22" is read as a number, ends in 2 and so takes the second form.
    EXPECT_EQ(Localization::GetFormatetString("left.ru", "22"), "22 медали");
    {
        testing_support::ExpectLog undefined(core::LogLevel::Warning, "Local template left undefined");
        testing_support::ExpectLog failure(core::LogLevel::Exception, "a plural needs a whole number");
        EXPECT_EQ(Localization::GetFormatetString("left", "many"), "#UNDEF#");
    }
    // Puts the static language back to English, or Russian would carry over into later tests.
    Localization::ParceResourceFolder("en", "local/none/");
}

} // namespace
