#include "base/future.h"
#include "base/text.h"
#include "runtime/services/services.h"

#include <algorithm>
#include <array>

namespace qorn::runtime {

// A page's request, from its preparation until the page cancels it, as it also does when it is done, or goes.
struct Fetch {
    Page const* owner = nullptr;
    Subscription owner_end;
    std::optional<platform::HttpRequest> unsent;
    std::unique_ptr<platform::HttpResponse> response;
    bool is_waiting = false;
    Signal<> cancelled;
    TaskScope steps; // last, because a step that reads the response must go before it
};

namespace {

using platform::HttpError;

// These say where a request goes and how it is framed, which is not a page's to choose.
bool is_reserved_header(std::string_view name)
{
    constexpr std::array<std::string_view, 4> reserved{"connection", "content-length", "host", "transfer-encoding"};
    return std::ranges::find(reserved, ascii_lower(name)) != reserved.end();
}

// A page's header values hold one character for each byte.
std::string from_latin1(std::string_view bytes)
{
    std::string text;
    for (unsigned char const byte : bytes) {
        if (byte < 0x80)
            text += static_cast<char>(byte);
        else
            text += {static_cast<char>(0xc0 | byte >> 6), static_cast<char>(0x80 | (byte & 0x3f))};
    }
    return text;
}

struct Header {
    static Result<Header> from_json(Json const& value)
    {
        auto const pair = Reader<std::vector<std::string>>::read(value);
        if (!pair || pair->size() != 2)
            return wrong_kind(value, "a name and a value");
        return Header{pair->front(), pair->back()};
    }

    std::string name;
    std::string value;
};

auto http_failure(HttpError const& error)
{
    return failure(error.kind == HttpError::Kind::Refused ? "url not allowed: a redirect leads to it" : error.text);
}

// A request is known only to the page that made it.
Fetch* find_fetch(Services& services, Caller const& caller, uint64_t id)
{
    auto const entry = services.fetches.find(id);
    return entry != services.fetches.end() && entry->second->owner == caller.page.lock().get() ? entry->second.get()
                                                                                               : nullptr;
}

void end_fetch(Services& services, uint64_t id)
{
    if (auto const entry = services.fetches.extract(id))
        entry.mapped()->cancelled.emit();
}

// A user name or a password in the address would answer the server's challenge for the page.
bool may_reach(UrlScope const& scope, platform::Url const& url)
{
    return !url.has_credentials && is_in_scope(scope, url);
}

// Only prepares the request, so that the page has an id to cancel it by before anything is awaited.
Result<uint64_t> prepare(Services& services, Caller const& caller, std::string_view address, std::string method,
    std::vector<Header> headers, std::optional<unsigned> max_redirects, Bytes body)
{
    auto const& scope = services.grants.http;
    auto url = check_url(scope, services.platform.urls, address);
    if (!url)
        return failure(url.error());
    if (url->has_credentials)
        return failure("url not allowed: it holds a user name or a password");

    platform::HttpRequest request{.method = std::move(method), .url = std::move(*url), .body = std::move(body)};
    request.max_redirects = max_redirects.value_or(request.max_redirects);
    request.may_follow = [&scope](platform::Url const& next) { return may_reach(scope, next); };
    for (auto& header : headers) {
        if (!is_reserved_header(header.name))
            request.headers.emplace_back(std::move(header.name), std::move(header.value));
    }

    auto const id = ++services.last_fetch_id;
    auto const page = caller.page.lock();
    auto& fetch = *(services.fetches[id] = std::make_shared<Fetch>());
    fetch.owner = page.get();
    fetch.owner_end = page->ended.connect([&services, id] { end_fetch(services, id); });
    fetch.unsent = std::move(request);
    return id;
}

Task<Result<Json>> await_head(Fetch& fetch, Task<platform::HttpResult<std::unique_ptr<platform::HttpResponse>>> sending)
{
    auto response = co_await sending;
    if (!response)
        co_return http_failure(response.error());
    fetch.response = std::move(*response);

    auto headers = Json::array();
    for (auto const& [name, value] : fetch.response->headers())
        headers.push_back(Json::array({name, from_latin1(value)}));
    Json head{{"status", fetch.response->status()}, {"headers", std::move(headers)}};
    co_return head;
}

Task<Result<Bytes>> await_piece(platform::HttpResponse& response)
{
    auto piece = co_await response.read();
    if (!piece)
        co_return http_failure(piece.error());
    co_return std::move(*piece);
}

template<typename T>
Task<> run_step(Fetch& fetch, Task<T> step, typename Future<T>::Resolver resolve)
{
    fetch.is_waiting = true;
    auto outcome = co_await step;
    fetch.is_waiting = false;
    resolve(std::move(outcome));
}

// The step belongs to the request and ends with it; the command that waits for the step still gets to reply.
template<typename T>
Task<T> unless_cancelled(Fetch& fetch, Task<T> step)
{
    Future<T> outcome;
    auto const cancellation =
        fetch.cancelled.connect([resolve = outcome.resolver()] { resolve(failure("request cancelled")); });
    fetch.steps.spawn(run_step(fetch, std::move(step), outcome.resolver()));
    co_return co_await outcome;
}

Task<Result<Json>> send(Services& services, Caller caller, uint64_t id)
{
    auto* fetch = find_fetch(services, caller, id);
    if (!fetch || !fetch->unsent)
        co_return failure("no such request to send");
    auto step = await_head(*fetch, services.platform.http.send(std::move(*fetch->unsent)));
    fetch->unsent.reset();
    co_return co_await unless_cancelled(*fetch, std::move(step));
}

// The next piece; empty at the end.
Task<Result<Bytes>> read_body(Services& services, Caller caller, uint64_t id)
{
    auto* fetch = find_fetch(services, caller, id);
    if (!fetch || !fetch->response || fetch->is_waiting)
        co_return failure("no such response to read");
    auto step = await_piece(*fetch->response);
    co_return co_await unless_cancelled(*fetch, std::move(step));
}

void cancel(Services& services, Caller const& caller, uint64_t id)
{
    if (find_fetch(services, caller, id))
        end_fetch(services, id);
}

}

void add_http_commands(Commands& commands, Services& services)
{
    commands.add("plugin:http|fetch", prepare, services, {"url", "method", "headers", "maxRedirections"});
    commands.add("plugin:http|fetch_send", send, services, {"id"});
    commands.add("plugin:http|fetch_read_body", read_body, services, {"id"});
    commands.add("plugin:http|fetch_cancel", cancel, services, {"id"});
}

}
