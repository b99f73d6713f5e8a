#include "progress/root/GameProgress.h"

#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "framework/FApplication.h"
#include "framework/save/ProgressFiles.h"
#include "framework/statistic/MetricsController.h"
#include "progress/consumables/Consumables.h"
#include "progress/items/Inventory.h"
#include "progress/root/NotificationRequest.h"
#include "progress/root/ProgressNotification.h"
#include "services/notifications/NotificationManager.h"

namespace Tarvok::Progress {
namespace {
using Nimbra::FApplication;
using Nimbra::DataProcess::JSON_Writer;
using Nimbra::Statistic::CustomEventParam;
using Nimbra::Statistic::MetricsController;

// The member text of one section: its named map without the braces around it, so a
// section that throws half-way leaves nothing in the document.
std::string SectionMember(ProgressComponent& section) {
    std::string buffer;
    JSON_Writer writer(buffer);
    writer.BeginDocument();
    section.Save(writer);
    writer.EndDocument();
    return buffer.substr(1, buffer.size() - 2);
}
} // namespace

ProgressSetup LoadProgressSetup(const ConfigSource& source) {
    ProgressSetup setup;
    setup.items = ItemRegistry::Load(source);
    setup.ships = ShipCollectionPrefab::Load(source);
    setup.journey = JourneyStructure::Load(source);
    setup.crates = ChestsCollectionPrefab::Load(source, *setup.items, *setup.ships);
    const RewardPrefabContext context{*setup.items, setup.ships.Get(), setup.crates.Get()};
    setup.pilotPath = PilotPathConfig::Load(source, context);
    setup.achievements = AchievementCollectionConfig::Load(source, context);
    setup.offers = OffersCollection::Load(source, context);
    setup.inaps = InappCollectionData::Load(source);
    setup.adsOffers = AdsOffersCollectionPrefab::Load(source, context);
    setup.tests = TestsCollection::Load(source);
    return setup;
}

GameProgress::GameProgress(ProgressSetup setup)
    : setup_(std::move(setup)) {}

GameProgress::~GameProgress() {
    // After a reset of the application the handlers are gone with it.
    if (!bound_ || !FApplication::HasEnvironments()) return;
    FApplication::Time().OnTick.Remove({this, &GameProgress::Update});
    FApplication::applicationClosed().Remove({this, &GameProgress::SaveOnLeave});
    FApplication::onFocusChanged().Remove({this, &GameProgress::OnFocusChanged});
    Nimbra::Notifications::NotificationManager::onNotifictionRequest().Remove(
        {this, &GameProgress::OnNotificationRequest});
}

core::Ref<GameProgress>
GameProgress::TryLoadOrCreate(ProgressSetup setup,
                              const std::function<void(core::Ref<GameProgress>)>& onCreated) {
    if (!setup.items || !setup.ships || !setup.journey || !setup.crates || !setup.pilotPath ||
        !setup.achievements || !setup.offers || !setup.inaps || !setup.adsOffers)
        throw std::invalid_argument("a profile needs every configuration asset (LoadProgressSetup)");
    if (!setup.presenter) setup.presenter = std::make_shared<IProgressPresenter>();
    const Nimbra::DataProcess::ProgressReadResult read =
        Nimbra::DataProcess::ProgressReader::Read(setup.saveName);
    core::Ref<GameProgress> progress = core::Make<GameProgress>(std::move(setup));
    if (onCreated) onCreated(progress);
    progress->Init();
    if (read.state == Nimbra::DataProcess::ReadState::Success && progress->TryLoad(read.rawData))
        return progress;
    progress->InitNewAll();
    return progress;
}

template <class T>
core::Ref<T> GameProgress::AddSection(core::Ref<T> section) {
    components_.push_back(section);
    return section;
}

void GameProgress::Init() {
    eventBus_ = std::make_unique<ProgressBus>();
    pilot_ = AddSection(core::Make<Tarvok::Progress::Pilot>(*this));
    journey_ = AddSection(core::Make<Journay>(*this));
    hangar_ = AddSection(core::Make<Tarvok::Progress::Hangar>(*this));
    inventory_ = AddSection(core::Make<Tarvok::Progress::Inventory>(*this));
    consumables_ = AddSection(core::Make<Tarvok::Progress::Consumables>(*this));
    crates_ = AddSection(core::Make<ChestsCollection>(*this));
    features_ = AddSection(core::Make<Tarvok::Progress::Features>(*this));
    premium_ = AddSection(core::Make<Tarvok::Progress::Premium>(*this));
    store_ = AddSection(core::Make<StoreState>(*this));
    statistic_ = AddSection(core::Make<Statistic>(*this));
    social_ = AddSection(core::Make<SocialNetworks>(*this));
    metadata_ = AddSection(core::Make<PlayerMetadataComponent>(*this));
    for (const core::Ref<ProgressComponent>& section : std::vector(components_))
        section->PlayerCreated();
    FApplication::Time().OnTick.Add({this, &GameProgress::Update});
    FApplication::applicationClosed().Add({this, &GameProgress::SaveOnLeave});
    FApplication::onFocusChanged().Add({this, &GameProgress::OnFocusChanged});
    Nimbra::Notifications::NotificationManager::onNotifictionRequest().Add(
        {this, &GameProgress::OnNotificationRequest});
    bound_ = true;
}

ProgressComponent* GameProgress::Component(std::string_view name) const {
    for (const core::Ref<ProgressComponent>& section : components_)
        if (section->Name() == name) return section.Get();
    return nullptr;
}

void GameProgress::InitNewAll() {
    for (const core::Ref<ProgressComponent>& section : components_)
        section->InitNew();
    needSave_ = false;
    for (const core::Ref<ProgressComponent>& section : components_)
        section->PlayerReady();
}

bool GameProgress::TryLoad(std::span<const uint8_t> body) {
    const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
    core::JsonError error;
    const core::Json document = core::ParseJson(text, &error);
    if (!document.IsObject()) return false;
    for (const core::Ref<ProgressComponent>& section : components_)
        ParseSection(*section, document.Find(section->Name()));
    // Cleared before the ready step, so what the sections decide there (a daily
    // redraw, an offer fired) is written on the first tick and not redone next start.
    needSave_ = false;
    for (const core::Ref<ProgressComponent>& section : components_)
        section->PlayerReady();
    loaded_ = true;
    return true;
}

void GameProgress::ParseSection(ProgressComponent& section, const core::Json* member) {
    if (member && member->IsObject()) {
        try {
            section.Parse(*member);
            return;
        } catch (const std::exception& failure) {
            core::Log::Error("Component parse error {}: {}", section.ClassName(), failure.what());
        }
    } else if (member) {
        core::Log::Warning("Progress section '{}' is {}, not an object: started new", section.Name(),
                           member->KindName());
    }
    try {
        section.InitNew();
    } catch (const std::exception& failure) {
        core::Log::Error("Component init error {}: {}", section.ClassName(), failure.what());
    }
}

std::string GameProgress::GetSaveBlob() {
    std::string document = "{";
    for (const core::Ref<ProgressComponent>& section : components_) {
        try {
            std::string member = SectionMember(*section);
            if (document.size() > 1) document += ',';
            document += member;
        } catch (const std::exception& failure) {
            core::Log::Error("Section '{}' could not be saved: {}", section->Name(), failure.what());
            MetricsController::LogError("SaveProgress", failure.what(), section->ClassName());
            MetricsController::LogCustomEvent(
                "issue", CustomEventParam("SaveProgress", std::vector<CustomEventParam>{}));
        }
    }
    document += '}';
    return document;
}

bool GameProgress::SaveAction(std::vector<uint8_t>& bytes) {
    const std::string document = GetSaveBlob();
    bytes.assign(document.begin(), document.end());
    try {
        Nimbra::DataProcess::ProgressWriter::Write(std::span<const uint8_t>(bytes), setup_.saveName);
    } catch (const std::exception& failure) {
        // The flag stays set, so the next tick tries again; the tick goes on.
        core::Log::Error("Progress could not be written: {}", failure.what());
        return false;
    }
    needSave_ = false;
    return true;
}

void GameProgress::SaveImmedeate() {
    if (!needSave_) return;
    std::vector<uint8_t> bytes;
    SaveAction(bytes);
}

void GameProgress::CheckSave() {
    if (!needSave_) return;
    std::vector<uint8_t> bytes;
    if (SaveAction(bytes)) TryCloudSave(bytes);
}

void GameProgress::SaveOnLeave() {
    // The play time since its last write is a change too.
    needSave_ = true;
    CheckSave();
}

void GameProgress::OnFocusChanged(Nimbra::ApplicationFocusChanged& change) {
    if (!change.FocusState) SaveOnLeave();
}

void GameProgress::TryCloudSave(std::span<const uint8_t> bytes) {
    if (!setup_.cloudWrite || !setup_.cloudReady || !setup_.cloudReady()) return;
    const int32_t now = FApplication::Time().LocalTime();
    if (now < nextCloudSave_) return;
    nextCloudSave_ = now + kCloudSaveIntervalSeconds;
    setup_.cloudWrite(bytes, CLOUD_SAVE_FILE, statistic_->IngameTime());
}

void GameProgress::Update() {
    for (const core::Ref<ProgressComponent>& section : std::vector(components_))
        section->EarlyUpdate();
    CheckSave();
    for (const core::Ref<ProgressComponent>& section : std::vector(components_))
        section->Update();
}

void GameProgress::PushNotificationsRequest(NotificationRequest& request) {
    for (const core::Ref<ProgressComponent>& section : components_)
        section->PushRequest(request);
}

void GameProgress::OnNotificationRequest(Nimbra::Notifications::NotificationRequest& request) {
    NotificationRequest wanted;
    PushNotificationsRequest(wanted);
    for (const PushNotification& record : wanted.Notifications())
        request.Add(core::Make<ProgressNotification>(record));
}

} // namespace Tarvok::Progress
