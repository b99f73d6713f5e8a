/*
 * Turns a command into a signed URL and sends such requests one after another. SetUp either starts
 * a request or parks it in the shared queue; Update then polls the running one, parses its answer,
 * calls the callback and lets StartNext hand the slot to the next in line. The queue, the id
 * counter and the busy flag live in one object behind a mutex. The settings used for signing come
 * from the authorisation answer, and raw answers are redacted before they reach the log.
 */
#include "apart/serverapi/ApiRequest.h"

#include "apart/serverapi/Signature.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "core/text/NumberParse.h"
#include "framework/FApplication.h"
#include "framework/json/DictionaryExtension.h"
#include "framework/json/JsonFacade.h"
#include "framework/json/NumberFormatError.h"

#include <array>
#include <mutex>
#include <stdexcept>

namespace Nimbra::Net {

std::string ApiSettings::apiServer;
std::string ApiSettings::apiPath = "api";
uint32_t ApiSettings::secretkey = 0;
uint64_t ApiSettings::clientId = 0;

namespace {

// While anything waits, requestInProgress is true: SetUp parks a request only when the flag is
// set, and StartNext clears it only when the queue is empty.
struct Queue {
    std::mutex criticalSection;
    std::deque<core::Ref<ApiRequest>> waiting;
    int32_t requestId = 0;
    bool requestInProgress = false;
};

Queue& Q() {
    // Built on first use, so static initialisers elsewhere can reach it in whatever order they
    // run.
    static Queue q;
    return q;
}

// Puts the queue and the settings back to their starting values; a field added to either needs its
// reset here too.
const core::ResetHook kReset([] {
    Queue& q = Q();
    std::lock_guard lock(q.criticalSection);
    q.waiting.clear();
    q.requestId = 0;
    q.requestInProgress = false;
    ApiSettings::apiServer.clear();
    ApiSettings::apiPath = "api";
    ApiSettings::secretkey = 0;
    ApiSettings::clientId = 0;
});

std::string EscapeQuery(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Works on bytes, so a space becomes %20 and a two-byte UTF-8 letter becomes two escapes. The
    // unsigned type keeps bytes above 127 valid for isalnum and as an index into kHex.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Numbers of the answers come as numbers or as their text.
template <class T>
T Number(const core::Json& map, std::string_view key) {
    const core::Json* value = map.Find(key);
    if (value && value->IsInteger()) {
        if constexpr (std::is_signed_v<T>) return static_cast<T>(value->AsInt64());
        return static_cast<T>(value->AsUInt64());
    }
    // A missing value, or one that is neither an integer nor a string, becomes empty text and ends
    // in the throw below.
    const std::string text = value && value->IsString() ? std::string(value->AsString()) : std::string();
    if constexpr (std::is_signed_v<T>) {
        if (auto parsed = core::ParseInt64(text)) return static_cast<T>(*parsed);
    } else {
        if (auto parsed = core::ParseUInt64(text)) return static_cast<T>(*parsed);
    }
    throw DataProcess::NumberFormatError(text);
}

} // namespace

uint32_t ApiSettings::Sign(std::string_view method, uint32_t key, int32_t requestId) {
    std::array<uint8_t, 4> keyBytes{};
    // Lowest byte first whatever the machine's own order: key 0x01020304 gives 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        keyBytes[static_cast<size_t>(i)] = static_cast<uint8_t>(key >> (8 * i));
    // The signed message is the four id bytes, again lowest first, followed by the command name;
    // id 258 starts it with 02 01 00 00.
    std::string message(4, '\0');
    for (int i = 0; i < 4; ++i)
        message[static_cast<size_t>(i)] = static_cast<char>(static_cast<uint32_t>(requestId) >> (8 * i));
    message += method;
    return static_cast<uint32_t>(Network::KeyedMix(keyBytes, message));
}

AuthorizationResult ApiSettings::ProcessAuthorizationAnswer(const ApiResponse& result) {
    const int32_t res = Number<int32_t>(result.json, "res");
    core::Log::Message("Обработка станрдартных значений авторизации " + std::to_string(res));
    if (res == 0) {
        // Both values are read before either is stored, so a throw on the second leaves the old
        // account and key as a matching pair.
        const uint64_t account = Number<uint64_t>(result.json, "accid");
        const uint32_t key = Number<uint32_t>(result.json, "key");
        clientId = account;
        secretkey = key;
        return AuthorizationResult::ok;
    }
    return res == 3 ? AuthorizationResult::notAllowed : AuthorizationResult::failed;
}

QueryParam::QueryParam(std::string name, const core::Json& value)
    : name(std::move(name))
    , val(value.IsString() ? std::string(value.AsString()) : DataProcess::ScalarText(value)) {}

const EventOrderComparer EventOrderComparer::comparer;

int EventOrderComparer::Compare(const core::Json& x, const core::Json& y) {
    const core::Json* a = x.IsObject() ? x.Find("exord") : nullptr;
    const core::Json* b = y.IsObject() ? y.Find("exord") : nullptr;
    // With "exord" missing from x alone this gives 0 - 1 = -1, and with it missing from both 0,
    // which makes them equal.
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    const int64_t left = Number<int64_t>(x, "exord"), right = Number<int64_t>(y, "exord");
    // Compared rather than subtracted, since the difference of two 64-bit values can overflow.
    return left < right ? -1 : (left > right ? 1 : 0);
}

std::string ApiRequest::BuildUrl(const std::string& method, const std::vector<QueryParam>& param,
                                 int32_t requestId) {
    // The command and the parameter names go in as they are and must already be fit for a URL; the
    // parameter values are escaped.
    std::string url = ApiSettings::apiServer + ApiSettings::apiPath + "?cmd=" + method;
    for (const QueryParam& p : param)
        url += "&" + p.name + "=" + EscapeQuery(p.val);
    // The id sent as reqid has to be the one that was signed, or the signature would not match the
    // request.
    url += "&client=" + std::to_string(ApiSettings::clientId) + "&reqid=" + std::to_string(requestId) +
           "&sig=" + std::to_string(ApiSettings::Sign(method, ApiSettings::secretkey, requestId));
    return url;
}

core::Ref<ApiRequest> ApiRequest::Execute(const std::string& method, Callback callback,
                                          const std::vector<QueryParam>& param) {
    int32_t id = 0;
    {
        std::lock_guard lock(Q().criticalSection);
        id = Q().requestId++;
    }
    // The URL is finished here, so a request that waits in the queue keeps the account, key and
    // server that were set when it was made.
    return core::Make<ApiRequest>(BuildUrl(method, param, id), std::move(callback), method);
}

void ApiRequest::SendPing() {
    Execute("system.Ping", [](const ApiResponse*) {});
}

bool ApiRequest::InProgress() {
    std::lock_guard lock(Q().criticalSection);
    return Q().requestInProgress;
}

std::deque<core::Ref<ApiRequest>>& ApiRequest::requestQueue() { return Q().waiting; }

ApiRequest::ApiRequest(std::string requestURL, Callback callback, std::string method)
    : RequestBase("", std::move(requestURL))
    , callback_(std::move(callback))
    , method_(std::move(method)) {}

void ApiRequest::SetUp() {
    RequestBase::SetUp();
    Queue& q = Q();
    std::lock_guard lock(q.criticalSection);
    if (q.requestInProgress) {
        // The queue holds a reference, and Update does nothing for this request until StartNext
        // calls its Start.
        q.waiting.emplace_back(this);
        return;
    }
    q.requestInProgress = true;
    Start();
}

void ApiRequest::Start() { www = WebRequests::Get(url()); }

void ApiRequest::Update() {
    if (!www || !www->IsDone()) return;
    if (!www->Error().empty()) {
        // Keeps this object alive through the calls below, should Close drop the last other
        // reference.
        core::Ref<ApiRequest> keep(this);
        Close();
        Finish(nullptr);
        StartNext();
        return;
    }
    const std::string raw = www->Body();
    std::optional<ApiResponse> response;
    try {
        core::Json root = DataProcess::Json::Parse(raw);
        core::Json result = root.Get("result");
        // Thrown before the clock is touched, so an answer without a result neither moves the time
        // nor reaches the callback as anything but null.
        if (!result.IsObject()) throw std::runtime_error("Request result is equal null");
        core::Json srv = root.Get("srv");
        if (srv.IsObject()) {
            const int32_t ts = DataProcess::DictionaryExtension::GetInt(srv, "ts", 0);
            auto& time = FApplication::Time();
            // The clock moves forward only: at 1000, a ts of 990 is ignored and 1005 is taken.
            // This comes before the callback, which therefore sees the new time.
            if (time.ServerTime() < ts) {
                core::Log::Message("Обновляшки сервер тайм " + std::to_string(time.ServerTime()) + " " +
                                   std::to_string(ts));
                time.SetServerTime(ts);
            }
        }
        response.emplace(result, raw, method_, srv.IsObject() ? srv : core::Json());
    } catch (const std::exception& e) {
        core::Log::Error(std::string("Парсинг не удался ") + e.what() + "\n " + RedactSecrets(raw) + "\n");
    }
    core::Ref<ApiRequest> keep(this);
    Close();
    // The slot is still taken while the callback runs, so a request set up inside it joins the end
    // of the queue instead of starting at once.
    Finish(response ? &*response : nullptr);
    StartNext();
}

void ApiRequest::Finish(const ApiResponse* response) {
    if (!callback_) return;
    // A std::exception from the callback stops here; otherwise StartNext would be skipped and the
    // queue would stand still.
    try {
        callback_(response);
    } catch (const std::exception& e) {
        core::Log::Error(std::string("Ошибка в колбеке ") + e.what() + "\n " +
                         (response ? RedactSecrets(response->rawText) : std::string()));
    }
}

void ApiRequest::StartNext() {
    Queue& q = Q();
    std::lock_guard lock(q.criticalSection);
    if (q.waiting.empty()) {
        q.requestInProgress = false;
        return;
    }
    // The flag stays true across the hand-over, so a request being set up at this moment cannot
    // overtake those waiting.
    core::Ref<ApiRequest> next = std::move(q.waiting.front());
    q.waiting.pop_front();
    next->Start();
}

std::string RedactSecrets(std::string_view text) {
    static constexpr std::string_view kKey = "\"key\"";
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t found = text.find(kKey, at);
        if (found == std::string_view::npos) break;
        size_t i = found + kKey.size();
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        // Here "key" is a value and not a member name, as in {"a":"key"}; it is copied through and
        // the search goes on behind it.
        if (i >= text.size() || text[i] != ':') {
            out.append(text.substr(at, i - at));
            at = i;
            continue;
        }
        ++i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        size_t end = i;
        if (end < text.size() && text[end] == '"') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // value.
            for (++end; end < text.size() && text[end] != '"'; ++end)
                if (text[end] == '\\') ++end;
            // In a text cut off inside the string, end can run past the size; the clamp keeps the
            // final substr from throwing.
            end = std::min(end + 1, text.size());
        } else {
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                         std::string_view("-+.eE").find(text[end]) != std::string_view::npos))
                ++end;
        }
        // For {"key":123,"a":1} this copies the opening brace, writes the masked member and
        // resumes at the comma, giving {"key":"***","a":1}.
        out.append(text.substr(at, found - at));
        out += "\"key\":\"***\"";
        at = end;
    }
    out.append(text.substr(at));
    return out;
}

} // namespace Nimbra::Net
