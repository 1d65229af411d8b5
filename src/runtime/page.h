#pragma once

#include "base/json.h"
#include "base/signal.h"
#include "platform/web.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace qorn::runtime {

// One document in one of the application's own web views. A reload makes a new one, so nothing that was meant for the
// old document reaches the new. Others hold it weakly.
class Page {
public:
    explicit Page(platform::WebView&);
    Page(Page const&) = delete;
    Page& operator=(Page const&) = delete;
    ~Page();

    // Hands a message to the injected script. Replies, channel messages and events arrive in the order sent.
    void deliver(Json const& message);

    void set_listening(std::string const& event, bool listens);
    bool listens(std::string_view event) const { return m_events.contains(event); }
    // Does nothing unless the page listens to the event.
    void emit(std::string_view event, Json const& payload);

    Signal<> ended;

private:
    platform::WebView& m_view;
    std::set<std::string, std::less<>> m_events;
};

// Who made a call. It comes from the web view, never from the message.
struct Caller {
    std::string label;
    std::weak_ptr<Page> page;
};

// The page's end of a long command's progress. Sending to a page that has gone does nothing.
class Channel {
public:
    Channel(std::weak_ptr<Page>, uint64_t id);

    void send(Json message) const;

private:
    std::weak_ptr<Page> m_page;
    uint64_t m_id;
};

}
