#pragma once
// Anything that can tell the profile it has changed and must be written again: the
// profile itself, each of its sections, and the objects a section hands that duty to.
namespace Tarvok::Progress {

class IPlayerProgress {
public:
    virtual ~IPlayerProgress() = default;
    virtual void MarkAsDirty() = 0;
};

} // namespace Tarvok::Progress
