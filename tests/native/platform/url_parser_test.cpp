#include "platform/linux/url_parser.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace qorn::platform {
namespace {

using namespace std::string_view_literals;

WebKitUrlParser const urls;

TEST(UrlParser, ReadsAnAddressAsTheEngineDoes)
{
    std::pair<std::string_view, std::string_view> const cases[] = {
        {"HTTPS://Our.Host:443/a/../b?q=/x#f", "https | our.host | - | /b"},
        {"https://our.host:8443", "https | our.host | 8443 | /"},
        {"https://evil.test\\@our.host/", "https | evil.test | - | /@our.host/"},
        {"https://our.host@evil.test/", "https | evil.test | - | /"},
        {"https://our.host:443@a@evil.test/", "https | evil.test | - | /"},
        {"https://evil.test#@our.host/", "https | evil.test | - | /"},
        {"https://evil.test?@our.host/", "https | evil.test | - | /"},
        {" ht\ttps:/\\evil\n.test/%2e%2e/x", "https | evil.test | - | /x"},
        {"https://our.host/a\0b"sv, "invalid"},
        {"https://пример.рф/", "https | xn--e1afmkfd.xn--p1ai | - | /"},
        {"http://0x7f.1/", "http | 127.0.0.1 | - | /"},
        {"http://[0::1]:81/", "http | [::1] | 81 | /"},
        {"https://our.host:0000/", "https | our.host | 0 | /"},
        {"QORN://auth?code=x", "qorn | auth | - | "},
        {"qorn:auth?code=x", "qorn |  | - | auth"},
        {"qorn:///auth?code=x", "qorn |  | - | /auth"},
        {"about:srcdoc", "about |  | - | srcdoc"},
        {"blob:https://our.host/1", "blob |  | - | https://our.host/1"},
        {"", "invalid"},
        {"/api/files/1", "invalid"},
        {"--help", "invalid"},
        {"https://", "invalid"},
        {"https://our host/", "invalid"},
        {"https://our.host:99999/", "invalid"},
        {"qorn://au th", "invalid"},
        {"https://our.host/\xFF", "invalid"},
    };
    for (auto const& [text, expected] : cases) {
        auto const parts = urls.parse(text).map([](Url const& url) {
            auto const port = url.port ? std::to_string(*url.port) : "-";
            return fmt::format("{} | {} | {} | {}", url.scheme, url.host, port, url.path);
        });
        EXPECT_EQ(parts.value_or("invalid"), expected) << text;
    }
}

TEST(UrlParser, TellsOfAUserNameOrAPassword)
{
    for (auto const* text : {"https://user:pass@our.host/", "https://user@our.host/", "https://:pass@our.host/",
             "https://our.host:443@a@evil.test/"})
        EXPECT_TRUE(urls.parse(text).value().has_credentials) << text;
    for (auto const* text : {"https://our.host/", "https://@our.host/", "https://:@our.host/", "https://our.host/@a",
             "https://evil.test\\@our.host/", "https://evil.test?@our.host/"})
        EXPECT_FALSE(urls.parse(text).value().has_credentials) << text;
}

TEST(UrlParser, WritesTheNormalForm)
{
    EXPECT_EQ(urls.parse("QORN://auth?code=a b&state=я").value().text, "qorn://auth?code=a%20b&state=%D1%8F");
}

}
}
