#pragma once

#include "base/bytes.h"
#include "base/file.h"
#include "base/result.h"
#include "base/signal.h"
#include "base/task.h"
#include "platform/geometry.h"
#include "platform/headers.h"
#include "platform/interface.h"
#include "platform/url.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorn::platform {

class WebView;

// A request of a page, a frame or a worker to a scheme that we serve.
struct SchemeRequest {
    WebView const* view = nullptr; // where it came from, as far as the engine knows
    std::string method;
    Url url;
    Headers headers;
    // Call it only once the sender is trusted: the engine crashes on a body that holds a Blob, and any frame can send
    // one.
    std::function<Result<Bytes>()> read_body;
};

struct SchemeResponse {
    int status = 200;
    Headers headers;
    Bytes body;
};

struct FileDrag {
    enum class Phase { Enter, Over, Leave, Drop };

    Phase phase;
    std::vector<Path> paths; // of a drop
};

struct WebViewOptions {
    // Runs in the top frame alone, before the page's own scripts, on pages of the context's own scheme. With it, the
    // view hears `webkit.messageHandlers.bridge.postMessage(text)`; without it, there is no such handler.
    std::string bridge_script;
    // The microphone, the clipboard and sound without a click. Every other permission is always refused.
    bool trusted = false;
    bool transparent = false;
    // Dropped files are reported through `file_dragged` and never reach the page.
    bool takes_file_drops = false;
    // A program works in the view, and the page must not hold it up. Dialogs and file choosers are shown only to a
    // user who is in the view, and `evaluate` dismisses a dialog. A hung page gives way to the next `load`.
    bool automated = false;
};

struct Snapshot {
    Bytes jpeg;
    Size size; // in pixels
};

// A page that did not come: the engine shows nothing of its own in its place.
struct LoadFailure {
    enum class Cause {
        UnknownHost, // no such name
        Unreachable, // no connection, or none that answered
        Untrusted,   // the site's certificate is not to be trusted
        Other,
    };

    std::string url; // the address that was asked for
    Cause cause = Cause::Other;
};

class WebView : public Interface {
public:
    // A script's value, if that is a string. It fails when the document or its process went first.
    using Evaluation = Result<std::optional<std::string>>;

    virtual void load(std::string const& url) = 0;
    virtual void reload() = 0;
    // As an address bar has it: it changes as soon as a load starts.
    virtual std::string url() const = 0;
    // A load has started, and has neither replaced the document nor failed.
    virtual bool is_navigating() const = 0;
    // The address of the document that is shown, not of one still being fetched.
    virtual std::string document_url() const = 0;
    // Runs in the top frame. Scripts run in the order of the calls.
    virtual void run_script(std::string const& script) = 0;
    // Runs in a script world of its own, which shares only the document with the page's scripts.
    // A hung page answers neither of these two, and a late answer may come after the view is gone.
    virtual void evaluate(std::string const& script, std::function<void(Evaluation)> done) = 0;
    // The visible region, scaled to `width` pixels. The quality is in percent.
    virtual void take_snapshot(int width, int quality, std::function<void(Result<Snapshot>)> done) = 0;
    // Within its window.
    virtual void focus() = 0;
    // A document of ours in the place of one that failed, under its address, so that a reload asks for that address
    // again. It is no load of a page: no signal tells of it but `title_changed` and `document_changed`.
    virtual void show_failure_page(std::string const& html, std::string const& url) = 0;

    // Asked before any navigation starts, a frame's as well: the engine cannot tell them apart. Unset allows all.
    std::function<bool(Url const&)> may_navigate;

    Signal<Url const&> load_started;        // of the top frame only
    Signal<> load_finished;                 // or failed
    Signal<LoadFailure const&> load_failed; // before `load_finished`; never for a load that was stopped or refused
    Signal<std::string const&> title_changed;
    Signal<> document_changed;               // the previous document is gone: replaced, or its process died
    Signal<Url const&> new_window_requested; // no window is ever made
    Signal<std::string_view> bridge_message; // from any frame, a sandboxed one too: never trust it
    Signal<FileDrag const&> file_dragged;
};

struct WebContextOptions {
    // Where cookies and storage are kept; when empty, nothing outlives the process.
    Path data_folder;
    Path cache_folder;
    // When given, this secure scheme is answered by `serve`, and all views share one web process.
    std::string scheme;
    std::function<Task<SchemeResponse>(SchemeRequest)> serve;
};

// Views of different contexts share nothing. A context outlives its views. A view whose process dies loads again.
class WebContext : public Interface {
public:
    virtual std::unique_ptr<WebView> create_view(WebViewOptions) = 0;
};

class WebEngine : public Interface {
public:
    virtual std::unique_ptr<WebContext> create_context(WebContextOptions) = 0;
};

}
