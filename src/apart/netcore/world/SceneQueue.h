#pragma once
// The client's scene work, marshalled to the main thread. Objects of the core name
// their scene objects by handle; the core's threads queue commands under a lock and
// signal an auto-reset event, and the main thread runs them, in order, against the
// scene host that owns the real scene objects.
#include "core/Math.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Tarvok::Core::Battle {

using SceneHandle = uint32_t;
constexpr SceneHandle kNoScene = 0;
// The level root, the parent of every level object.
constexpr SceneHandle kLevelRoot = 1;

// What the client needs of a 3-D scene; called on the main thread only.
class ISceneHost {
public:
    virtual ~ISceneHost() = default;
    virtual void Instantiate(SceneHandle handle, uint16_t scenePrefabID) = 0;
    virtual void SetParent(SceneHandle handle, SceneHandle parent) = 0;
    virtual void SetActive(SceneHandle handle, bool active) = 0;
    virtual void SetLocalPose(SceneHandle handle, core::Vec3 position, float angle) = 0;
    virtual void PlayClip(SceneHandle handle, const std::string& clipName) = 0;
};

class SceneQueue {
public:
    using Command = std::function<void(ISceneHost&)>;

    SceneHandle NewHandle();
    void Post(Command command);
    // Main thread: runs what waits. Returns how many ran.
    size_t Run(ISceneHost& host);
    // Waits until a command is posted after the last wait, or the time passes.
    bool WaitSignal(int milliseconds);

private:
    std::mutex lock_;
    std::vector<Command> waiting_;
    std::condition_variable signal_;
    bool signalled_ = false;
    SceneHandle next_ = kLevelRoot;
};

} // namespace Tarvok::Core::Battle
