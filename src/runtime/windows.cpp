/*
 * Keeps the application's windows by label and takes each from plan to loaded page. Own pages
 * share a web context that is wired to the bridge; outside pages share another that is not. A
 * window's load waits in pending_load until a timer or load_now runs it. Entries of the map do not
 * move, so the references that open hands out and captures hold until destroy takes the window
 * out.
 */
#include "runtime/windows.h"

#include "base/keys.h"

#include <fmt/core.h>

#include <utility>

namespace qorn::runtime {

namespace {

// A POST is a call to the bridge; any other method asks for an embedded asset.
Task<platform::SchemeResponse> serve(Bridge& bridge, platform::SchemeRequest request)
{
    if (request.method == "POST")
        co_return co_await bridge.answer(std::move(request));
    co_return serve_asset(request.url);
}

platform::WebContextOptions own_context_options(platform::Folders const& folders, Bridge& bridge)
{
    return {
        .data_folder = folders.data / "pages",
        .cache_folder = folders.cache / "pages",
        .scheme = std::string(app_scheme),
        .serve = std::bind_front(serve, std::ref(bridge)),
    };
}

}

Windows::Windows(platform::Platform& platform, Bridge& bridge)
    : m_platform(platform)
    , m_bridge(bridge)
    , m_geometry(platform.loop, platform.application.folders().config / "window-state.json")
    , m_own_context(platform.web.create_context(own_context_options(platform.application.folders(), bridge)))
{
}

// Destroyed one by one, so that destroying is emitted for each while the other members still
// exist. Starting from begin() each time allows for listeners that change the map.
Windows::~Windows()
{
    while (!m_windows.empty())
        destroy(m_windows.begin()->first);
}

Result<PageWindow*> Windows::open(WindowPlan plan)
{
    auto const [entry, is_new] = m_windows.try_emplace(plan.label);
    if (!is_new)
        return failure(fmt::format("a window with the label {} already exists", plan.label));
    auto& window = entry->second;
    window.label = plan.label;

    // The view first, since making it starts the web process that its page waits for.
    auto const* own_page = std::get_if<OwnPage>(&plan.page);
    if (own_page)
        add_own_view(window, plan.options);
    else
        add_outside_view(window);

    if (plan.remembers_geometry) {
        window.frame = m_geometry.restore(m_platform.display, plan.label, plan.options);
        window.subscriptions.push_back(m_geometry.track(plan.label, *window.frame));
    } else {
        window.frame = m_platform.display.create_window(plan.options);
    }
    // When the user closes the frame, it takes the same way as the close command, so
    // on_close_request is asked in both cases.
    window.subscriptions.push_back(window.frame->close_requested.connect([this, &window] { close(window.label); }));
    window.frame->set_content(*window.view);
    // Emitted once view and frame exist and before the load is scheduled, so listeners are in
    // place before the page runs.
    if (own_page)
        own_page_opened.emit(window);

    auto const url = own_page ? app_local_url(own_page->path) : std::get<OutsidePage>(plan.page).url.text;
    // The closure copies the url, because the plan ends with this call.
    window.pending_load = [&window, url] { window.view->load(url); };
    window.pending_load_timer = m_platform.loop.after(plan.load_delay, [&window] { load_now(window); });
    return &window;
}

void Windows::load_now(PageWindow& window)
{
    // Drops the timer, then empties pending_load before running it, so a second call finds nothing
    // to do.
    window.pending_load_timer = {};
    if (auto const load = std::exchange(window.pending_load, nullptr))
        load();
}

void Windows::add_own_view(PageWindow& window, platform::WindowOptions const& options)
{
    // Each view gets a secret of its own. The script and attach must receive the same one, so it
    // is moved only in the last use.
    auto secret = make_secret();
    window.view = m_own_context->create_view({
        .bridge_script = m_bridge.script(secret),
        .trusted = true,
        .transparent = options.floating,
        .takes_file_drops = true,
    });
    window.subscriptions.push_back(m_bridge.attach(*window.view, window.label, std::move(secret)));
}

void Windows::add_outside_view(PageWindow& window)
{
    if (!m_outside_context)
        m_outside_context = m_platform.web.create_context({});
    window.view = m_outside_context->create_view({});
}

PageWindow* Windows::find(std::string_view label)
{
    auto const entry = m_windows.find(label);
    return entry == m_windows.end() ? nullptr : &entry->second;
}

std::vector<std::string> Windows::labels() const
{
    return keys_of(m_windows);
}

void Windows::close(std::string_view label)
{
    auto const* window = find(label);
    if (!window)
        return;
    // A copy, because the handler may destroy the window.
    if (auto const handler = window->on_close_request)
        handler();
    else
        destroy(label);
}

void Windows::destroy(std::string_view label)
{
    // Taken out first: its end resumes commands that were waiting on it, and they may look at the windows.
    if (auto const entry = m_windows.find(label); entry != m_windows.end()) {
        // The label may point into the entry itself, as it does from the destructor. The extracted
        // node keeps key and window alive until the listeners have run.
        auto const taken = m_windows.extract(entry);
        destroying.emit(taken.key());
    }
}

}
