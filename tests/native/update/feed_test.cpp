/*
 * Pins down how versions are ordered and parsed, how a feed address is filled in, and which
 * release documents become an offer. Everything works on strings and parsed JSON, without a
 * network or a running application. The expected values name linux, x86_64 and app as the
 * platform's own.
 */
#include "main/update/feed.h"
#include "main/update/version.h"

#include <gmock/gmock.h>

namespace qorn {
namespace {

TEST(Version, OrdersByNumbersThenPreReleaseThenBuild)
{
    // Strictly rising, so list position is the expected order. Numeric parts compare as numbers (2
    // before 10) and come before words, a pre-release comes before its release and a build after
    // it. The last major number exceeds 64 bits.
    std::vector<std::string> const rising{"0.4.8-2", "0.4.8-10", "0.4.8-alpha", "0.4.8-alpha.1", "0.4.8-alpha.beta",
        "0.4.8-beta.2", "0.4.8-beta.11", "0.4.8-beta.11+1", "0.4.8-rc-1", "0.4.8", "0.4.8+002", "0.4.8+10", "0.4.8+a",
        "0.4.9-beta.1", "v0.4.10", "0.10.0", "99999999999999999999.0.0"};
    // Pairing each text with itself as well checks equality, and both directions of each pair are
    // compared.
    for (size_t i = 0; i < rising.size(); ++i) {
        for (size_t j = 0; j < rising.size(); ++j)
            EXPECT_TRUE((Version::parse(rising[i]).value() <=> Version::parse(rising[j]).value()) == (i <=> j))
                << rising[i] << " and " << rising[j];
    }
    for (auto const* text : {"", "1.2", "1.2.3.4", "01.2.3", "1.2.x", "1.2.3-", "1.2.3-01", "1.2.3+", "1.2.3-a/b"})
        EXPECT_FALSE(Version::parse(text)) << text;
}

TEST(Feed, FillsPlaceholdersAsWrittenAndEncoded)
{
    // The percent-encoded form of {{arch}} must be filled too.
    EXPECT_EQ(feed_address("/{{target}}/%7B%7Barch%7D%7D/{{current_version}}?{{bundle_type}}={{target}}", "0.4.8"),
        "/linux/x86_64/0.4.8?app=linux");
}

TEST(Feed, OffersOnlyAGreaterVersionWithAPackageForThisPlatform)
{
    std::string const no_package = "The release has no package for the platforms `linux-x86_64-app` and `linux-x86_64`";
    // Absent or null notes become an empty text, hence the double space. The key ending in -app
    // wins over the plain one. An older version with empty platforms gives none, so the version is
    // compared before a package is looked for.
    std::vector<std::pair<std::string, std::string>> const cases{
        {R"({"version": "v0.4.9", "notes": "new", "url": "top", "signature": "s"})", "0.4.9 new top s"},
        {R"({"version": "0.5.0", "platforms": {"linux-x86_64": {"url": "plain", "signature": "s"}}})",
            "0.5.0  plain s"},
        {R"({"version": "0.5.0", "notes": null, "platforms": {"linux-x86_64": {"url": "plain", "signature": "s"},
             "linux-x86_64-app": {"url": "app", "signature": "t"}}})",
            "0.5.0  app t"},
        {R"({"version": "0.4.8", "url": "top", "signature": "s"})", "none"},
        {R"({"version": "0.4.8-beta.1", "platforms": {}})", "none"},
        {R"({"version": "0.5.0", "platforms": {"darwin-x86_64": {"url": "u", "signature": "s"}}})", no_package},
        {R"({"version": "0.5.0", "url": "top"})", no_package},
        {R"({"version": "next"})", "invalid version `next`"},
        {"[]", "missing field `version`"},
    };
    for (auto const& [document, expected] : cases) {
        auto const offer = offered_update(Json::parse(document), "0.4.8").map([](std::optional<Update> const& update) {
            return update ? update->version + ' ' + update->notes + ' ' + update->url + ' ' + update->signature
                          : "none";
        });
        EXPECT_EQ(offer ? *offer : offer.error(), expected);
    }
}

}
}
