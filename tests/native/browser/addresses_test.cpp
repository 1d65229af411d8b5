/*
 * Checks the rules that decide where the agent may go: how typed addresses are completed, which
 * navigations a page may make, which hosts count as sensitive and how a list of such hosts is
 * tidied. The tests share one real URL parser, so hosts are compared in its normalised form.
 */
#include "browser/addresses.h"
#include "browser/sensitive_sites.h"
#include "platform/linux/url_parser.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace qorn::browser {
namespace {

platform::WebKitUrlParser const urls;

TEST(AgentAddresses, AreCompletedOrRefused)
{
    constexpr auto not_web = "Открывать можно только адреса http и https";
    for (auto const& [input, expected] : std::initializer_list<std::pair<char const*, char const*>>{
             {"  Example.COM/Path ", "https://example.com/Path"},
             {"http://localhost:8080", "http://localhost:8080/"},
             {" example.com/?to=http://x", "Неверный адрес:  example.com/?to=http://x"},
             {"", "Неверный адрес: "},
             {"ftp://example.com", not_web},
             {"file:///etc/passwd", not_web},
             {"app://localhost/index.html", not_web},
             {"about://blank", not_web},
             {"http://App.LOCALHOST../", not_web},
         }) {
        // Either the completed address or the refusal is compared, and a refusal quotes the input
        // with its spaces untouched.
        auto const url = normalize_agent_url(urls, input);
        EXPECT_EQ(url ? url->text : url.error(), expected);
    }
}

TEST(AgentAddresses, PagesMayGoOnlyToTheWebAndTheirOwnDocuments)
{
    for (auto const* allowed : {"http://localhost/", "about:blank", "blob:https://a.example/1", "data:text/plain,a"})
        EXPECT_TRUE(is_allowed_navigation(urls.parse(allowed).value())) << allowed;
    for (auto const* refused : {"https://a.localhost/", "file:///", "javascript:alert(1)", "app://localhost/"})
        EXPECT_FALSE(is_allowed_navigation(urls.parse(refused).value())) << refused;
}

TEST(SensitiveSites, MatchWholeDomainsSuffixesAndLabels)
{
    std::vector<std::string> const listed{"club.example", "www.cash.example"};
    for (auto const* host : {"sberbank.ru", "Online.Sberbank.RU..", "club.example", "a.club.example",
             "www.cash.example", "www.gov.uk", "nalog.gov.ru", "www.pay.example", "shop.3ds.example"})
        EXPECT_TRUE(is_sensitive_host(listed, host)) << host;
    for (auto const* host : {"", ".", "gov", "nightclub.example", "cash.example", "repay.example", "vtb.ru.example"})
        EXPECT_FALSE(is_sensitive_host(listed, host)) << host;
}

TEST(SensitiveSites, TheServicesListIsCleanedAndBounded)
{
    // Measured in bytes of UTF-8 as written, where each of these letters takes two, not in the shorter ASCII form.
    auto const letters = [](int count) {
        std::string text;
        for (int added = 0; added < count; ++added)
            text += "ф";
        return text;
    };
    // Four labels of 20 letters and their dots take 4 * 40 + 4 = 164 bytes; 18 more letters make
    // 200, which is dropped, and 17 with an "a" make 199, which is kept.
    auto const labels = fmt::format("{0}.{0}.{0}.{0}.", letters(20));
    std::vector<std::string> domains{" Club.EXAMPLE ", " ", std::string(200, 'a'), std::string(199, 'b'), "Банк.РФ",
        labels + letters(18), labels + letters(17) + "a"};
    ASSERT_EQ(domains[5].size(), 200U);
    EXPECT_THAT(clean_domains(urls, domains),
        testing::ElementsAre("club.example", domains[3], "xn--80ab2al.xn--p1ai", testing::StartsWith("xn--")));
    // The entries added are all alike, so 2000 also shows that repeats are counted, not merged.
    domains.resize(2500, "a.example");
    EXPECT_EQ(clean_domains(urls, domains).size(), 2000);
}

}
}
