/*
 * Fills in an endpoint's placeholders and turns a release document into an optional `Update`.
 * `offered_update` settles the version first and calls `with_package` only for a greater one, so a
 * release that lacks a package for this platform is an error only when it would be offered.
 */
#include "main/update/feed.h"

#include "main/update/version.h"
#include "runtime/arguments.h"

#include <fmt/core.h>

namespace qorn {
namespace {

constexpr std::string_view target = "linux";
constexpr std::string_view arch = "x86_64";
constexpr std::string_view bundle_type = "app";

// The search resumes behind the inserted text, so a value that contains `what` is not expanded
// again. `what` must not be empty, or the loop would never end.
void replace_all(std::string& text, std::string_view what, std::string_view with)
{
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

Result<std::optional<Update>> with_package(Update update, Json const& document)
{
    auto const plain_key = fmt::format("{}-{}", target, arch);
    auto const full_key = fmt::format("{}-{}", plain_key, bundle_type);
    auto const& platforms = runtime::member(document, "platforms");
    // The more specific key wins: `linux-x86_64-app` is taken before `linux-x86_64`.
    auto const& key = platforms.contains(full_key) ? full_key : plain_key;
    auto const& package = platforms.is_null() ? document : runtime::member(platforms, key);

    auto const& url = runtime::member(package, "url");
    auto const& signature = runtime::member(package, "signature");
    if (!url.is_string() || !signature.is_string())
        return failure(fmt::format("The release has no package for the platforms `{}` and `{}`", full_key, plain_key));
    update.url = url;
    update.signature = signature;
    return update;
}

}

std::string feed_address(std::string endpoint, std::string_view current_version)
{
    for (auto const& [name, value] : {std::pair("current_version", current_version), std::pair("target", target),
             std::pair("arch", arch), std::pair("bundle_type", bundle_type)}) {
        // In a format string a doubled brace stands for one, so this looks for `{{target}}`, and
        // the next line for `%7B%7Btarget%7D%7D`, the same placeholder percent-encoded.
        replace_all(endpoint, fmt::format("{{{{{}}}}}", name), value);
        replace_all(endpoint, fmt::format("%7B%7B{}%7D%7D", name), value);
    }
    return endpoint;
}

Result<std::optional<Update>> offered_update(Json const& document, std::string_view current_version)
{
    auto const& version = runtime::member(document, "version");
    if (version.is_null())
        return failure("missing field `version`");
    auto const offered = runtime::Reader<std::string>::read(version).and_then(Version::parse);
    if (!offered)
        return failure(offered.error());
    auto const notes = runtime::Reader<std::optional<std::string>>::read(runtime::member(document, "notes"));
    if (!notes)
        return failure(notes.error());
    auto const current = Version::parse(current_version);
    if (!current)
        return failure(current.error());

    // An equal version counts as nothing new, so the running release is not offered to itself.
    if (*offered <= *current)
        return std::nullopt;
    return with_package({.version = offered->text(), .notes = notes->value_or("")}, document);
}

}
