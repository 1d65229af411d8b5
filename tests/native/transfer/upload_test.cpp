#include "transfer/transfer_fixture.h"

#include <fmt/core.h>
#include <unistd.h>

namespace qorn::test {
namespace {

using namespace testing;

constexpr auto no_connection = "Нет связи с сервером - загрузка прервалась";

struct Upload : TransferFixture {
    Upload() { write_data_file("clip", "DATA"); }

    Json arguments(Json own = Json::object()) const
    {
        own.emplace("path", data_path("clip"));
        own.emplace("id", "up-42-k3j");
        return with_common(own);
    }
    void cancel(std::string const& id = "up-42-k3j") { call("upload_cancel", {{"id", id}}); }
};

TEST_F(Upload, SendsTheRawFileAndLeavesAnyStatusToTheCaller)
{
    system.http.reply(413, "\xCC\xED\xEE\xE3\xEE\x98", {{"Content-Type", "text/plain; Charset=\"Windows-1251\""}});
    EXPECT_EQ(call("upload_file", arguments()), Json({{"status", 413}, {"body", "Много\uFFFD"}}));
    EXPECT_EQ(system.http.sent[0].request.method, "POST");
    EXPECT_EQ(system.http.sent[0].body, "DATA");
    EXPECT_EQ(sent_header("Authorization"), "Bearer secret");
    EXPECT_EQ(sent_header("Content-Type"), "application/octet-stream");

    system.http.begin_reply(500).cut();
    EXPECT_EQ(call("upload_file", arguments({{"token", ""}})), Json({{"status", 500}, {"body", ""}}));
    EXPECT_EQ(sent_header("Authorization"), std::nullopt);
}

TEST_F(Upload, AnAcceptanceCutShortIsABrokenConnection)
{
    auto& reply = system.http.begin_reply(201);
    reply.send(R"({"url": "/api/med)");
    reply.cut();
    EXPECT_EQ(refusal("upload_file", arguments()), no_connection);

    // Delimited by the connection's end, a cut before the first byte is all the client sees.
    system.http.begin_reply(200).end();
    EXPECT_EQ(refusal("upload_file", arguments()), no_connection);

    // With a declared length, an empty body is whole.
    system.http.reply(200, "", {{"Content-Length", "0"}});
    EXPECT_EQ(call("upload_file", arguments()), Json({{"status", 200}, {"body", ""}}));
}

TEST_F(Upload, WrapsTheFileInAFormThatNoNameCanBreak)
{
    Json const form{{"name", "кино\"\r\n.mp4"}, {"fields", {{"site", "1"}, {"chatId", {{"a", 1}}}, {"Z\"\n", true}}}};
    system.http.reply(200, "{}");
    call("upload_file", arguments({{"form", form}, {"contentType", "video/mp4"}}));

    auto const boundary = fmt::format("----qorn{}up42k3j", getpid());
    EXPECT_EQ(sent_header("Content-Type"), "multipart/form-data; boundary=" + boundary);
    EXPECT_EQ(system.http.sent[0].body,
        fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"Z__\"\r\n\r\ntrue\r\n"
                    "--{0}\r\nContent-Disposition: form-data; name=\"chatId\"\r\n\r\n{{\"a\":1}}\r\n"
                    "--{0}\r\nContent-Disposition: form-data; name=\"site\"\r\n\r\n1\r\n"
                    "--{0}\r\nContent-Disposition: form-data; name=\"file\"; filename=\"кино___.mp4\"\r\n"
                    "Content-Type: video/mp4\r\n\r\nDATA\r\n--{0}--\r\n",
            boundary));

    system.http.reply(200, "{}");
    call("upload_file", arguments({{"form", 7}}));
    EXPECT_THAT(system.http.sent[1].body, HasSubstr("name=\"file\"; filename=\"file\""));
}

TEST_F(Upload, ReportsTheStartEveryFourMebibytesAndTheEnd)
{
    write_data_file("clip", std::string(9 * mebibyte, 'x'));
    system.http.reply(200, "{}");
    call("upload_file", arguments({{"form", Json::object()}}));
    EXPECT_THAT(progress("sent"), ElementsAre(0, 4 * mebibyte, 8 * mebibyte, 9 * mebibyte));
    EXPECT_THAT(progress("total"), Each(9 * mebibyte));
}

// The HTTP client reads the body on a thread of its own, whose progress reaches the page through the loop.
TEST_F(Upload, NoProgressFollowsTheReply)
{
    system.loop.hold_posts();
    auto const unsent = page().post("upload_file",
        arguments({{"id", "unsent"}, {"onProgress", {{"channel", 2}}}, {"contentType", "a\r\nB: c"},
            {"form", Json::object()}}));
    auto const cancelled = page().post("upload_file", arguments({{"onProgress", {{"channel", 3}}}}));
    cancel();
    system.loop.run_posts();
    EXPECT_EQ(page().reply_to(unsent).error(), no_connection);
    EXPECT_EQ(page().reply_to(cancelled).error(), "cancelled");

    for (auto const& [call, channel] : {std::pair{unsent, 2}, {cancelled, 3}}) {
        auto const heard = page().heard();
        auto const reply =
            std::ranges::find_if(heard, [&](Json const& message) { return message.value("reply", "") == call; });
        auto const progress = [&](Json const& message) { return message.value("channel", 0) == channel; };
        EXPECT_THAT(std::vector(heard.begin(), reply), Contains(Truly(progress))) << call;
        EXPECT_THAT(std::vector(reply, heard.end()), Not(Contains(Truly(progress)))) << call;
    }
}

TEST_F(Upload, SendsNothingThatItShouldNot)
{
    auto const key = system.application.folders().home / ".ssh/id";
    ASSERT_TRUE(write_private_file(key, "key"));
    std::pair<Json, char const*> const cases[] = {
        {{{"url", "/api/upload"}}, "invalid URL"},
        {{{"url", "http://app.service.localhost/"}}, "Этот адрес не принимает файлы"},
        {{{"url", "https://evil.test\\@service.localhost/"}}, "Этот адрес не принимает файлы"},
        {{{"url", "https://user:pass@app.service.localhost/"}}, "Этот адрес не принимает файлы"},
        {{{"path", data_path("missing")}}, "Не удалось открыть файл"},
        {{{"path", key}}, "Не удалось открыть файл"},
        {{{"contentType", "a\r\nB: c"}, {"form", Json::object()}}, no_connection},
        {{{"token", "a\nB: c"}}, no_connection},
    };
    for (auto const& [own, error] : cases)
        EXPECT_EQ(refusal("upload_file", arguments(own)), error) << own;
    EXPECT_THAT(system.http.sent, IsEmpty());

    system.http.fail();
    EXPECT_EQ(refusal("upload_file", arguments()), no_connection);
}

TEST_F(Upload, AnEarlyCancelStopsTheNextUploadOfThatIdAlone)
{
    cancel();
    EXPECT_EQ(refusal("upload_file", arguments()), "cancelled");
    EXPECT_THAT(progress("sent"), ElementsAre(0));

    system.http.reply(200, "{}");
    call("upload_file", arguments());
}

TEST_F(Upload, ACancelEndsTheWaitOfItsOwnUploadOnly)
{
    auto const first = page().post("upload_file", arguments());
    auto const second = page().post("upload_file", arguments({{"id", "other"}}));
    cancel();
    EXPECT_EQ(page().reply_to(first).error(), "cancelled");

    system.http.reply(201, "{}");
    EXPECT_EQ(page().reply_to(second).value()["status"], 201);
}

}
}
