#include "runtime/page.h"

#include <fmt/core.h>

namespace qorn::runtime {

Page::Page(platform::WebView& view)
    : m_view(view)
{
}

Page::~Page()
{
    ended.emit();
}

void Page::deliver(Json const& message)
{
    // Quoted twice, so the engine parses it as JSON: as an object literal, a "__proto__" key would mean something else.
    m_view.run_script(fmt::format("window.__qorn?.receive({})", json_text(json_text(message))));
}

void Page::set_listening(std::string const& event, bool listens)
{
    if (listens)
        m_events.insert(event);
    else
        m_events.erase(event);
}

void Page::emit(std::string_view event, Json const& payload)
{
    if (listens(event))
        deliver({{"event", event}, {"payload", payload}});
}

Channel::Channel(std::weak_ptr<Page> page, uint64_t id)
    : m_page(std::move(page))
    , m_id(id)
{
}

void Channel::send(Json message) const
{
    if (auto const page = m_page.lock())
        page->deliver({{"channel", m_id}, {"message", std::move(message)}});
}

}
