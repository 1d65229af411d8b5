#pragma once

#include "base/subscription.h"
#include "base/task.h"
#include "platform/web.h"
#include "runtime/commands.h"
#include "runtime/grants.h"
#include "runtime/settings.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qorn::runtime {

// The only way from a page to a command, and so the security boundary; injected/bridge.js is its other end.
//
// Any frame of a view can post a message, and any worker can fetch our scheme. So a call counts only with the view's
// secret, which the top frame alone is given, and only while that frame shows the application's origin.
class Bridge {
public:
    Bridge(Settings const&, Grants const&, Commands const&);

    // To be injected into the view that will be attached with this secret.
    std::string script(std::string_view secret) const;
    // Takes the view's calls as those of `label`. Must end before the view does.
    Subscription attach(platform::WebView&, std::string label, std::string secret);

    // A call that came as a request to our scheme, because it takes or answers bytes.
    Task<platform::SchemeResponse> answer(platform::SchemeRequest);

    void emit(std::string_view event, Json const& payload) const;
    void emit_to(platform::WebView const&, std::string_view event, Json const& payload) const;
    // As `emit_to`, but what the view's page does not listen to yet waits until it does: the latest of each event,
    // whichever document the view shows by then. It is for what is sent to a window, not to one document of it.
    void emit_held_to(platform::WebView const&, std::string_view event, Json const& payload);
    // The caller's page starts or stops listening; an event held for its view reaches it now.
    void set_listening(Caller const&, std::string const& event, bool listens);

    // Commands outlive their page and window; nothing but this stops them.
    void cancel_commands() { m_commands_running.cancel_all(); }

private:
    struct Link {
        platform::WebView& view;
        std::string label;
        std::string secret;
        std::shared_ptr<Page> page;
        Subscription messages;
        Subscription documents;
        std::map<std::string, Json, std::less<>> held;
        bool refusal_logged = false;
    };

    static bool admit(Link&, std::string_view secret);
    void receive(Link&, std::string_view message);
    Task<Reply> dispatch(Caller, std::string_view call_text, Bytes body) const;

    Settings const& m_settings;
    Grants const& m_grants;
    Commands const& m_commands;
    std::map<platform::WebView const*, Link> m_links;
    TaskScope m_commands_running;
};

std::string make_secret();

}
