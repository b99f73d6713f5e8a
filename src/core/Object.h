#pragma once
// The base of everything with identity: elements, environments, entities, items,
// scene objects, assets. It is counted intrusively, so a Ref can be made from a bare
// pointer anywhere, and it can be removed: flagged, unlinked by its owner, and kept
// alive until the frame ends, when its handlers are cleared and the last Ref drops it.
#include <cstdint>

namespace core {

class WeakBlock;

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Flags the object, lets it unlink itself (OnRemove) and hands it to the list
    // released at the frame's end. A second call does nothing.
    void Remove();
    bool IsRemoved() const { return removed_; }

    // Stable for the object's life, never reused within a run.
    uint64_t InstanceId() const { return instanceId_; }

    // Objects alive in this process; tests compare it against a baseline.
    static int64_t LiveCount();

    // Counting, for Ref and Weak only. The names stay out of the way of the many
    // game classes that have a Release of their own.
    void RetainRef() const { ++refs_; }
    void ReleaseRef() const;
    int32_t RefCount() const { return refs_; }
    WeakBlock* Weak() const;

protected:
    // Runs once, right after construction, through Make: the place for virtual calls.
    virtual void SetUp() {}
    // Runs inside Remove: detach from parents and lists, stop what runs.
    virtual void OnRemove() {}
    // Runs at the frame's end for removed objects: clear handlers, animations and
    // bindings, which breaks cycles of captures.
    virtual void OnRelease() {}

private:
    friend void ReleaseRemoved();
    friend void RunSetUp(Object& object);

    mutable int32_t refs_ = 0;
    bool removed_ = false;
    bool released_ = false;
    uint64_t instanceId_;
    mutable WeakBlock* weak_ = nullptr;
};

// The shared record behind every Weak to one object; it outlives the object.
class WeakBlock {
public:
    Object* target = nullptr;
    int32_t refs = 0;
    void AddRef() { ++refs; }
    void Release() {
        if (--refs == 0) delete this;
    }
};

// Drops the objects removed since the last call, after running their OnRelease.
// The frame loop calls it once at the end of each frame; objects removed while it
// runs wait for the next call.
void ReleaseRemoved();
// Removed objects still waiting for ReleaseRemoved.
int64_t PendingRemovedCount();

void RunSetUp(Object& object);

} // namespace core
