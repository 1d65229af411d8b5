#include "support/runtime_fixture.h"

namespace qorn::test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

class PageHttpTest : public RuntimeTest {
protected:
    std::string prepare(std::string_view url, Json const& headers = Json::array())
    {
        return page.exchange("plugin:http|fetch", {{"url", url}, {"method", "POST"}, {"headers", headers}}, "body");
    }

    // The arguments by which the other commands know the request.
    Json prepared(Json const& headers = Json::array())
    {
        return {{"id", Json::parse(prepare("HTTPS://app.service.localhost/api/../a", headers))}};
    }

    ScriptedPage page = open();
};

TEST_F(PageHttpTest, ReachesOnlyTheServicesHostsAlsoByRedirect)
{
    page.post("plugin:http|fetch_send", prepared());
    auto const& may_follow = system.http.sent.at(0).request.may_follow;
    EXPECT_TRUE(may_follow(system.url("https://service.localhost/media/a.png")));
    for (auto const* url : {"https://evil.test/", "http://service.localhost/", "https://a.service.localhost/",
             "https://service.localhost.evil.test/", "https://service.localhost@evil.test/",
             "https://evil.test\\@service.localhost/", "https://evil.test/https://service.localhost/",
             "https://user:pass@app.service.localhost/", "https://user@service.localhost/", "file:///etc/passwd"}) {
        EXPECT_THAT(prepare(url), StartsWith("url not allowed")) << url;
        EXPECT_FALSE(may_follow(system.url(url))) << url;
        EXPECT_FALSE(is_service_url(runtime->settings(), system.url(url))) << url;
    }

    // A port written out is never the default, a port 0 included.
    for (auto const* other_port : {"https://service.localhost:8443/", "https://app.service.localhost:0/"}) {
        EXPECT_THAT(prepare(other_port), StartsWith("url not allowed")) << other_port;
        EXPECT_FALSE(may_follow(system.url(other_port))) << other_port;
        EXPECT_FALSE(is_service_url(runtime->settings(), system.url(other_port))) << other_port;
    }
}

// Another port of the service's name may be another program's, which would get the token.
TEST_F(PageHttpTest, TheServiceIsItsSchemeHostsAndPortExactly)
{
    runtime::Settings release{.service_domain = "service.localhost", .service_app_host = "app.service.localhost"};
    auto stand_in = release;
    stand_in.service_port = 36189;
    struct Case {
        char const* url;
        bool in_release, with_stand_in;
    };
    for (auto const& [url, in_release, with_stand_in] : std::initializer_list<Case>{
             {"https://app.service.localhost/a", true, false},
             {"https://service.localhost:443/a", true, false},
             {"https://app.service.localhost:36189/held-download", false, true},
             {"https://service.localhost:8443/", false, false},
             {"https://service.localhost:0/", false, false},
             {"https://user:pass@app.service.localhost/a", false, false},
             {"https://user@service.localhost:36189/a", false, false},
             {"http://app.service.localhost:36189/a", false, false},
         }) {
        EXPECT_EQ(is_service_url(release, system.url(url)), in_release) << url;
        EXPECT_EQ(is_service_url(stand_in, system.url(url)), with_stand_in) << url;
    }
}

TEST_F(PageHttpTest, SendsTheParsedAddressAndStreamsTheReply)
{
    auto& reply = system.http.begin_reply(201, {{"set-cookie", "a=1"}, {"set-cookie", "b=\xff"}});
    auto const request = prepared(R"([["authorization", "Bearer t"], ["Host", "evil.test"]])"_json);
    EXPECT_EQ(page.value("plugin:http|fetch_send", request),
        R"({"status": 201, "headers": [["set-cookie", "a=1"], ["set-cookie", "b=ÿ"]]})"_json);
    auto const& sent = system.http.sent.at(0);
    EXPECT_EQ(sent.request.url.text, "https://app.service.localhost/a");
    EXPECT_THAT(sent.request.headers, ElementsAre(Pair("authorization", "Bearer t")));
    EXPECT_EQ(sent.body, "body");

    Pending piece(page.serve(page.request("plugin:http|fetch_read_body", request)));
    EXPECT_FALSE(piece.is_done());
    reply.send("one");
    EXPECT_EQ(piece.outcome().body.data, "one");
    reply.cut();
    EXPECT_EQ(finish(page.serve(page.request("plugin:http|fetch_read_body", request))).status, 400);
}

TEST_F(PageHttpTest, OnlyItsOwnPageCancelsARequestAndTheWaitingStepFails)
{
    auto const request = prepared();
    auto const sending = page.post("plugin:http|fetch_send", request);
    EXPECT_EQ(open("quick").error("plugin:http|fetch_cancel", request), "");
    EXPECT_EQ(page.reply_to(sending).error(), "no reply yet");

    EXPECT_EQ(page.error("plugin:http|fetch_cancel", request), "");
    EXPECT_EQ(page.reply_to(sending).error(), "request cancelled");
    EXPECT_EQ(page.error("plugin:http|fetch_cancel", request), "");
}

TEST_F(PageHttpTest, ARequestEndsWithItsPage)
{
    auto const& reply = system.http.begin_reply();
    auto const request = prepared();
    page.post("plugin:http|fetch_send", request);
    Pending piece(page.serve(page.request("plugin:http|fetch_read_body", request)));

    page.view.load("app://localhost/index.html");
    EXPECT_TRUE(reply.closed);
    EXPECT_EQ(piece.outcome().status, 400);
}

}
}
