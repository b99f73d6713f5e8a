/*
 * Keeps the reference count, the weak record and the delayed removal of objects. Remove flags an
 * object and parks a Ref in the Graveyard; ReleaseRemoved later runs OnRelease on the batch and
 * lets go of those Refs, which deletes whatever nobody else holds. The counts and the list are
 * plain and unlocked, so threads must not share them.
 */
#include "core/Object.h"

#include "core/Errors.h"
#include "core/Log.h"
#include "core/Ref.h"

#include <exception>
#include <vector>

namespace core {
namespace {

int64_t gLive = 0;
uint64_t gNextId = 1;

std::vector<Ref<Object>>& Graveyard() {
    static std::vector<Ref<Object>> list;
    return list;
}

} // namespace

Object::Object()
    : instanceId_(gNextId++) {
    ++gLive;
}

Object::~Object() {
    --gLive;
    if (weak_) {
        weak_->target = nullptr;
        weak_->Release();
    }
}

void Object::ReleaseRef() const {
    if (--refs_ == 0) delete this;
}

WeakBlock* Object::Weak() const {
    if (!weak_) {
        weak_ = new WeakBlock;
        weak_->target = const_cast<Object*>(this);
        // The first reference is the object's own, given up in its destructor, so the block stays
        // until the last Weak has gone too.
        weak_->refs = 1;
    }
    return weak_;
}

int64_t Object::LiveCount() { return gLive; }

void Object::Remove() {
    if (removed_) return;
    removed_ = true;
    // The Ref is taken before OnRemove, which may drop the owner's last one and would otherwise
    // delete the object in mid-call.
    Graveyard().emplace_back(this);
    OnRemove();
}

void RunSetUp(Object& object) { object.SetUp(); }

void ReleaseRemoved() {
    std::vector<Ref<Object>> batch;
    // Swapped out first, so an OnRelease that removes more objects does not alter the list being
    // walked.
    batch.swap(Graveyard());
    for (Ref<Object>& object : batch) {
        if (object->released_) continue;
        object->released_ = true;
        try {
            object->OnRelease();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    // Destructors may remove further objects; those wait for the next call.
    batch.clear();
}

int64_t PendingRemovedCount() { return static_cast<int64_t>(Graveyard().size()); }

void ThrowNullReference(const char* type) { throw NullReference(std::string("Null reference to ") + type); }

void ThrowIndexOutOfRange(size_t index, size_t size) {
    throw IndexOutOfRange("Index " + std::to_string(index) + " out of range for size " +
                          std::to_string(size));
}

} // namespace core
