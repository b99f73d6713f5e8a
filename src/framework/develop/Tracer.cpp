/*
 * Keeps the open scopes as a stack of pooled records. BaginScope takes a free record, or makes
 * one, and sets the previous scope aside; ReleaseScope returns the record to the pool and brings
 * the previous scope back. Releases must therefore come in reverse order of the begins. ClearTo
 * unwinds to a chosen scope, and CheckEmpty reports what is still open.
 */
#include "framework/develop/Tracer.h"

#include "core/Statics.h"
#include "framework/statistic/MetricsController.h"

#include <deque>
#include <memory>
#include <set>

namespace Nimbra::Develop {
namespace {

// The vector owned holds every record and only grows, so the plain pointers in the other members
// stay valid. The innermost scope is in currentScope and not in scopes, which lists the enclosing
// ones, outermost first.
struct State {
    std::vector<std::unique_ptr<TracerScope>> owned;
    std::deque<TracerScope*> buffer;
    std::vector<TracerScope*> scopes;
    std::set<std::string> errorReported;
    TracerScope* currentScope = nullptr;
};

State& S() {
    static State state = [] {
        State s;
        s.scopes.reserve(50);
        return s;
    }();
    return state;
}

const core::ResetHook kReset([] {
    State& s = S();
    // Emptied before refilling, so that no record is in the pool twice and handed to two scopes.
    s.buffer.clear();
    for (auto& owned : s.owned)
        s.buffer.push_back(owned.get());
    s.scopes.clear();
    s.errorReported.clear();
    s.currentScope = nullptr;
});

// Each distinct text once per run.
bool ShouldReport(const std::string& text) { return S().errorReported.insert(text).second; }

std::string NameOrNull(const TracerScope* scope) { return scope ? scope->fullName() : "null"; }

} // namespace

std::string TracerScope::fullName() const {
    // Scope "Frame" with stage "Input" gives "Frame # Input".
    return stage_ ? std::string(scope_) + " # " + stage_ : std::string(scope_);
}

void Tracer::Init() {}

TracerScope* Tracer::BaginScope(const char* name, const char* stage) {
    State& s = S();
    TracerScope* scope;
    if (!s.buffer.empty()) {
        scope = s.buffer.front();
        s.buffer.pop_front();
    } else {
        s.owned.push_back(std::make_unique<TracerScope>());
        scope = s.owned.back().get();
    }
    scope->scope_ = name;
    // Set even when null, as a pooled record still carries the stage of its last use.
    scope->stage_ = stage;
    // The outermost scope has nothing to set aside; skipping null here lets stackTrace dereference
    // every entry.
    if (s.currentScope) s.scopes.push_back(s.currentScope);
    s.currentScope = scope;
    return scope;
}

void Tracer::ReleaseScope(TracerScope* scope) {
    State& s = S();
    if (scope == s.currentScope) {
        s.buffer.push_back(scope);
        if (s.scopes.empty()) {
            s.currentScope = nullptr;
        } else {
            s.currentScope = s.scopes.back();
            s.scopes.pop_back();
        }
        return;
    }
    // A release out of order leaves the stack as it is and is only reported.
    std::string text = NameOrNull(scope);
    if (!ShouldReport(text)) return;
    using Statistic::CustomEventParam;
    using Statistic::MetricsController;
    MetricsController::LogCustomEvent("issue", CustomEventParam("trace.Release", text));
    MetricsController::LogError("Tracer", "Scope state break " + text,
                                "Current: " + NameOrNull(s.currentScope));
}

void Tracer::Clear() {
    State& s = S();
    // The records of a broken frame are not reused; they belong to the pool's owner still.
    s.currentScope = nullptr;
    s.scopes.clear();
}

void Tracer::ClearTo(TracerScope* scope) {
    State& s = S();
    // With A, B and C open, ClearTo(A) pools C, then B, and leaves A current. A scope that is not
    // on the stack, or null, unwinds everything.
    while (s.currentScope && s.currentScope != scope) {
        s.buffer.push_back(s.currentScope);
        if (s.scopes.empty()) {
            s.currentScope = nullptr;
        } else {
            s.currentScope = s.scopes.back();
            s.scopes.pop_back();
        }
    }
}

void Tracer::CheckEmpty() {
    State& s = S();
    if (!s.currentScope && s.scopes.empty()) return;
    // Built first, because the entries it lists are cleared below.
    std::string text = stackTrace();
    if (!ShouldReport(text)) return;
    using Statistic::CustomEventParam;
    using Statistic::MetricsController;
    MetricsController::LogCustomEvent("issue",
                                      CustomEventParam("trace.CheckEmpty", NameOrNull(s.currentScope)));
    MetricsController::LogError("Tracer", "Scope state not empty ", "Trace: " + text);
    for (TracerScope* stacked : s.scopes)
        s.buffer.push_back(stacked);
    s.scopes.clear();
}

std::string Tracer::stackTrace() {
    State& s = S();
    std::string text;
    if (!s.currentScope) return text;
    text += s.currentScope->fullName() + "\n";
    // Walks backwards to put the innermost first: A, B and C, opened in that order, print as C, B,
    // A, one per line. With nothing open the text is empty.
    for (auto it = s.scopes.rbegin(); it != s.scopes.rend(); ++it)
        text += (*it)->fullName() + "\n";
    return text;
}

TracerScope* Tracer::Current() { return S().currentScope; }

} // namespace Nimbra::Develop
