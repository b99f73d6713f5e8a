#pragma once
// Where the frame loop was: a stack of named scopes with stages. Its text goes into
// the main loop's failure reports; a scope closed out of order or left open is
// reported once per distinct text. Scope records are pooled, so a frame allocates
// nothing once the first frames have run.
#include <string>
#include <vector>

namespace Nimbra::Develop {

class TracerScope {
public:
    void SetStage(const char* stage) { stage_ = stage; }
    void SetName(const char* name) { scope_ = name; }
    std::string fullName() const;
    const char* scope() const { return scope_; }
    const char* stage() const { return stage_; }

private:
    friend class Tracer;
    const char* scope_ = "";
    const char* stage_ = nullptr;
};

class Tracer {
public:
    static void Init();
    // Names and stages are string literals: a frame builds no texts unless it fails.
    static TracerScope* BaginScope(const char* name, const char* stage = nullptr);
    static void ReleaseScope(TracerScope* scope);
    static void Clear();
    static void ClearTo(TracerScope* scope);
    static void CheckEmpty();
    static std::string stackTrace();
    static TracerScope* Current();
};

} // namespace Nimbra::Develop
