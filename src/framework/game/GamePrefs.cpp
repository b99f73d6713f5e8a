#include "framework/game/GamePrefs.h"

#include "core/Log.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/device/VibrationManager.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"
#include "framework/save/ProgressFiles.h"
#include "framework/statistic/MetricsController.h"

#include <algorithm>

namespace Tarvok::Game {

using Nimbra::DataProcess::DictionaryExtension;

// A file may hold any number; the game only ever offers the range.
void Config::Load(const core::Json& data) {
    vibration = DictionaryExtension::GetInt(data, "vibration", 1) != 0;
    Nimbra::Common::VibrationManager::SetEnabled(vibration);
    ChangeAudio(std::clamp(DictionaryExtension::GetInt(data, "sndValume", 100), 0, 100));
    ChangeMusic(std::clamp(DictionaryExtension::GetInt(data, "musicValume", 100), 0, 100));
    ChangeControllType(static_cast<ControllType>(std::clamp(DictionaryExtension::GetInt(data, "controll", 0),
                                                            static_cast<int>(ControllType::Swipes),
                                                            static_cast<int>(ControllType::Direct))));
}

void Config::Save(Nimbra::DataProcess::JSON_Writer& w, const std::string& name) const {
    w.BeginMap(name);
    w.WriteInt("vibration", vibration ? 1 : 0);
    w.WriteInt("sndValume", audioValume);
    w.WriteInt("musicValume", musicValume);
    w.WriteInt("controll", static_cast<int>(ControlType));
    w.EndMap();
}

void Config::InitNew() {
    vibration = false;
    Nimbra::Common::VibrationManager::SetEnabled(false);
    ChangeMusic(100);
    ChangeAudio(100);
    ControlType = ControllType::Swipes;
}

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

GamePrefs::GamePrefs()
    : serializer_(saveBuffer_) {
    saveBuffer_.reserve(10240);
}

std::string GamePrefs::DocumentProblem(std::span<const uint8_t> body, core::Json* out) {
    if (body.empty()) return "the settings are empty";
    std::string error;
    core::Json document = Nimbra::DataProcess::Json::Parse(
        std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), &error);
    if (!error.empty()) return "the settings are not JSON: " + error;
    if (!document.IsObject())
        return std::string("the settings are a JSON ") + document.KindName() + ", not an object";
    const core::Json* config = document.Find("Config");
    const core::Json* legal = document.Find("legal");
    if (!(config && config->IsObject()) && !(legal && legal->IsObject()))
        return "the settings hold no section";
    if (out) *out = std::move(document);
    return {};
}

std::unique_ptr<GamePrefs> GamePrefs::TryLoadOrCreate() {
    using Nimbra::DataProcess::ProgressReader;
    using Nimbra::DataProcess::ReadState;
    // A damaged file is kept aside and the backup answers, so the accepted agreement
    // and the volumes survive it.
    core::Json document;
    auto read = ProgressReader::Read(
        "prefs", [&](std::span<const uint8_t> body) { return DocumentProblem(body, &document); });
    for (const Nimbra::DataProcess::DamagedFile& damaged : read.damaged) {
        if (!damaged.bodyRefused) continue;
        using Nimbra::Statistic::CustomEventParam;
        using Nimbra::Statistic::MetricsController;
        MetricsController::LogError(
            "PlayerState", "GamePrefs error: cannot load or Create this instance: Tarvok.Game.GamePrefs",
            "TryLoadOrCreate");
        MetricsController::LogCustomEvent("issue", CustomEventParam("GamePrefs", "TryLoadOrCreate"));
    }
    auto prefs = std::make_unique<GamePrefs>();
    if (read.state == ReadState::Success) {
        prefs->Load(document);
        return prefs;
    }
    prefs->config.InitNew();
    return prefs;
}

void GamePrefs::Load(core::Json& document) {
    config.Load(DictionaryExtension::GetJSON(document, "Config", 0));
    legal.Load(DictionaryExtension::GetJSON(document, "legal", 0));
}

bool GamePrefs::TryLoad(const std::string& rawData) {
    core::Json document = Nimbra::DataProcess::Json::Parse(rawData);
    if (!document.IsObject()) return false;
    Load(document);
    return true;
}

const std::string& GamePrefs::Document() {
    serializer_.BeginDocument();
    config.Save(serializer_, "Config");
    legal.Save(serializer_, "legal");
    serializer_.EndDocument();
    return saveBuffer_;
}

void GamePrefs::Save() {
    Nimbra::DataProcess::ProgressWriter::Write(
        std::string_view(Document()), "prefs",
        [](std::span<const uint8_t> body) { return DocumentProblem(body, nullptr); });
}

} // namespace Tarvok::Game
