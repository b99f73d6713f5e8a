#pragma once
// A server API connected over loopback to the fake game server, with helpers that
// run frames until the server has seen a frame or the client has processed one.
#include "apart/serverapi/FakeGameServer.h"
#include "apart/serverapi/ServerAPI.h"
#include "core/Ref.h"
#include "framework/json/JsonFacade.h"
#include "services/ServicesFixture.h"

namespace serverapi_test {

class ServerApiFixture : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Nimbra::FApplication::Hooks().serverApiUpdate = [] {
            Nimbra::Network::ServerApi::ServerAPI::UpdateActive();
        };
        server = std::make_unique<FakeGameServer>();
        Nimbra::Network::ServerApi::ServerAPI_Config config;
        config.connection = {"127.0.0.1", "::1", server->Port(), false};
        config.protocolVersion = 7;
        config.deviceID = "device-1";
        config.engineVersion = "1.2.3";
        api = core::Make<Nimbra::Network::ServerApi::ServerAPI>(config);
        api->Connect();
        ASSERT_TRUE(FramesUntil([&] { return server->Accepted() && api->connection().isConnected(); }));
    }
    void TearDown() override {
        api = nullptr;
        server.reset();
        ServicesFixture::TearDown();
    }
    // The n-th frame the server received, parsed.
    core::Json Sent(size_t n) {
        EXPECT_TRUE(FramesUntil([&] { return server->FrameCount() > n; })) << "no frame " << n;
        const auto frames = server->Frames();
        return n < frames.size() ? Nimbra::DataProcess::Json::Parse(frames[n]) : core::Json();
    }
    // Sends a message and runs frames until the client has taken it off its queue.
    void Deliver(const std::string& json) {
        server->SendFrame(json);
        const int32_t before = api->lastPing();
        clock.Advance(1.0);
        ASSERT_TRUE(FramesUntil([&] { return api->lastPing() != before; }));
    }

    std::unique_ptr<FakeGameServer> server;
    core::Ref<Nimbra::Network::ServerApi::ServerAPI> api;
};

} // namespace serverapi_test
