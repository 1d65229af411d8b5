#pragma once

#include "runtime/runtime.h"
#include "support/fake_platform.h"

namespace qorn::test {

// Plays the injected script in one view.
class ScriptedPage {
public:
    explicit ScriptedPage(runtime::PageWindow& window)
        : view(fake(*window.view))
        , frame(fake(*window.frame))
    {
        constexpr std::string_view key = R"("secret":")";
        auto const& script = view.options.bridge_script;
        secret = script.substr(script.rfind(key) + key.size(), 32);
    }

    // Answers the call's id.
    std::string post(std::string_view command, Json const& arguments = Json::object())
    {
        static int last_id = 0;
        auto id = std::to_string(++last_id);
        view.bridge_message.emit(secret + " " + id + " " + json_text(Json::array({command, arguments})));
        return id;
    }

    // What the page has been handed, in order.
    std::vector<Json> heard() const
    {
        std::vector<Json> messages;
        for (auto const& script : view.scripts) {
            auto const start = script.find('(') + 1;
            auto const literal = Json::parse(script.substr(start, script.size() - start - 1));
            messages.push_back(Json::parse(literal.get<std::string>()));
        }
        return messages;
    }

    // The payloads of one event that the page has been handed, in order.
    Json events(std::string_view event) const
    {
        auto payloads = Json::array();
        for (auto const& message : heard()) {
            if (runtime::member(message, "event") == event)
                payloads.push_back(message["payload"]);
        }
        return payloads;
    }

    Result<Json> reply_to(std::string const& id) const
    {
        for (auto const& message : heard()) {
            if (runtime::member(message, "reply") != id)
                continue;
            if (message.contains("error"))
                return failure(message["error"]);
            return Result<Json>(tl::in_place, message["value"]);
        }
        return failure("no reply yet");
    }

    Json value(std::string_view command, Json const& arguments = Json::object())
    {
        return reply_to(post(command, arguments)).value();
    }

    // Empty when the command succeeds.
    std::string error(std::string_view command, Json const& arguments = Json::object())
    {
        auto const reply = reply_to(post(command, arguments));
        return reply ? "" : reply.error();
    }

    // What it answers gives the list of the event's payloads since it was last asked, from those that the listening
    // itself brought on.
    std::function<Json()> listen(std::string const& event)
    {
        auto seen = events(event).size();
        value("plugin:event|listen", {{"event", event}});
        return [page = *this, event, seen]() mutable {
            auto const all = page.events(event);
            Json since(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
            seen = all.size();
            return since;
        };
    }

    platform::SchemeRequest request(std::string_view command, Json const& arguments, std::string body = {}) const
    {
        return {
            .view = &view,
            .method = "POST",
            .headers = {{"qorn-secret", secret}, {"qorn-call", json_text(Json::array({command, arguments}))}},
            .read_body = [bytes = Bytes{std::move(body)}] { return bytes; },
        };
    }

    Task<platform::SchemeResponse> serve(platform::SchemeRequest request) const
    {
        return view.context.options.serve(std::move(request));
    }

    // The body of the response: the reply, or the error's text.
    std::string exchange(std::string_view command, Json const& arguments, std::string body = {}) const
    {
        return finish(serve(request(command, arguments, std::move(body)))).body.data;
    }

    FakeWebView& view;
    FakeWindow& frame;
    std::string secret;
};

}
