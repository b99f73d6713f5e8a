#include "services/remote/HttpGet.h"

#include "engine/platform/Detached.h"

#ifdef __EMSCRIPTEN__
#include <cstring>
#include <emscripten/fetch.h>
#include <memory>
#else
#include <curl/curl.h>
#include <mutex>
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

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpResult HttpGet(const std::string& url, const HttpLimits& limits) {
    GlobalInit();
    HttpResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "no HTTP client";
        return result;
    }
    Sink sink{&result.body, limits.maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.timeoutMilliseconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.timeoutMilliseconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        result.answered = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    } else {
        result.error = sink.overflow || code == CURLE_FILESIZE_EXCEEDED ? "answer exceeds the size limit"
                                                                        : curl_easy_strerror(code);
        result.body.clear();
    }
    curl_easy_cleanup(curl);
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
