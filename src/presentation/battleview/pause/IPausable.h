#pragma once
// What the scene pause calls on components that stop and go on by themselves.
namespace Tarvok::Battle::FrontEnd {

class IPausable {
public:
    virtual ~IPausable() = default;
    virtual void PauseResumeAction(bool pause) = 0;
};

} // namespace Tarvok::Battle::FrontEnd
