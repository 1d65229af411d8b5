/*
 * Carries calls from pages to commands, and replies and events back. A call comes in through
 * receive as a message or through answer as a request; both pass admit, which checks the secret
 * and the document, and then dispatch, which parses the call, checks the grant and starts the
 * command. The link that attach makes for a view holds its secret, its current page and its held
 * events until the subscription ends. Running commands belong to the bridge and not to the link.
 */
#include "runtime/bridge.h"

#include "base/future.h"
#include "base/log.h"
#include "runtime/assets.h"
#include "runtime/resources.h"

#include <random>

namespace qorn::runtime {

namespace {

// dispatch is a plain function that returns a task, so even an immediate refusal has to be wrapped
// in one.
Task<Reply> refuse(std::string text)
{
    co_return failure(std::move(text));
}

// Both parameters are taken by value, so the coroutine owns them after the function that spawned
// it has returned.
template<typename Receiver>
Task<> run_and_hand_over(Task<Reply> command, Receiver receiver)
{
    auto reply = co_await command;
    receiver(std::move(reply));
}

// Cuts off what stands before the first blank.
std::string_view take_word(std::string_view& text)
{
    // "k7 12 [...]" gives "k7" and leaves "12 [...]". Without a blank the whole text is the word,
    // and the minimum below keeps the cut within the text, which ends up empty.
    auto const word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

Json to_message(std::string_view id, Reply reply)
{
    if (!reply)
        return {{"reply", id}, {"error", reply.error()}};
    if (auto* value = std::get_if<Json>(&*reply))
        return {{"reply", id}, {"value", std::move(*value)}};
    return {{"reply", id}, {"error", "the command answers bytes, which no message carries"}};
}

platform::SchemeResponse make_response(int status, std::string type, std::string body)
{
    return {.status = status, .headers = {{"Content-Type", std::move(type)}}, .body = {std::move(body)}};
}

platform::SchemeResponse to_response(Reply reply)
{
    if (!reply)
        return make_response(400, "text/plain", std::move(reply.error()));
    if (auto* bytes = std::get_if<Bytes>(&*reply))
        return make_response(200, "application/octet-stream", std::move(bytes->data));
    return make_response(200, "application/json", json_text(std::get<Json>(*reply)));
}

}

std::string make_secret()
{
    std::random_device random("/dev/urandom");
    // Each number is padded to eight digits, so 0x2f gives "0000002f" and the secret has 32
    // characters. It must hold no blank, since a message is split at its first one.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

Bridge::Bridge(Settings const& settings, Grants const& grants, Commands const& commands)
    : m_settings(settings)
    , m_grants(grants)
    , m_commands(commands)
{
}

std::string Bridge::script(std::string_view secret) const
{
    Json setup{
        {"secret", secret},
        {"name", m_settings.name},
        {"endpoint", app_local_url("bridge")},
        {"appOrigin", with_service_hosts(m_settings, "https://{{app_host}}")},
        {"siteOrigin", with_service_hosts(m_settings, "https://{{domain}}")},
    };
#if QORN_DEVELOPMENT
    // The stand-in serves the Python runtime in place of its CDN.
    if (m_settings.service_port != 0)
        setup["pythonOrigin"] = setup["siteOrigin"];
#endif
    // The secret is an argument, so it stands in the source text of no function.
    return fmt::format("((setup) => {{ 'use strict';\n{}\n{}\n}})({});", resource("src/runtime/injected/bridge.js"),
        resource("src/runtime/injected/defaults.js"), json_text(setup));
}

Subscription Bridge::attach(platform::WebView& view, std::string label, std::string secret)
{
    // The callbacks below keep a reference to this link. That works because a map does not move
    // its entries when others come and go. A view that is still attached would keep its old label
    // and secret here, so it must be detached before it is attached again.
    auto& link = m_links.emplace(&view, Link{view, std::move(label), std::move(secret)}).first->second;
    link.page = std::make_shared<Page>(view);
    link.messages = view.bridge_message.connect([this, &link](std::string_view message) { receive(link, message); });
    // A new document gets a new page. The link held the old one, so weak pointers to it expire and
    // late replies do not reach the new document. Held events stay, as they belong to the link.
    link.documents = view.document_changed.connect([&link] { link.page = std::make_shared<Page>(link.view); });
    // The entry leaves the map first and is destroyed afterwards, so nothing that runs during its
    // destruction can find it there.
    return Subscription([this, &view] { m_links.extract(&view); });
}

bool Bridge::admit(Link& link, std::string_view secret)
{
    // The secret alone is not enough, as the view may have moved on to another site. The prefix
    // ends in a slash, so a host that only begins with the application's host name does not match.
    if (secret == link.secret && link.view.document_url().starts_with(app_local_url("")))
        return true;
    // Once, or a hostile frame could flood the log.
    if (!std::exchange(link.refusal_logged, true))
        log("bridge", "refused a call in {} that is not its page's own", link.label);
    return false;
}

// The message is "SECRET ID CALL". Nothing of a stranger's is parsed, and a stranger gets no reply: it would go to the
// top frame, as the answer to a call of the stranger's choice.
void Bridge::receive(Link& link, std::string_view message)
{
    if (!admit(link, take_word(message)))
        return;
    // Building this takes the ID off the message, so it must come before dispatch reads the rest
    // as the call.
    auto send_reply = [page = std::weak_ptr(link.page), id = std::string(take_word(message))](Reply reply) {
        if (auto const receiver = page.lock())
            receiver->deliver(to_message(id, std::move(reply)));
    };
    // dispatch is no coroutine and has parsed the text when it returns, so the message need not
    // outlive this function while the command runs on.
    m_commands_running.spawn(run_and_hand_over(dispatch({link.label, link.page}, message, {}), std::move(send_reply)));
}

Task<platform::SchemeResponse> Bridge::answer(platform::SchemeRequest request)
{
    auto const header = [&](std::string_view name) {
        return platform::find_header(request.headers, name).value_or("");
    };
    auto const link = m_links.find(request.view);
    if (link == m_links.end() || !admit(link->second, header("Qorn-Secret")))
        co_return make_response(403, "text/plain", "call not allowed");

    // The body is read only after the caller is admitted.
    auto body = request.read_body();
    if (!body)
        co_return to_response(failure(std::move(body.error())));

    Future<Reply> reply;
    auto command = dispatch({link->second.label, link->second.page}, header("Qorn-Call"), std::move(*body));
    // The command runs in the bridge's scope, and this coroutine waits only for its reply. Nothing
    // of the link is used after that wait, during which the view may be detached.
    m_commands_running.spawn(run_and_hand_over(std::move(command), reply.resolver()));
    co_return to_response(co_await reply);
}

// The call is the JSON list [command, arguments].
Task<Reply> Bridge::dispatch(Caller caller, std::string_view call_text, Bytes body) const
{
    auto parsed = parse_json(call_text);
    if (!parsed)
        return refuse(fmt::format("malformed call: {}", parsed.error()));
    auto& call = *parsed;
    // ["open", {"id": 1}] passes; ["open"] and ["open", [1]] do not. The lines below rely on this
    // shape.
    if (!call.is_array() || call.size() != 2 || !call[0].is_string() || !call[1].is_object())
        return refuse("malformed call");
    std::string command = call[0];
    // The grant goes by the label given to attach, never by anything in the call. Commands::run
    // does not check it again.
    if (!is_granted(m_grants, caller.label, command))
        return refuse(fmt::format("command {} not allowed in window {}", command, caller.label));
    return m_commands.run({std::move(command), std::move(call[1]), std::move(body), std::move(caller)});
}

void Bridge::emit(std::string_view event, Json const& payload) const
{
    for (auto const& [view, link] : m_links)
        link.page->emit(event, payload);
}

void Bridge::emit_to(platform::WebView const& view, std::string_view event, Json const& payload) const
{
    if (auto const link = m_links.find(&view); link != m_links.end())
        link->second.page->emit(event, payload);
}

void Bridge::emit_held_to(platform::WebView const& view, std::string_view event, Json const& payload)
{
    auto const link = m_links.find(&view);
    if (link == m_links.end())
        return;
    if (link->second.page->listens(event))
        link->second.page->emit(event, payload);
    else
        link->second.held.insert_or_assign(std::string(event), payload);
}

void Bridge::set_listening(Caller const& caller, std::string const& event, bool listens)
{
    // The page is gone if the view has changed its document since the call, and then there is
    // nobody to listen.
    auto const page = caller.page.lock();
    if (!page)
        return;
    page->set_listening(event, listens);
    if (!listens)
        return;
    // The caller knows its page but not its view, so the link is found by comparing pages.
    for (auto& [view, link] : m_links) {
        if (link.page != page)
            continue;
        // Extracting takes the event out of the link, so it is delivered once, and keeps the
        // payload alive while it is sent.
        if (auto const held = link.held.extract(event))
            page->emit(event, held.mapped());
    }
}

}
