#pragma once
// The first scene until the game's own start-up takes over: the battle camera's view
// of a jet flying up a fogged coast, its engines burning, with two hostile craft
// crossing ahead; or, asked to fly the level, the first baked level played by the
// simulation in its own scene. Everything comes from the baked content; what is
// missing is left out.
#include "core/Ref.h"
#include "engine/render/Color.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Material;
class SceneObject;
struct Time;
} // namespace engine

namespace app {

class BattleShowcase;

class FlightShowcase {
public:
    FlightShowcase(engine::Engine& engine, const std::filesystem::path& contentFolder, bool flyLevel = false);
    ~FlightShowcase();
    FlightShowcase(const FlightShowcase&) = delete;
    FlightShowcase& operator=(const FlightShowcase&) = delete;

    int TerrainChunks() const { return static_cast<int>(chunks_.size()); }
    bool HasJet() const { return static_cast<bool>(jet_); }
    bool FliesLevel() const { return static_cast<bool>(battle_); }
    // A held flight stands still in the air: the coast and the craft stop.
    void SetHeld(bool held) { held_ = held; }
    bool Held() const { return held_; }
    double FlightSeconds() const { return flightSeconds_; }

    // What the camera clears to where no ground is drawn: the haze of the fog.
    static constexpr engine::Color kHaze{153.0f / 255.0f, 168.0f / 255.0f, 178.0f / 255.0f, 1.0f};
    // The battle camera: vertical field of view and pitch in degrees, height above the ground.
    static constexpr float kFieldOfViewDegrees = 50.0f;
    static constexpr float kPitchDegrees = 73.5f;
    static constexpr float kCameraHeight = 336.0f;
    // Craft fly in this plane; the ground lies at 0.
    static constexpr float kFlightHeight = 100.0f;
    static constexpr float kScrollUnitsPerSecond = 24.0f;
    // Craft are drawn larger than their models, so they read at the battle camera's distance.
    static constexpr float kCraftScale = 2.2f;

private:
    struct Chunk {
        core::Ref<engine::SceneObject> object;
        float z;
    };
    void PoseModels(const std::filesystem::path& contentFolder);
    void AddLights();
    void AddTerrain(const std::filesystem::path& folder);
    core::Ref<engine::SceneObject> AddModel(const std::filesystem::path& file, const std::string& name,
                                            bool withExhaust);
    void Update(double seconds);

    engine::Engine& engine_;
    std::filesystem::path content_;
    core::Ref<engine::Material> lit_, glow_, ground_;
    core::Ref<engine::SceneObject> root_, camera_, jet_;
    std::vector<core::Ref<engine::SceneObject>> enemies_;
    std::vector<Chunk> chunks_;
    std::unique_ptr<BattleShowcase> battle_;
    float loopLength_ = 0;
    // The flight begins some way up the coast, so the ground already fills the view.
    static constexpr double kLeadInSeconds = 8.0;
    double flightSeconds_ = kLeadInSeconds;
    bool held_ = false;
};

} // namespace app
