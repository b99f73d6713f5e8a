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
using Nimbra::DataProcess::ProgressWriter;
using Nimbra::Statistic::CustomEventParam;
using Nimbra::Statistic::MetricsController;

using Nimbra::DataProcess::ProgressReader;

// The member text of one section: its named map without the braces around it.
std::string SectionMember(ProgressComponent& section) {
    std::string buffer;
    JSON_Writer writer(buffer);
    writer.BeginDocument();
    section.Save(writer);
    writer.EndDocument();
    return buffer.substr(1, buffer.size() - 2);
}

// A body is a profile when it is a JSON object holding at least one section as an
// object: anything else (cut short, scrambled, another shape) is a damaged file and
// the backup is read instead. Empty when it is; the document goes to *out.
std::string DocumentProblem(std::span<const uint8_t> body,
                            const std::vector<core::Ref<ProgressComponent>>& sections, core::Json* out) {
    core::JsonError error;
    core::Json document =
        core::ParseJson(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()), &error);
    if (error.Failed()) return "the profile is not JSON: " + error.Text();
    if (!document.IsObject())
        return std::string("the profile is a JSON ") + document.KindName() + ", not an object";
    for (const core::Ref<ProgressComponent>& section : sections) {
        const core::Json* member = document.Find(section->Name());
        if (member && member->IsObject()) {
            if (out) *out = std::move(document);
            return {};
        }
    }
    return "the profile holds no section";
}
} // namespace

SaveSectionError::SaveSectionError(const std::string& section, const std::string& className,
                                   const std::string& failure)
    : std::runtime_error("section '" + section + "' could not be saved: " + failure)
    , section_(section)
    , className_(className)
    , failure_(failure) {}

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
    core::Ref<GameProgress> progress = core::Make<GameProgress>(std::move(setup));
    if (onCreated) onCreated(progress);
    progress->Init();
    // The sections know their names now, so the read can tell a profile from a damaged
    // file; each damaged one is kept aside and the backup is tried.
    core::Json document;
    const Nimbra::DataProcess::ProgressReadResult read =
        ProgressReader::Read(progress->setup_.saveName, [&](std::span<const uint8_t> body) {
            return DocumentProblem(body, progress->components_, &document);
        });
    for (const Nimbra::DataProcess::DamagedFile& damaged : read.damaged)
        if (damaged.bodyRefused) ProgressReader::ReportInvalid(damaged.problem);
    if (read.state != Nimbra::DataProcess::ReadState::Success) {
        progress->InitNewAll();
        return progress;
    }
    if (!progress->TryLoad(document)) {
        // Part of the file did not read: it must not become the backup, so it is kept
        // aside, and the profile as read now is written on the next tick.
        const std::filesystem::path kept = ProgressReader::SetAside(read.file);
        core::Log::Warning("Save file {} did not read whole: kept as {}", read.file.string(),
                           kept.empty() ? std::string("nothing (it could not be moved)")
                                        : kept.filename().string());
        progress->MarkAsDirty();
    }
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

bool GameProgress::TryLoad(const core::Json& document) {
    bool whole = true;
    for (const core::Ref<ProgressComponent>& section : components_)
        whole = ParseSection(*section, document.Find(section->Name())) && whole;
    // Cleared before the ready step, so what the sections decide there (a daily
    // redraw, an offer fired) is written on the first tick and not redone next start.
    needSave_ = false;
    for (const core::Ref<ProgressComponent>& section : components_)
        section->PlayerReady();
    loaded_ = true;
    return whole;
}

bool GameProgress::ParseSection(ProgressComponent& section, const core::Json* member) {
    if (member && member->IsObject()) {
        try {
            section.Parse(*member);
            return true;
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
    // A section an older profile did not have yet is no damage.
    return member == nullptr;
}

std::string GameProgress::GetSaveBlob() {
    std::string document = "{";
    for (const core::Ref<ProgressComponent>& section : components_) {
        std::string member;
        try {
            member = SectionMember(*section);
        } catch (const std::exception& failure) {
            throw SaveSectionError(section->Name(), section->ClassName(), failure.what());
        }
        if (document.size() > 1) document += ',';
        document += member;
    }
    document += '}';
    return document;
}

bool GameProgress::SaveAction(std::vector<uint8_t>& bytes) {
    std::string document;
    try {
        document = GetSaveBlob();
    } catch (const SaveSectionError& failure) {
        // Written without that section, the profile would start it new on the next
        // load: nothing is written, the last good file stays, and the flag stays set
        // so the next tick tries again. One report for each run of failed saves.
        if (!saveBlocked_) {
            core::Log::Error("Progress not saved: {}", failure.what());
            MetricsController::LogError("SaveProgress", failure.Failure(), failure.ClassName());
            MetricsController::LogCustomEvent(
                "issue", CustomEventParam("SaveProgress", std::vector<CustomEventParam>{}));
        }
        saveBlocked_ = true;
        return false;
    }
    saveBlocked_ = false;
    bytes.assign(document.begin(), document.end());
    try {
        ProgressWriter::Write(
            std::span<const uint8_t>(bytes), setup_.saveName,
            [&](std::span<const uint8_t> body) { return DocumentProblem(body, components_, nullptr); });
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
