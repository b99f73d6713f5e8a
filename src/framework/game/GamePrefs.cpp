/*
 * Reads, checks and writes the player's settings, and passes volumes and vibration on to their
 * managers. TryLoadOrCreate reads the save through ProgressReader with Verdict as the check;
 * TryLoad then parses the accepted body again and hands a section each to Config and Legal. Save
 * goes the other way: Document serializes both sections into one buffer, and ProgressWriter
 * receives it together with the same Verdict. Key names, spelled as they are, must therefore agree
 * between the Load methods, the Save methods and Verdict.
 */
#include "framework/game/GamePrefs.h"

#include "core/Log.h"
#include "engine/device/DataFolder.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/common/Utillities.h"
#include "framework/device/VibrationManager.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"
#include "framework/save/ProgressFiles.h"
#include "framework/statistic/MetricsController.h"

#include "core/text/Ascii.h"
#include "core/text/NumberParse.h"
#include "framework/save/SaveHealth.h"
#include "framework/save/SavedFields.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Tarvok::Game {

using Nimbra::DataProcess::DictionaryExtension;

// A file may hold any number; the game only ever offers the range.
void Config::Load(const core::Json& data) {
    // Any nonzero number turns vibration on, and a missing key counts as 1, while InitNew starts
    // with it off.
    vibration = DictionaryExtension::GetInt(data, "vibration", 1) != 0;
    Nimbra::Common::VibrationManager::SetEnabled(vibration);
    // The setters do not clamp, so it happens here: a stored 250 becomes 100 and -5 becomes 0.
    ChangeAudio(std::clamp(DictionaryExtension::GetInt(data, "sndValume", 100), 0, 100));
    ChangeMusic(std::clamp(DictionaryExtension::GetInt(data, "musicValume", 100), 0, 100));
    // Clamping before the cast keeps the enum on a named value: a stored 7 becomes Direct.
    ChangeControllType(static_cast<ControllType>(std::clamp(DictionaryExtension::GetInt(data, "controll", 0),
                                                            static_cast<int>(ControllType::Swipes),
                                                            static_cast<int>(ControllType::Direct))));
}

void Config::Save(Nimbra::DataProcess::JSON_Writer& w, const std::string& name) const {
    w.BeginMap(name);
    // Written as 1 or 0 and not as a JSON bool, because GetInt answers a bool with the default.
    w.WriteInt("vibration", vibration ? 1 : 0);
    w.WriteInt("sndValume", audioValume);
    w.WriteInt("musicValume", musicValume);
    w.WriteInt("controll", static_cast<int>(ControlType));
    w.EndMap();
}

// Uses the setters for the volumes so that the managers change along with the fields.
void Config::InitNew() {
    vibration = false;
    Nimbra::Common::VibrationManager::SetEnabled(false);
    ChangeMusic(100);
    ChangeAudio(100);
    ControlType = ControllType::Swipes;
}

// Takes a percentage and passes it on as a fraction: 50 reaches the sound manager as 0.5.
void Config::ChangeAudio(int valume) {
    audioValume = valume;
    Nimbra::Common::SoundManager::masterVolume(static_cast<float>(valume) * 0.01f);
}

void Config::ChangeMusic(int valume) {
    musicValume = valume;
    Nimbra::Common::MusicManager::globalVolume(static_cast<float>(valume) * 0.01f);
}

void Config::ChangeControllType(ControllType controllType) {
    if (ControlType != controllType) ControlType = controllType;
}

void Config::ChangeVibration(bool enabled) {
    vibration = enabled;
    Nimbra::Common::VibrationManager::SetEnabled(enabled);
}

// With the keys missing, the agreement stays unaccepted at version 0, so CheckAgreement returns
// false.
void Legal::Load(const core::Json& data) {
    agreementAccepted = DictionaryExtension::GetInt(data, "accepted", 0) != 0;
    agreementVersion = DictionaryExtension::GetInt(data, "version", 0);
}

void Legal::Save(Nimbra::DataProcess::JSON_Writer& w, const std::string& name) const {
    w.BeginMap(name);
    w.WriteInt("accepted", agreementAccepted ? 1 : 0);
    w.WriteInt("version", agreementVersion);
    w.EndMap();
}

// serializer_ is built on saveBuffer_, and members are initialized in declaration order, so
// saveBuffer_ must stay declared before it.
GamePrefs::GamePrefs()
    : serializer_(saveBuffer_) {
    saveBuffer_.reserve(10240);
}

namespace {

namespace Saved = Nimbra::DataProcess::Saved;

constexpr const char* kSections[] = {"Config", "legal"};

// One setting as the settings read it (a whole number, or a text that is one), checked
// against the range the game offers; what is wrong goes to the damage list.
void CheckSetting(const core::Json& section, std::string_view key, int min, int max,
                  std::vector<std::string>& damage) {
    // A problem arrives as an exception and ends here as a line in the list, so one bad setting
    // does not stop the checks that follow.
    try {
        const core::Json* value = Saved::Find(section, key);
        // No value is not damage: the Load methods have a default for each key they read.
        if (!value) return;
        // Stays empty for a double, a bool or a text that does not parse, which then fails like a
        // number out of range.
        std::optional<int64_t> number;
        if (value->IsInt()) number = value->AsInt64();
        if (value->IsString()) number = core::ParseInt64(core::TrimAscii(value->AsString()));
        if (!number || *number < min || *number > max)
            Saved::Fail(key, *value,
                        "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    } catch (const Nimbra::DataProcess::SavedDataError& problem) {
        damage.push_back(problem.what());
    }
}

} // namespace

// The early returns carry a single reason and stop. Once the body is known to be an object, the
// checks run on to the end and collect their findings into one partial verdict.
Nimbra::DataProcess::BodyVerdict GamePrefs::Verdict(std::span<const uint8_t> body) {
    if (body.empty()) return std::string("the settings are empty");
    std::string error;
    core::Json document = Nimbra::DataProcess::Json::Parse(
        std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), &error);
    if (!error.empty()) return "the settings are not JSON: " + error;
    if (!document.IsObject())
        return std::string("the settings are a JSON ") + document.KindName() + ", not an object";
    std::vector<std::string> damage;
    // Stays false when neither section nor a damaged name for one is found, as in an empty object,
    // and then sets holdsNothing.
    bool holdsAny = false;
    for (const char* name : kSections) {
        const core::Json* section = document.Find(name);
        const std::string* damagedName = Saved::DamagedName(document, name);
        holdsAny = holdsAny || section || damagedName;
        if (!section && damagedName)
            damage.push_back(std::string("section '") + name + "' is missing and '" + *damagedName +
                             "' stands in its place");
        else if (!section)
            damage.push_back(std::string("section '") + name + "' is missing");
        else if (!section->IsObject())
            damage.push_back(std::string("section '") + name + "' is " + Saved::Describe(*section) +
                             ", not an object");
    }
    // The loop has already reported a missing or misshapen section, so the IsObject tests below
    // just skip its settings.
    const core::Json config = document.Get("Config");
    const core::Json legal = document.Get("legal");
    // With -kAny - 1 as the minimum, a check accepts exactly the int32 range. A stored 4294967296
    // is reported, where GetInt would cut it to 0.
    constexpr int kAny = std::numeric_limits<int32_t>::max();
    if (config.IsObject()) {
        CheckSetting(config, "vibration", -kAny - 1, kAny, damage);
        CheckSetting(config, "sndValume", 0, 100, damage);
        CheckSetting(config, "musicValume", 0, 100, damage);
        CheckSetting(config, "controll", static_cast<int>(ControllType::Swipes),
                     static_cast<int>(ControllType::Direct), damage);
    }
    if (legal.IsObject()) {
        CheckSetting(legal, "accepted", -kAny - 1, kAny, damage);
        CheckSetting(legal, "version", -kAny - 1, kAny, damage);
    }
    if (damage.empty()) return {};
    Nimbra::DataProcess::BodyVerdict verdict;
    for (const std::string& problem : damage)
        verdict.problem += (verdict.problem.empty() ? "" : "; ") + problem;
    verdict.partial = true;
    verdict.holdsNothing = !holdsAny;
    return verdict;
}

std::unique_ptr<GamePrefs> GamePrefs::TryLoadOrCreate() {
    using Nimbra::DataProcess::ProgressReader;
    using Nimbra::DataProcess::ReadState;
    // A damaged file is kept aside and the backup answers, so the accepted agreement
    // and the volumes survive it. When nothing reads whole, what can be read is.
    auto read = ProgressReader::Read("prefs", &GamePrefs::Verdict);
    for (const Nimbra::DataProcess::DamagedFile& damaged : read.damaged) {
        // Files set aside for another reason send no analytics here but still reach SaveHealth
        // below.
        if (!damaged.bodyRefused) continue;
        using Nimbra::Statistic::CustomEventParam;
        using Nimbra::Statistic::MetricsController;
        MetricsController::LogError(
            "PlayerState", "GamePrefs error: cannot load or Create this instance: Tarvok.Game.GamePrefs",
            "TryLoadOrCreate");
        MetricsController::LogCustomEvent("issue", CustomEventParam("GamePrefs", "TryLoadOrCreate"));
    }
    // Told whenever a file was kept aside, and whether an older copy answered.
    if (!read.damaged.empty())
        Nimbra::DataProcess::SaveHealth::Unreadable(Nimbra::DataProcess::SavedFile::Settings, read.damaged,
                                                    read.state == ReadState::Success && read.whole);
    auto prefs = std::make_unique<GamePrefs>();
    // Follows the read and not the parse, so Gone can also watch a file whose body TryLoad turns
    // down.
    prefs->existed_ = read.state == ReadState::Success;
    if (read.state == ReadState::Success &&
        prefs->TryLoad(std::string(read.rawData.begin(), read.rawData.end()))) {
        // A whole backup answering for a damaged file leaves this false; it takes a body that is
        // itself not whole.
        prefs->rebuilt_ = !read.whole && !read.damaged.empty();
        return prefs;
    }
    // Only config needs starting values: legal keeps its field defaults, which mean no accepted
    // agreement.
    prefs->config.InitNew();
    return prefs;
}

// Capacity 0 makes GetJSON store an empty object for a missing section, so its loader runs on
// defaults: volumes of 100, agreement not accepted.
void GamePrefs::Load(core::Json& document) {
    config.Load(DictionaryExtension::GetJSON(document, "Config", 0));
    legal.Load(DictionaryExtension::GetJSON(document, "legal", 0));
}

// Returns false before any setting is touched or applied when the text is not a JSON object.
bool GamePrefs::TryLoad(const std::string& rawData) {
    core::Json document = Nimbra::DataProcess::Json::Parse(rawData);
    if (!document.IsObject()) return false;
    Load(document);
    return true;
}

// The result refers to saveBuffer_, which the next call writes again; copy it to keep it longer.
const std::string& GamePrefs::Document() {
    serializer_.BeginDocument();
    config.Save(serializer_, "Config");
    legal.Save(serializer_, "legal");
    serializer_.EndDocument();
    return saveBuffer_;
}

void GamePrefs::Save() {
    // Set first, so that both the early return and an exception from the write leave the settings
    // marked unsaved.
    unsaved_ = true;
    // Another copy of the game writes this folder: the settings stay with this one.
    if (engine::DataFolderInUse()) {
        Nimbra::DataProcess::SaveHealth::Written("prefs", Nimbra::DataProcess::WriteFault::InUse);
        return;
    }
    Nimbra::DataProcess::ProgressWriter::Write(std::string_view(Document()), "prefs", &GamePrefs::Verdict);
    unsaved_ = false;
    existed_ = true;
}

bool GamePrefs::Gone() const {
    // existed_ is false until a read or a write succeeds, so a first launch without a file is not
    // taken for a lost one. The error code form keeps exists from throwing.
    std::error_code ec;
    return existed_ && !std::filesystem::exists(Nimbra::Common::PersistentData::Folder() / "prefs.sav", ec);
}

} // namespace Tarvok::Game
