/*
 * Feeds arbitrary bytes to the program's parsers and to the code that uses their results.
 * FindReader or Readers gives a named factory; the factory builds a reader, whose constructor sets
 * up the static services it needs, and Read then takes one input after another. Refusing an input
 * is a normal outcome, while broken promises of the JSON code go to Fault. Since clocks, resources
 * and devices are shared statics, destructors withdraw pointers to a reader's own members before
 * those members die.
 */
#include "fuzz/readers/FuzzReaders.h"

#include "apart/netcore/core/ClientCore.h"
#include "apart/netcore/core/NetConfig.h"
#include "apart/netcore/core/ServerCore.h"
#include "apart/netcore/core/Transports.h"
#include "apart/serverapi/Datagramm.h"
#include "core/Object.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "domain/progress/root/ConfigFile.h"
#include "domain/progress/root/GameProgress.h"
#include "domain/simulation/backend/LevelBackend.h"
#include "domain/simulation/connection/LevelConnection.h"
#include "domain/simulation/connection/PlayerSocket.h"
#include "domain/simulation/core/StartLevelData.h"
#include "domain/simulation/core/TextResources.h"
#include "domain/simulation/core/TickSource.h"
#include "domain/simulation/core/UpdateInterval.h"
#include "engine/TimeClock.h"
#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/TextureLoader.h"
#include "framework/FApplication.h"
#include "framework/common/Clocks.h"
#include "framework/common/Utillities.h"
#include "framework/environments/Environment.h"
#include "framework/json/JsonFacade.h"
#include "framework/save/ProgressFiles.h"
#include "ui/elements/Element.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GUI.h"
#include "ui/style/StyleParser.h"
#include "ui/text/Font.h"
#include "ui/text/glyphs/CharacterList.h"
#include "ui/text/packer/GlyphPacker.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// A fault of the reader itself: no reader may let this out, and no harness catches it.
[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "reader fault: %s\n", what.c_str());
    // Ends the process instead of throwing, because several readers catch std::exception and could
    // swallow a thrown fault.
    std::abort();
}

// A view of the same bytes, without a copy or a terminating zero; it is good only as long as the
// input is.
std::string_view Text(std::span<const uint8_t> input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

fs::path ScratchFolder(const char* reader) {
    // The process id and the reader's name keep parallel runs and different readers out of each
    // other's files.
    const fs::path folder =
        fs::temp_directory_path() / ("tarvok-fuzz-" + std::to_string(::getpid()) + "-" + reader);
    fs::create_directories(folder);
    return folder;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // Truncation leaves nothing of a longer earlier file. The temporary stream closes at the end
    // of the statement, so the bytes are there for whoever reads next.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The environment handed to FApplication by readers that need the application running. Its actions
// are empty and it has no GUI, so what happens during a read comes from the input.
class QuietEnvironment : public Nimbra::Environments::Environment {
public:
    std::string TypeName() const override { return "Fuzz"; }

protected:
    core::Ref<Nimbra::Environments::IEnvironmentGui> CreateGUI() override { return nullptr; }
    void ActivationAction() override {}
    void DeactivationAction() override {}
    void DeleteAction() override {}
    void UpdateAction() override {}
};

// JSON: whatever parses writes back to a text that parses to the same writing.
class JsonReader : public Reader {
public:
    void Read(std::span<const uint8_t> input) override {
        core::JsonError error;
        const core::Json value = core::ParseJson(Text(input), &error);
        if (error.Failed()) {
            // Lines and columns count from 1. The offset may equal the size, as an error at the
            // end of a 3-byte input sits at offset 3, but not exceed it.
            if (error.line < 1 || error.column < 1 || error.offset > input.size())
                Fault("error place " + error.Text());
            return;
        }
        // The first writing is the reference, not the input, since spacing and the like may change
        // in the first round. From then on, parsing and writing must give the same text.
        const std::string written = core::WriteJson(value);
        core::JsonError again;
        const core::Json reread = core::ParseJson(written, &again);
        if (again.Failed()) Fault("written JSON does not read back: " + again.Text());
        if (core::WriteJson(reread) != written) Fault("JSON changes on a second round: " + written);
        // The framework's facade over the same parser.
        std::string facadeError;
        (void)Nimbra::DataProcess::Json::Parse(Text(input), &facadeError);
    }
};

// Saves: the file layer, then the profile reading the document it holds.
class SaveReader : public Reader {
public:
    SaveReader()
        : folder_(ScratchFolder("save")) {
        // A manual clock moves only when told to, so the same input meets the same time on each
        // run.
        Nimbra::Common::Clocks::Use(&clock_);
        // The profile code looks for saves in this folder, the same one Read writes to.
        Nimbra::Common::PersistentData::SetFolder(folder_);
        Nimbra::FApplication::InitApplication([] { return core::Make<QuietEnvironment>(); });
        // The configuration is loaded once from the source tree and reused for the inputs that
        // follow.
        setup_ = Tarvok::Progress::LoadProgressSetup(
            Tarvok::Progress::FolderConfigSource(TARVOK_SOURCE_DIR "/content"));
        // Has to agree with the "fuzz.sav" that Read writes, so that the profile opens the input.
        setup_.saveName = "fuzz";
    }
    ~SaveReader() override {
        // Objects waiting for release go first, while the clock is still installed; then the
        // static pointer to the member clock is withdrawn.
        core::ReleaseRemoved();
        Nimbra::Common::Clocks::Use(nullptr);
        std::error_code ec;
        // The error_code form reports a failed removal through ec, where the other form would
        // throw out of a destructor.
        fs::remove_all(folder_, ec);
    }
    void Read(std::span<const uint8_t> input) override {
        // Damaged inputs are kept aside beside the save; each input starts clean.
        std::error_code ec;
        fs::remove_all(folder_, ec);
        fs::create_directories(folder_, ec);
        WriteFile(folder_ / "fuzz.sav", Text(input));
        // The file layer is tried alone first, and the profile is loaded only if it reports
        // success. Nothing here catches exceptions, so one from either layer leaves Read.
        const auto read = Nimbra::DataProcess::ProgressReader::ReadFile(folder_ / "fuzz.sav");
        if (read.state == Nimbra::DataProcess::ReadState::Success) {
            core::Ref<Tarvok::Progress::GameProgress> profile =
                Tarvok::Progress::GameProgress::TryLoadOrCreate(setup_, nullptr);
            // Moves time on and lets the application notice it, so the loaded profile also lives
            // through a time step.
            clock_.Advance(1);
            Nimbra::FApplication::Time().Update();
            // The reference is dropped before ReleaseRemoved runs, so the profile does not linger
            // into the next input.
            profile = nullptr;
        }
        core::ReleaseRemoved();
    }

private:
    engine::ManualClock clock_;
    fs::path folder_;
    Tarvok::Progress::ProgressSetup setup_;
};

// Styles: applied to an element of a screen, which is then laid out.
class StyleReader : public Reader {
public:
    StyleReader() {
        // The render device and the shader folder come before the camera and the GUI, which are
        // set up on top of them. The null device lets this run without a graphics card.
        engine::Graphics::SetDevice(std::make_unique<engine::NullRenderDevice>());
        engine::ShaderLibrary::SetContentRoot(fs::path(TARVOK_SOURCE_DIR) / "content");
        Nimbra::UI::CameraGUI::Init();
        // Gives the layout its screen size, 1080 by 1920, since no real window supplies one.
        Nimbra::UI::CameraGUI::Update(1080, 1920);
        Nimbra::UI::GUI::Init(Nimbra::UI::UnitType::points);
        gui_ = core::Make<Nimbra::UI::GUI>("Fuzz");
    }
    ~StyleReader() override {
        // Takes down in reverse: the GUI and its removed objects first, then the shaders, then the
        // device.
        gui_->Remove();
        gui_.Reset();
        core::ReleaseRemoved();
        core::ReleaseRemoved();
        engine::ShaderLibrary::Clear();
        engine::Graphics::SetDevice(nullptr);
    }
    void Read(std::span<const uint8_t> input) override {
        auto element = Nimbra::UI::New<Nimbra::UI::Rect>();
        // The element joins the tree before the style is applied, so the Update below lays it out
        // with the GUI.
        gui_->RootNode().Append(*element);
        // An exception is an allowed answer to a bad style. The layout still runs afterwards, with
        // whatever had been applied before the throw, and stands outside the try so that its own
        // exceptions are not hidden.
        try {
            Nimbra::UI::StyleParser::ApplyStyle(Text(input), *element);
        } catch (const std::exception&) {}
        gui_->Update();
        // Without the removal, elements would pile up in the shared GUI and one input would affect
        // the next.
        element->Remove();
        core::ReleaseRemoved();
    }

private:
    core::Ref<Nimbra::UI::GUI> gui_;
};

// Text markup: laid out in the game's own glyph set.
class MarkupReader : public Reader {
public:
    MarkupReader()
        : resources_(TARVOK_TEST_CONTENT) {
        // The texture loader is registered and the resources published before the glyph set and
        // the font are created, as those are read from content.
        engine::RegisterTextureLoader(resources_);
        Nimbra::Common::Utillities::SetResources(&resources_);
        Nimbra::FApplication::InitApplication([] { return core::Make<QuietEnvironment>(); });
        Nimbra::UI::CharacterList::Init();
        Nimbra::UI::GlyphPacker::Init();
        font_ = Nimbra::UI::Font::CreateDistanceFeildFont({"system"});
    }
    ~MarkupReader() override {
        // The font goes while the resources are still published; the static pointer is cleared
        // before resources_ is destroyed.
        font_.Reset();
        core::ReleaseRemoved();
        Nimbra::Common::Utillities::SetResources(nullptr);
    }
    void Read(std::span<const uint8_t> input) override {
        Nimbra::UI::TextRenderingParams params;
        // Asks for the map of character positions too, so that this part of the layout code also
        // sees the input.
        params.generatePositionMap = true;
        params.style.areaSize = {300, 200};
        // The alignment follows the length: 5 bytes are centred, 4 are set left. Both get covered,
        // and an input still repeats exactly.
        params.style.align = input.size() % 2 ? Nimbra::UI::TextAlign::center : Nimbra::UI::TextAlign::left;
        Nimbra::UI::TextMesh mesh;
        mesh.mesh = core::Make<engine::Mesh>();
        try {
            font_->CreateTextMesh(Text(input), params, mesh);
        } catch (const std::exception&) {}
        // One frame of a sixtieth of a second lets the application do its per-frame work before
        // the next input.
        Nimbra::FApplication::UpdateCycle(1.0f / 60);
        core::ReleaseRemoved();
    }

private:
    engine::Resources resources_;
    core::Ref<Nimbra::UI::Font> font_;
};

// Levels: a level file read and flown for a second with one player in it.
class LevelReader : public Reader {
public:
    LevelReader()
        : resources_(std::string(TARVOK_TEST_CONTENT)) {}
    void Read(std::span<const uint8_t> input) override {
        using namespace Tarvok::Battle;
        core::JsonError error;
        core::Json config = core::ParseJson(Text(input), &error);
        // The kind of the value decides, so a valid text such as [1] stops here as well.
        if (!config.IsObject()) return;
        int64_t clockMs = 0;
        // A constant tick and a hand-driven stopwatch replace real time, so a level plays the same
        // way on each run.
        Core::SetTickSource([] { return 4242; });
        Core::UpdateInterval::SetStopwatch([&] { return clockMs; });
        try {
            // A minimal player: one plane, one main weapon with an empty config and 100 hit
            // points. The level comes from the input, the player does not.
            Core::PlayerDefinition_New player;
            player.PlaneData.EntityID = "player.plane.falcon";
            player.PlaneData.Characteristics.AttakKoef = 1.0f;
            player.hitPoints = 100;
            Tarvok::Model::EquipmentConfig weapon;
            weapon.EntityID = "player.wpn.main.machingun";
            weapon.Config = core::Json::NewObject();
            player.EquipmentConfigs.push_back(weapon);
            Core::StartLevelData start("fuzz", "music", Tarvok::Model::Difficulty::Normal, 0, {player});
            start.SetConfig(std::move(config));
            // Socket, connection and services are declared before the level, which receives the
            // socket's address, so they are destroyed after it.
            BackEnd::DirectPlayerSocket socket;
            BackEnd::DirectLevelConnection connection(socket);
            BackEnd::BattleServices services;
            services.Resources = &resources_;
            core::Ref<BackEnd::LevelBackend> level =
                BackEnd::LevelBackend::Create(start, {&socket}, services);
            level->Start();
            connection.Controll.StartNewTarget();
            // 120 frames of 8 ms make 960 ms, about one second of play.
            for (int frame = 0; frame < 120; ++frame) {
                clockMs += 8;
                Core::UpdateInterval::Update();
                // The interval may hold no full step after 8 ms; level and connection are then
                // left alone until enough time has gathered.
                if (Core::UpdateInterval::Current().Steps > 0) {
                    level->Update();
                    connection.Update();
                }
                core::ReleaseRemoved();
            }
            // Ends the level inside the try, while the socket and the services it was given still
            // exist.
            level.Reset();
        } catch (const std::exception& e) {
            // A refused level is an expected result and passes silently unless the variable is
            // set.
            if (std::getenv("TARVOK_FUZZ_VERBOSE")) std::fprintf(stderr, "level refused: %s\n", e.what());
        }
        core::ReleaseRemoved();
        // Reached after a caught exception too. The stopwatch refers to the local clockMs, so it
        // must be taken out before Read returns.
        Core::SetTickSource({});
        Core::UpdateInterval::SetStopwatch({});
    }

private:
    Tarvok::Battle::Core::FolderTextResources resources_;
};

// Packets: the first byte picks the receiver, the rest is the packet.
class PacketReader : public Reader {
public:
    PacketReader()
        : root_(ScratchFolder("packet")) {
        const fs::path data = root_ / "data";
        // Writes a small data set of its own, so packets meet a working game without the real
        // content. The files refer to each other by number and path, and have to be changed
        // together.
        WriteFile(
            root_ / "content/netcore/levels.json",
            R"~({"head":{"version":1},"library":{"count":1,"items":[{"id":1,"name":"First","path":"level1.json","startPos":"0;0;1095"}]}})~");
        WriteFile(root_ / "content/netcore/prefabs.json",
                  R"~({"library":[{"ID":2,"Category":2,"Prefab":"jet"}]})~");
        // Three prefabs: 1 is the player, 3 the plane that the level places, 10 the shot that the
        // client config names. Changing a number here means changing it there too.
        WriteFile(data / "objects.json", R"~({
  "ObjectPrefab_1": {"PrefabID": 1, "PrefabDescription": "player", "ObjectCategoryID": 2, "RegularUpdated": true,
    "ScenePrefabID": 2, "Colliders": {"Collider_0": {"ShapeType": "e2ct_circle", "Shape": [], "Center": "(0, 0)", "Radius": 1}},
    "States": {"State_0": {"StateName": "Idle", "StateID": 0, "Looped": true, "Speed": 0, "AngleSpeed": 0,
      "Direction": "(0, 0, 1)", "Activitities": {"Activity_0": {"DefaultAnimation": "", "Looped": true, "Duration": 1,
      "TraectoryScale": 1, "Traectory": ""}}}},
    "Animations": {}},
  "ObjectPrefab_3": {"PrefabID": 3, "PrefabDescription": "plane", "ObjectCategoryID": 3, "RegularUpdated": true,
    "ScenePrefabID": 3, "Colliders": {"Collider_0": {"ShapeType": 1, "Shape": [], "Center": "(0, 0)", "Radius": 2}},
    "States": {"State_0": {"StateName": "Hold", "StateID": 0, "Looped": true, "Speed": 0, "AngleSpeed": 0,
      "Direction": "(0, 0, 1)", "Activitities": {}}},
    "Animations": {}},
  "ObjectPrefab_10": {"PrefabID": 10, "CategoryID": 0, "Controller": 0, "ShotSpeed": 3, "RotateSpeed": 0,
    "DamageValue": 6, "ScenePrefabID": 11}
})~");
        // One plane with 10 hit points, placed at 1100 on the third axis; the level list starts
        // the player at 1095, 5 units short of it.
        WriteFile(
            data / "level1.json",
            R"~({"LevelQueue":{"2":{"5":{"PrefabID":3,"Position":"(0, 0, 1100)","Angle":0,"HitPoints":10,"ScenePrefabID":3}}}})~");
        // "netcore/levels" is a path without extension under the content folder, while
        // "/objects.json" is the file written at the root of the data folder.
        WriteFile(
            data / "Resources/data/Objects/server_cfg.json",
            R"~({"ObjectDataFile":"/objects.json","Levels":"netcore/levels","PacketDataSize":1432,)~"
            R"~("CurrentLevelID":0,"ShotsPoolSize":50,"DefaultUpdateRate":60,"PhysicsUpdatesPerSecond":3,)~"
            R"~("PlayerShotsCategory":0,"EnemyShotsCategory":1,"GameFieldVSize":1024,"ListenPort":0,)~"
            R"~("CollisionMatrix":{"Category_0":[false,false,false,true]}})~");
        WriteFile(
            data / "Resources/data/Objects/client_cfg.json",
            R"~({"ServerIP":16777343,"ServerPort":0,"Levels":"netcore/levels","PrefabLibrary":"netcore/prefabs",)~"
            R"~("ObjectDataFile":"/objects.json","PacketDataSize":16,"CurrentLevelID":0,"CameraPrefabID":9,)~"
            R"~("ShotsPoolSize":30,"PrefabID":1,"PlayerShotsCategory":0,"HitPoints":100,"DefaultPlayerShotID":10,)~"
            R"~("TimeToReload":0.5,"ScenePrefabID":2,"ShotID":10,"TargetCategoryID":3,"StartShotPosition":"(0, 0, 1)"})~");
        // The configs name files by resource path, so the resources are in place before the two
        // Load calls.
        resources_ = std::make_unique<engine::Resources>(root_ / "content");
        Nimbra::Common::Utillities::SetResources(resources_.get());
        Tarvok::Core::Battle::ServerConfig::Load(data);
        Tarvok::Core::Battle::ClientConfig::Load(data);
    }
    ~PacketReader() override {
        // The static pointer would otherwise outlive resources_, which goes with this reader.
        Nimbra::Common::Utillities::SetResources(nullptr);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void Read(std::span<const uint8_t> input) override {
        using namespace Tarvok::Core::Battle;
        // Guards both the look at the first byte and the begin() + 1 below it.
        if (input.empty()) return;
        const std::vector<uint8_t> packet(input.begin() + 1, input.end());
        // The remainder by 3 chooses: 0 for the client, 1 for the server, 2 for the datagram. A
        // first byte of 5 gives 2, a 7 gives 1.
        if (input[0] % 3 == 2) {
            // A datagram of the server API: valid or not, reading its fields stays inside it.
            (void)Nimbra::Net::Sockets::DatagramValid(packet, 0x5eed);
            // A packet shorter than the header is not opened as a datagram, only passed to the
            // validity check.
            if (packet.size() < static_cast<size_t>(Nimbra::Net::Sockets::kDatagramHeader)) return;
            Nimbra::Net::Sockets::InDatagram datagram(packet);
            try {
                // The out_of_range at the end of the data is the way out of this loop; an
                // exception of another type leaves Read.
                for (;;)
                    (void)datagram.ReadByte();
            } catch (const std::out_of_range&) {}
            return;
        }
        // The battle core's packets, to the client or from a stranger to the server.
        Client::ClientCore client(EGameMode::esm_Single, true, false);
        // A few ticks first, so that the packet meets a session already running and not one just
        // constructed.
        for (int i = 0; i < 3; ++i)
            client.Tick(0.01f);
        if (input[0] % 3 == 0) {
            // Not wrapped in a try: an exception from decoding is passed on to the caller of Read.
            client.DecodeIncomingMessage(packet);
        } else {
            // A second sender that is pointed at the server's network component without joining as
            // a player. It stays in scope while the server ticks and handles the message.
            DirectClientSide stranger;
            stranger.Server = &client.server()->NetworkComponent();
            stranger.SendMessage(packet);
            client.server()->Tick(0.01f);
        }
        // One more tick lets the client act on whatever state the packet left behind.
        client.Tick(0.01f);
        core::ReleaseRemoved();
    }

private:
    fs::path root_;
    std::unique_ptr<engine::Resources> resources_;
};

// Gives each reader type a plain function with the same signature. The costly setup in the
// constructors runs when that function is called, not when the table is built.
template <class T>
std::unique_ptr<Reader> Open() {
    return std::make_unique<T>();
}

// The table is static, so spans and pointers to its entries stay valid. Names must be unique,
// since the search stops at the first match.
const ReaderKind kReaders[] = {
    {"json", Open<JsonReader>},     {"save", Open<SaveReader>},   {"style", Open<StyleReader>},
    {"markup", Open<MarkupReader>}, {"level", Open<LevelReader>}, {"packet", Open<PacketReader>},
};

} // namespace

std::span<const ReaderKind> Readers() { return kReaders; }

// Compares the full name, case included, and returns null for an unknown one, so callers must
// check.
const ReaderKind* FindReader(std::string_view name) {
    for (const ReaderKind& reader : kReaders)
        if (name == reader.name) return &reader;
    return nullptr;
}

} // namespace fuzz
