#include "services/remote/HttpGet.h"

#include "engine/platform/Detached.h"

#ifdef __EMSCRIPTEN__
#include <cstring>
#include <emscripten/fetch.h>
#include <memory>
#else
#include <curl/curl.h>
#include <dlfcn.h>
#endif

namespace Nimbra::Remote {

#ifdef __EMSCRIPTEN__

namespace {

struct Pending {
    HttpLimits limits;
    std::function<void(HttpResult)> done;
};

void Finish(emscripten_fetch_t* fetch, bool success) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
    HttpResult result;
    // A failed fetch with a status is an HTTP answer (a 404, say); without one the
    // request never reached a server or was refused by the browser.
    result.answered = success || fetch->status != 0;
    result.status = fetch->status;
    if (success && fetch->numBytes > pending->limits.maxBodyBytes) {
        result.answered = false;
        result.error = "answer exceeds the size limit";
    } else if (success) {
        result.body.assign(fetch->data, size_t(fetch->numBytes));
    } else if (!result.answered) {
        result.error = fetch->statusText[0] ? fetch->statusText : "no answer";
    }
    emscripten_fetch_close(fetch);
    pending->done(std::move(result));
}

void OnSuccess(emscripten_fetch_t* fetch) { Finish(fetch, true); }
void OnError(emscripten_fetch_t* fetch) { Finish(fetch, false); }

} // namespace

void StartHttpGet(std::string url, HttpLimits limits, std::function<void(HttpResult)> done) {
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(limits.timeoutMilliseconds);
    attributes.onsuccess = OnSuccess;
    attributes.onerror = OnError;
    attributes.userData = new Pending{limits, std::move(done)};
    emscripten_fetch(&attributes, url.c_str());
}

#else

void StartHttpGet(std::string url, HttpLimits limits, std::function<void(HttpResult)> done) {
    engine::RunDetached(
        [url = std::move(url), limits, done = std::move(done)] { done(HttpGet(url, limits)); });
}

namespace {

struct Sink {
    std::string* body;
    size_t limit;
    bool overflow = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->body->size() + bytes > sink->limit) {
        sink->overflow = true;
        return 0; // aborts the transfer
    }
    sink->body->append(data, bytes);
    return bytes;
}

// Most runs fetch nothing (no server is configured), so the HTTP library and the
// dozen libraries it pulls in are loaded on the first request, not at start: they
// cost several megabytes of resident memory once mapped.
struct CurlLibrary {
    std::string error; // why it could not be loaded; empty when loaded
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*init)() = nullptr;
    CURLcode (*setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*perform)(CURL*) = nullptr;
    CURLcode (*getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*strerror)(CURLcode) = nullptr;
    void (*cleanup)(CURL*) = nullptr;
};

template <typename Function>
bool Bind(void* library, const char* name, Function& out, std::string& error) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    if (!out && error.empty()) {
        error = "libcurl has no ";
        error += name;
    }
    return out != nullptr;
}

CurlLibrary LoadCurl() {
    CurlLibrary curl;
    void* library = nullptr;
    for (const char* name : {"libcurl.so.4", "libcurl.so"})
        if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!library) {
        const char* reason = dlerror();
        curl.error = std::string("libcurl cannot be loaded: ") + (reason ? reason : "not found");
        return curl;
    }
    // Kept loaded for the rest of the run: requests may be in flight on other threads.
    bool bound = Bind(library, "curl_global_init", curl.globalInit, curl.error);
    bound = Bind(library, "curl_easy_init", curl.init, curl.error) && bound;
    bound = Bind(library, "curl_easy_setopt", curl.setopt, curl.error) && bound;
    bound = Bind(library, "curl_easy_perform", curl.perform, curl.error) && bound;
    bound = Bind(library, "curl_easy_getinfo", curl.getinfo, curl.error) && bound;
    bound = Bind(library, "curl_easy_strerror", curl.strerror, curl.error) && bound;
    bound = Bind(library, "curl_easy_cleanup", curl.cleanup, curl.error) && bound;
    if (bound && curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        curl.error = "libcurl failed to start";
        bound = false;
    }
    if (!bound) curl.init = nullptr;
    return curl;
}

// Loaded once, by whichever thread asks first.
const CurlLibrary& Curl() {
    static const CurlLibrary curl = LoadCurl();
    return curl;
}

} // namespace

HttpResult HttpGet(const std::string& url, const HttpLimits& limits) {
    HttpResult result;
    const CurlLibrary& api = Curl();
    if (!api.init) {
        result.error = "no HTTP client (" + api.error + ")";
        return result;
    }
    CURL* curl = api.init();
    if (!curl) {
        result.error = "no HTTP client";
        return result;
    }
    Sink sink{&result.body, limits.maxBodyBytes};
    api.setopt(curl, CURLOPT_URL, url.c_str());
    api.setopt(curl, CURLOPT_HTTPGET, 1L);
    api.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.setopt(curl, CURLOPT_MAXREDIRS, 3L);
    api.setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeoutMilliseconds);
    api.setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.timeoutMilliseconds);
    api.setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    api.setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    api.setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = api.perform(curl);
    if (code == CURLE_OK) {
        result.answered = true;
        api.getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    } else {
        result.error = sink.overflow || code == CURLE_FILESIZE_EXCEEDED ? "answer exceeds the size limit"
                                                                        : api.strerror(code);
        result.body.clear();
    }
    api.cleanup(curl);
    return result;
}

#endif

std::string JoinUrl(const std::string& server, const std::string& path) {
    std::string_view head = server, tail = path;
    while (!head.empty() && head.back() == '/')
        head.remove_suffix(1);
    while (!tail.empty() && tail.front() == '/')
        tail.remove_prefix(1);
    std::string url(head);
    url += '/';
    url += tail;
    return url;
}

} // namespace Nimbra::Remote
