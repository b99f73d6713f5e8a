#pragma once
// The base of the framework's web requests and the pump that advances them: a
// request registers itself when made, the frame loop calls RequestManager::Update
// once a frame, and each registered request gets one step, within a time budget.
#include "core/List.h"
#include "core/Ref.h"
#include "framework/net/WebRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace Nimbra::Net::Request {

class Request : public core::Object {
public:
    Request(std::string path, std::string url);
    ~Request() override;

    virtual void Update() {}
    virtual void Cansel() {}
    // Ends the request: the transfer goes and the pump forgets it.
    virtual void Close();

    // The transfer's error once done, "not Done" before; the address; the HTTP status
    // from the answer's status line, -1 without one.
    std::string GetError() const;
    std::string GetUrl() const;
    int GetRespoceCode() const;

    bool closed() const { return closed_; }
    const std::string& path() const { return path_; }
    const std::string& url() const { return url_; }

protected:
    // Registers with the pump; made requests call it once set up.
    void SetUp() override;

    static std::string& urlBuilder();
    std::unique_ptr<WebRequest> www;

private:
    std::string path_, url_;
    bool closed_ = false;
};

} // namespace Nimbra::Net::Request

namespace Nimbra::Net {

class RequestManager {
public:
    static constexpr double kBudgetSeconds = 0.05;

    static void RegisterRequest(Request::Request* request);
    static void CloseRequest(Request::Request* request);
    static void RemoveRequest(Request::Request* request);
    // Steps each registered request at most once; stops after the budget and goes on
    // from there next frame.
    static void Update();

    static const std::vector<std::string>& staticServers();
    static void staticServers(std::vector<std::string> servers);
    static const std::string& assetBoundlePrefix();
    static void assetBoundlePrefix(std::string prefix);
    // A server drawn at random; throws when none is configured.
    static const std::string& GetBestStaticServer();
    static Request::Request* processedRequest();

    static int ActiveCount();
    static int lastRequestProcess();
};

} // namespace Nimbra::Net
