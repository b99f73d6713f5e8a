#pragma once
// Anything that can tell the profile it has changed and must be written again: the
// profile itself, each of its sections, and the objects a section hands that duty to.
// While a save is read, the same objects tell it of saved data they had to leave out
// (an item dropped), so the profile knows the file did not read whole.
#include <string>

namespace Tarvok::Progress {

class IPlayerProgress {
public:
    virtual ~IPlayerProgress() = default;
    virtual void MarkAsDirty() = 0;
    virtual void ReadDamaged(const std::string& problem) { (void)problem; }
};

} // namespace Tarvok::Progress
