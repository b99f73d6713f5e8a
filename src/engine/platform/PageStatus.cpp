/*
 * In the browser build the status is copied into a property of Module, and the page's questions
 * reach the stored callback through an exported C function. Natively the status is dropped.
 */
#include "engine/platform/PageStatus.h"

#include "core/Statics.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {

PageQuery gQuery;

const core::ResetHook kReset([] { gQuery = nullptr; });

} // namespace

void SetPageQuery(PageQuery query) { gQuery = std::move(query); }

#ifdef __EMSCRIPTEN__

bool PageStatusWanted() { return true; }

void SetPageStatus(std::string_view status) {
    const std::string text(status);
    EM_ASM({ Module.tarvokStatus = UTF8ToString($0); }, text.c_str());
}

#else

bool PageStatusWanted() { return false; }

void SetPageStatus(std::string_view) {}

#endif

} // namespace engine

#ifdef __EMSCRIPTEN__
// The page asks with Module.ccall("tarvok_page_query", "string", ["string"], [question]).
extern "C" EMSCRIPTEN_KEEPALIVE const char* tarvok_page_query(const char* question) {
    // Static so that the returned pointer stays valid until the next question.
    static std::string answer;
    try {
        answer = engine::gQuery ? engine::gQuery(question) : std::string();
    } catch (const std::exception&) {
        // A failed query reads as "not known" instead of throwing into the page's call.
        answer.clear();
    }
    return answer.c_str();
}
#endif
