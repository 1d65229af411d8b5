/*
 * Serves the embedded pages on the application's own scheme: the path of a request picks the file,
 * its extension picks the content type, and a found file goes out with the content-security
 * policy. The policy is put together from a JSON resource at the first request and kept from then
 * on.
 */
#include "runtime/assets.h"

#include "base/file.h"
#include "runtime/resources.h"

#include <fmt/core.h>

#include <map>

namespace qorn::runtime {

namespace {

std::string content_type(Path const& path)
{
    static std::map<std::string, std::string> const types{
        {".css", "text/css; charset=utf-8"},
        {".html", "text/html; charset=utf-8"},
        {".jpg", "image/jpeg"},
        {".js", "text/javascript; charset=utf-8"},
        {".json", "application/json"},
        {".otf", "font/otf"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".ttf", "font/ttf"},
        {".wasm", "application/wasm"},
        {".webp", "image/webp"},
        {".woff", "font/woff"},
        {".woff2", "font/woff2"},
    };
    // The comparison is exact, so ".PNG" is sent as plain bytes.
    auto const type = types.find(path.extension());
    return type == types.end() ? "application/octet-stream" : type->second;
}

std::string read_policy()
{
    std::map<std::string, std::string> directives = json_resource("config/csp.json");
#if QORN_DEVELOPMENT
    // The stand-in serves the Python runtime in place of its CDN.
    std::string const domain = json_resource("config/app.json").at("service").at("domain");
    directives.at("script-src") += fmt::format(" https://{}:*/pyodide/", domain);
#endif
    std::string policy;
    // The directives {"img-src": "data:", "default-src": "'self'"} become "default-src 'self';
    // img-src data:", in the order of the map's keys.
    for (auto const& [directive, sources] : directives)
        policy += fmt::format("{}{} {}", policy.empty() ? "" : "; ", directive, sources);
    return policy;
}

}

std::string app_local_url(std::string_view page_path)
{
    return fmt::format("{}://{}/{}", app_scheme, app_host, page_path);
}

platform::SchemeResponse serve_asset(platform::Url const& url)
{
    static auto const policy = read_policy();
    // The path "/" gives index.html, and "/a/b.js" gives "a/b.js".
    auto const path = url.path.size() > 1 ? url.path.substr(1) : "index.html";
    // A request for another host on this scheme gets the same 404 as a missing file.
    auto content = url.host == app_host ? page_file(path) : std::nullopt;
    if (!content)
        return {.status = 404, .headers = {{"Content-Type", "text/plain"}}};
    // On every file, not only the shells: a worker takes its policy from its own script.
    return {
        .headers = {{"Content-Type", content_type(path)}, {"Content-Security-Policy", policy}},
        .body = {std::move(*content)},
    };
}

}
