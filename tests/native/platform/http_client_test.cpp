/*
 * Runs the HTTP client against local servers that the test plays by hand, over plain connections
 * and TLS. A request is sent as a pending task; the test then accepts the connection, reads and
 * answers as the peer, and runs the main loop until the outcome is there. Requests with a streamed
 * body are written by a thread of the client's own, so a good part of the tests concerns how that
 * thread, the server and the end of the task or the client meet. The rest covers reading bodies,
 * reuse of connections, headers and redirects.
 */
#include "platform/linux/event_loop.h"
#include "platform/linux/http_client.h"
#include "platform/linux/url_parser.h"
#include "platform/local_server.h"
#include "platform/tls_server.h"

#include <glib.h>
#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <list>
#include <optional>
#include <thread>

namespace qorn::platform {
namespace {

using namespace testing;
using test::run;
using Kind = HttpError::Kind;
using Sending = test::Pending<HttpResult<std::unique_ptr<HttpResponse>>>;

// Announces a chunked body without sending any of it, so the response stays open until a chunk of
// size 0.
constexpr auto stream_head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

// Runs the main loop until the request is done. The outcome stays in sending, so this can be
// called again, and a test may move the response out of it.
auto& outcome_of(Sending& sending)
{
    test::run_until([&] { return sending.is_done(); });
    return sending.outcome();
}

// A success gives no kind, so comparing with an expected kind fails as it should.
std::optional<Kind> failure_of(Sending& sending)
{
    auto const& outcome = outcome_of(sending);
    return outcome ? std::nullopt : std::optional(outcome.error().kind);
}

// The announced size is apart from the content so that a test can make them disagree. The offset
// lives in the function: it answers 0 once the content is used up, and a copy of the body goes on
// from its own offset.
StreamedBody streamed(std::string content, uint64_t announced_size)
{
    return {announced_size, [content, offset = size_t{0}](std::span<char> buffer) mutable -> Result<size_t> {
                auto const count = content.copy(buffer.data(), buffer.size(), offset);
                offset += count;
                return count;
            }};
}

struct HttpClientTest : Test {
    Sending send(HttpRequest request = {})
    {
        // Sets the address whatever the request holds, so the tests give only the rest. One that
        // needs another address calls the client directly.
        request.url = urls.parse(server.url("/a/b")).value();
        return Sending(client.send(std::move(request)));
    }

    WebKitUrlParser urls;
    SoupHttpClient client{urls, "test"};
    test::LocalServer server;
};

TEST_F(HttpClientTest, StreamsAResponseAndClosesItWithItsOwner)
{
    auto sending = send({.method = "POST", .headers = {{"Authorization", "Bearer t"}}, .body = Bytes{"question"}});
    auto& peer = server.accept();
    EXPECT_THAT(peer.receive("question"),
        AllOf(StartsWith("POST /a/b HTTP/1.1"), HasSubstr("Authorization: Bearer t\r\n"),
            HasSubstr("Content-Length: 8\r\n")));
    // The reply stops after its first chunk. The request is done all the same, as that takes only
    // the head.
    peer.send(
        "HTTP/1.1 200 OK\r\nSet-Cookie: a=1\r\nSet-Cookie: b=2\r\nTransfer-Encoding: chunked\r\n\r\n3\r\none\r\n");

    auto response = std::move(outcome_of(sending).value());
    // The two cookies stay two headers: joined into one, they could not be told apart reliably.
    EXPECT_THAT(response->headers(), IsSupersetOf({Pair("Set-Cookie", "a=1"), Pair("Set-Cookie", "b=2")}));
    EXPECT_EQ(run(response->read()).value().data, "one");
    peer.send("3\r\ntwo\r\n");
    EXPECT_EQ(run(response->read()).value().data, "two");

    // With no data left the read waits, and is dropped while waiting. Letting go of the response
    // then has to close the connection, or the peer would wait for that without end.
    EXPECT_FALSE(test::Pending(response->read()).is_done());
    response.reset();
    peer.receive_until_closed();
}

// Sent by a thread of the client's own. The server reads nothing until the sender is stopped, so the body only fills
// the connection.
TEST_F(HttpClientTest, AnUploadStopsWithItsTaskOrItsClient)
{
    constexpr size_t size = 32 << 20;
    // Counted on the sending thread and read on this one, hence atomic. It is shared because the
    // body holds it too.
    auto const pulled = std::make_shared<std::atomic<size_t>>(0);
    auto const counted = [pulled, body = streamed(std::string(size, 'x'), size)](std::span<char> buffer) {
        auto const count = body.read(buffer);
        *pulled += count.value_or(0);
        return count;
    };
    auto const stopped_by = [&](auto&& stop) {
        *pulled = 0;
        auto& peer = server.accept();
        // Stopping before the first pull would prove nothing, so wait until the upload is under
        // way.
        test::run_until([&] { return *pulled > 0; });
        stop();
        // Less than the whole body arrived, so the sender stopped instead of finishing once the
        // server began to read.
        EXPECT_LT(peer.receive_until_closed().size(), size);
    };

    auto const upload = [&] {
        return HttpRequest{
            .method = "POST", .url = urls.parse(server.url("/")).value(), .body = StreamedBody{size, counted}};
    };
    std::optional<Sending> sending;
    sending.emplace(client.send(upload()));
    stopped_by([&] { sending.reset(); });

    auto own_client = std::make_unique<SoupHttpClient>(urls, "test");
    Sending const abandoned(own_client->send(upload()));
    // The task is still held here; it is the client's end alone that has to stop the upload.
    stopped_by([&] { own_client.reset(); });
}

// As an upload's progress does, so that the caller hears all of it before the reply.
TEST_F(HttpClientTest, WhatAnUploadsBodyPostsReachesTheMainThreadBeforeItsResponse)
{
    auto const content = std::string(4 << 20, 'x') + "end";
    auto const posted = std::make_shared<std::atomic<size_t>>(0);
    auto const ran = std::make_shared<size_t>(0); // on the main thread alone
    auto const posting = [posted, ran, body = streamed(content, content.size())](std::span<char> buffer) {
        // Counts the pulls on the sending thread, while ran counts on the main thread what they
        // posted. Equal numbers at the end mean that nothing posted came late.
        ++*posted;
        post_to_main([ran] { ++*ran; });
        return body.read(buffer);
    };
    auto const ran_by_response = [&]() -> Task<size_t> {
        HttpRequest request{.method = "POST",
            .url = urls.parse(server.url("/")).value(),
            .body = StreamedBody{content.size(), posting}};
        auto const response = co_await client.send(std::move(request));
        EXPECT_TRUE(response);
        // Read as soon as the response is there, in the same step, so nothing posted later can
        // slip in.
        co_return *ran;
    };
    test::Pending pending(ran_by_response());
    auto& peer = server.accept();
    peer.receive_in_place("end");
    peer.send("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    peer.receive_until_closed_in_place();
    test::run_until([&] { return pending.is_done(); });
    // A body pulled in one piece would say little about the order, so make sure that there were
    // several.
    EXPECT_GT(*posted, 1U);
    EXPECT_EQ(pending.outcome(), *posted);
}

// The client's own thread may hold the reply when the client goes. What would follow it must not reach for the client.
TEST_F(HttpClientTest, AnUploadThatOutlivesItsClientEndsWithIt)
{
    auto own_client = std::make_unique<SoupHttpClient>(urls, "test");
    Sending sending(
        own_client->send({.method = "POST", .url = urls.parse(server.url("/")).value(), .body = streamed("body", 4)}));
    auto& peer = server.accept();
    peer.receive("body");
    // A 303 would normally lead to a second request, for which the client is needed. It is gone
    // before the result is asked for, so the request has to end as a broken connection.
    peer.send("HTTP/1.1 303 X\r\nLocation: /next\r\nContent-Length: 0\r\n\r\n");
    peer.receive_until_closed_in_place();
    own_client.reset();
    EXPECT_EQ(failure_of(sending), Kind::Connection);
}

// A server may refuse before it has read the request, and read no more of it: its headers alone, here, or its body.
TEST_F(HttpClientTest, AnUploadHearsARefusalThatComesBeforeItsEnd)
{
    // Far more than the connection can hold, so the upload can't be over when the refusal comes.
    constexpr size_t size = 256 << 20;
    // The first has an interim reply ahead of the refusal in the same data, which must be skipped
    // to find the 400. The second has a chunked body.
    auto const refusals = {std::string("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 400 X\r\nContent-Length: 3\r\n\r\nbad"),
        std::string("HTTP/1.1 431 X\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nbad\r\n0\r\n\r\n")};
    for (auto const& refusal : refusals) {
        for (bool const is_head_too_long : {false, true}) {
            HttpRequest request{.method = "POST", .body = streamed(std::string(size, 'x'), size)};
            // Ten MiB of header are too much for the connection as well, so here the sending is
            // stuck before the body begins.
            if (is_head_too_long)
                request.headers.emplace_back("Content-Type", std::string(size_t{10} << 20, 'a'));
            auto sending = send(std::move(request));
            auto& peer = server.accept();
            peer.send(refusal);
            auto& response = *outcome_of(sending).value();
            EXPECT_EQ(response.status(), refusal.find("431") == std::string::npos ? 400 : 431) << refusal;
            EXPECT_EQ(run(response.read()).value().data, "bad") << refusal;
            // The request was left half sent, so the connection can't serve another one and has to
            // close, even while the response is still held.
            peer.receive_until_closed();
        }
    }
}

// It takes the body again after a pause, and its answer follows that.
TEST_F(HttpClientTest, AnUploadWaitsOutAServerThatPauses)
{
    constexpr size_t size = 64 << 20;
    auto sending = send({.method = "POST", .body = streamed(std::string(size, 'x') + "end", size + 3)});
    auto& peer = server.accept();
    // Nothing is read for three seconds, so the connection fills and the sender has to wait. The
    // wait must count neither as a refusal nor as an error.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    peer.receive("end");
    peer.answer(201);
    EXPECT_EQ(outcome_of(sending).value()->status(), 201);
}

// A word that the request goes on says nothing of its end, and the server may wait for the rest of the body after it.
TEST_F(HttpClientTest, AnUploadGoesOnAfterAnInterimReply)
{
    constexpr size_t size = 64 << 20;
    auto sending = send({.method = "POST", .body = streamed(std::string(size, 'x') + "end", size + 3)});
    auto& peer = server.accept();
    peer.send("HTTP/1.1 100 Continue\r\n\r\n");
    // Time enough for the upload to be stuck with the interim reply already there. Were that taken
    // for the answer, the body would never arrive whole below.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    peer.receive("end");
    peer.answer(201);
    ASSERT_TRUE(outcome_of(sending));
    EXPECT_EQ(outcome_of(sending).value()->status(), 201);
}

// Over TLS too, the listening reads the connection while libsoup writes it. What it hears is the reply, and what it
// gives up leaves libsoup's own reading whole.
TEST_F(HttpClientTest, OverTlsAnUploadHearsARefusalAndWaitsOutAPause)
{
    using namespace std::chrono_literals;
    constexpr size_t size = 64 << 20;
    auto const upload_to = [&](test::TlsServer const& tls) {
        // The client lasts only as long as this function, while the response goes back to the
        // caller, who still reads its body afterwards.
        SoupHttpClient secure(urls, "test", {tls.certificate(), {test::TlsServer::host}});
        Sending sending(secure.send({.method = "POST",
            .url = urls.parse(tls.url()).value(),
            .body = streamed(std::string(size, 'x') + "end", size + 3)}));
        outcome_of(sending);
        return std::move(sending.outcome());
    };

    // Keeps the server from reading on until the client has heard the refusal; otherwise the
    // upload might simply finish. The 30 seconds let the server end even if that never happens.
    std::promise<void> heard;
    test::TlsServer const refusing([&](GIOStream* connection) {
        test::TlsServer::receive(connection, "\r\n\r\n");
        test::TlsServer::send(connection, "HTTP/1.1 400 X\r\nContent-Length: 3\r\n\r\nbad");
        heard.get_future().wait_for(30s);
        test::TlsServer::receive(connection);
    });
    auto const refused = upload_to(refusing);
    heard.set_value();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused.value()->status(), 400);
    EXPECT_EQ(run(refused.value()->read()).value().data, "bad");

    // Reads nothing for three seconds, not even the request's head, and then takes the whole body.
    // The client must not have given up by then.
    test::TlsServer const pausing([&](GIOStream* connection) {
        std::this_thread::sleep_for(3s);
        test::TlsServer::receive(connection, "end");
        test::TlsServer::send(connection, "HTTP/1.1 201 X\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok");
        test::TlsServer::receive(connection);
    });
    auto const accepted = upload_to(pausing);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted.value()->status(), 201);
    EXPECT_EQ(run(accepted.value()->read()).value().data, "ok");
}

// Once it has the whole body, the service may take its time: a connection that has gone is another matter.
TEST_F(HttpClientTest, AnUploadWaitsForAServiceThatTakesItsTimeOverTheWholeBody)
{
    // A client with its limit set to 1, so that the three seconds below go past it. The limit is
    // for a connection that makes no progress, not for a service that thinks before it answers.
    SoupHttpClient impatient(urls, "test", {}, 1);
    Sending sending(
        impatient.send({.method = "POST", .url = urls.parse(server.url("/")).value(), .body = streamed("body", 4)}));
    auto& peer = server.accept();
    peer.receive("body");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    peer.answer(201);
    ASSERT_TRUE(outcome_of(sending));
    EXPECT_EQ(outcome_of(sending).value()->status(), 201);
}

TEST_F(HttpClientTest, AnUploadThatNobodyTakesEnds)
{
    constexpr size_t size = 64 << 20;
    SoupHttpClient impatient(urls, "test", {}, 1);
    Sending sending(impatient.send({.method = "POST",
        .url = urls.parse(server.url("/")).value(),
        .body = streamed(std::string(size, 'x'), size)}));
    auto& peer = server.accept();
    // The server takes the connection but reads nothing, so the body is stuck after what the
    // connection holds. The same limit as in the test before has to end this one.
    EXPECT_EQ(failure_of(sending), Kind::Timeout);
    peer.hang_up();
}

TEST_F(HttpClientTest, AClientWithAnUnreadableCertificateEndsQuietly)
{
    std::atomic<unsigned> warnings = 0;
    // A lambda without captures becomes the plain function pointer that GLib wants, so the counter
    // travels as the handler's user data.
    auto const count = +[](gchar const*, GLogLevelFlags, gchar const*, gpointer counted) {
        ++*static_cast<std::atomic<unsigned>*>(counted);
    };
    auto const levels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING);
    auto const handler = g_log_set_handler("GLib-GObject", levels, count, &warnings);
    // Destroyed at once and without a request, since it is the ending of a half-built client that
    // might warn.
    std::make_unique<SoupHttpClient>(urls, "test", TrustedCertificate{"/missing.pem", {"service.localhost"}}).reset();
    g_log_remove_handler("GLib-GObject", handler);
    EXPECT_EQ(warnings, 0U);
}

TEST_F(HttpClientTest, OpenStreamsNeverHoldUpAnotherRequest)
{
    // Keeps the responses, and so their connections, open. With a limit on connections per host,
    // some later request would wait for a free one and its accept would never come.
    std::list<std::unique_ptr<HttpResponse>> streams;
    for (int count = 0; count < 20; ++count) {
        auto sending = send();
        auto& peer = server.accept();
        peer.receive();
        peer.send(stream_head);
        streams.push_back(std::move(outcome_of(sending).value()));
    }
}

// An upload's reply is read whole by the client's own thread, and keeps its status when it breaks off all the same.
TEST_F(HttpClientTest, ABodyCutShortIsAnError)
{
    // One of each kind: the first is read as it comes, the second has its reply read by the
    // client's thread.
    HttpRequest const requests[] = {{}, {.method = "POST", .body = streamed("body", 4)}};
    // Both promise nine bytes and send three, one by Content-Length and the other by the size of a
    // chunk.
    for (std::string const& cut :
        {std::string("HTTP/1.1 413 X\r\nContent-Length: 9\r\n\r\none"), stream_head + std::string("9\r\none")}) {
        for (auto const& request : requests) {
            auto sending = send(request);
            auto& peer = server.accept();
            peer.receive(request.method == "POST" ? "body" : "\r\n\r\n");
            peer.send(cut);
            peer.hang_up();
            auto& response = *outcome_of(sending).value();
            EXPECT_EQ(response.status(), cut.starts_with("HTTP/1.1 413") ? 413 : 200) << cut;
            EXPECT_EQ(run(response.read()).value().data, "one") << cut;
            // Asked twice, because the error has to stay: a second read that succeeded would pass
            // for the normal end of the body.
            EXPECT_FALSE(run(response.read())) << cut;
            EXPECT_FALSE(run(response.read())) << cut;
        }
    }
}

TEST_F(HttpClientTest, AChunkedBodyEndsWellWhereverTheNetworkSplitsIt)
{
    constexpr std::string_view body = "3\r\none\r\n0\r\n\r\n";
    // The first six bytes are the chunk's size line and "one", so that is there to be read at any
    // split. The splits then go through the rest up to 13, where nothing is left to send.
    for (size_t split = 6; split <= body.size(); ++split) {
        auto sending = send();
        auto& peer = server.accept();
        peer.receive();
        peer.send(stream_head + std::string(body.substr(0, split)));
        auto& response = *outcome_of(sending).value();
        EXPECT_EQ(run(response.read()).value().data, "one");
        peer.send(body.substr(split));
        // The connection goes right after the last byte. With the closing chunk received, this is
        // the end of the body and not a body cut short.
        peer.hang_up();
        EXPECT_TRUE(run(response.read())) << split;
    }
}

TEST_F(HttpClientTest, ReadsALargeBodyAndThenUsesTheConnectionAgain)
{
    auto first = send();
    auto& peer = server.accept();
    peer.receive();
    // The size is hexadecimal: 80000 is 524,288 bytes. It is sent from a thread because it may not
    // fit in the connection, and this thread has to read it meanwhile.
    std::jthread const writer([&] { peer.send(stream_head + fmt::format("80000\r\n{:x<524288}\r\n0\r\n\r\n", "")); });
    auto& response = *outcome_of(first).value();
    size_t size = 0;
    // An empty read is the end of the body. The connection is free for another request only once
    // that has been reached.
    while (auto const count = run(response.read()).value().data.size())
        size += count;
    EXPECT_EQ(size, 0x80000U);
    outcome_of(first)->reset();

    auto second = send({.headers = {{"Request", "second"}}});
    // The second request is awaited at the same peer, with no new accept, so it passes only if the
    // connection is used again.
    test::run_until([&] { return peer.receive().find("second") != std::string::npos; });
    peer.answer(204);
    EXPECT_EQ(outcome_of(second).value()->status(), 204);
}

TEST_F(HttpClientTest, RefusesHeadersThatWouldAddHeaders)
{
    // A line break in a value or a name would begin another header, and a name can't be empty. The
    // server is never asked to accept: these fail before anything could be sent.
    for (auto const& header : Headers{{"A", "b\r\nC: d"}, {"A", "b\n"}, {"A: b\r\nC", "d"}, {"", "a"}}) {
        auto sending = send({.headers = {header}});
        EXPECT_EQ(failure_of(sending), Kind::Invalid) << header.first;
    }
}

TEST_F(HttpClientTest, PullsABodyOfExactlyItsAnnouncedLength)
{
    auto const content = std::string(100'000, 'x') + "end";
    auto whole = send({.method = "POST", .body = streamed(content, content.size())});
    auto& peer = server.accept();
    // The content follows the head directly and nothing comes after it, so the pieces were neither
    // framed nor padded.
    EXPECT_THAT(peer.receive("end"), AllOf(HasSubstr("Content-Length: 100003\r\n"), EndsWith("\r\n\r\n" + content)));
    peer.answer(413);
    EXPECT_EQ(outcome_of(whole).value()->status(), 413);

    // The first two announce less than the content holds, the last one byte more. Either way the
    // request is wrong.
    for (size_t const announced : {size_t{8192}, content.size() - 1, content.size() + 1}) {
        auto wrong = send({.method = "POST", .body = streamed(content, announced)});
        auto const& received = server.accept().receive_until_closed();
        // Counts what follows the blank line after the headers, 4 bytes long itself. It has to be
        // less than announced, or the server would take the request for a complete one.
        EXPECT_LT(received.size() - (received.find("\r\n\r\n") + 4), announced);
        EXPECT_EQ(failure_of(wrong), Kind::Invalid);
    }

    auto failing =
        send({.method = "POST", .body = StreamedBody{1, [](auto) -> Result<size_t> { return failure("no"); }}});
    // An error of the body's own source has its own kind, apart from a wrong length.
    EXPECT_EQ(failure_of(failing), Kind::Body);
}

TEST_F(HttpClientTest, ARedirectKeepsTheTokenOnlyWithinItsOrigin)
{
    test::LocalServer other_port;
    auto sending = send({.method = "POST", .headers = {{"authorization", "Bearer t"}}, .body = Bytes{"body"}});
    auto& first = server.accept();
    first.receive("body");
    // A 307 keeps the method and the body, so the body has to be sent a second time. Relative to
    // /a/b, "../c?d" is /c?d.
    first.answer(307, "Location: ../c?d\r\n");

    auto& second = server.accept();
    EXPECT_THAT(second.receive("body"), AllOf(StartsWith("POST /c?d "), HasSubstr("Bearer t")));
    // After a 302 a POST goes on as a GET without its body. The other server differs only in its
    // port, which is enough to make it another origin.
    second.answer(302, "Location: " + other_port.url() + "\r\n");

    auto& third = other_port.accept();
    EXPECT_THAT(
        third.receive(), AllOf(StartsWith("GET / "), Not(HasSubstr("Bearer")), Not(HasSubstr("Content-Length"))));
    third.answer(204);
    EXPECT_EQ(outcome_of(sending).value()->status(), 204);

    // The same port under another name is another host.
    auto same_port = send({.headers = {{"Authorization", "Bearer t"}}});
    auto& named = server.accept();
    named.receive();
    auto elsewhere = server.url();
    // The address leads to the very same server, so only the host's name is different, and the
    // token still has to go.
    elsewhere.replace(elsewhere.find("service.localhost"), std::string_view("service.localhost").size(), "127.0.0.1");
    named.answer(302, "Location: " + elsewhere + "\r\n");
    auto& by_address = server.accept();
    EXPECT_THAT(
        by_address.receive(), AllOf(StartsWith("GET / "), HasSubstr("Host: 127.0.0.1:"), Not(HasSubstr("Bearer"))));
    by_address.answer(204);
    EXPECT_EQ(outcome_of(same_port).value()->status(), 204);
}

TEST_F(HttpClientTest, RedirectsEndWhereTheCallerSays)
{
    auto const redirect = [&](std::string const& location) {
        auto& peer = server.accept();
        peer.receive();
        peer.answer(302, "Location: " + location + "\r\n");
    };

    // The location has no scheme and takes that of the request. The caller's function sees the
    // finished address and turns it down.
    auto refused = send({.may_follow = [](Url const& url) { return url.host != "evil.test"; }});
    redirect("//evil.test/");
    EXPECT_EQ(failure_of(refused), Kind::Refused);

    auto local = send();
    // No function was given here: a scheme other than HTTP is an error whatever the caller allows.
    redirect("file:///etc/passwd");
    EXPECT_EQ(failure_of(local), Kind::Invalid);

    // With no redirects allowed the caller gets the 302 itself, as a response.
    auto unfollowed = send({.max_redirects = 0});
    redirect("/");
    EXPECT_EQ(outcome_of(unfollowed).value()->status(), 302);

    // One is followed and the second is too many. Unlike the limit of 0, running past it is an
    // error.
    auto endless = send({.max_redirects = 1});
    redirect("/");
    redirect("/");
    EXPECT_EQ(failure_of(endless), Kind::Invalid);
}

}
}
