#include "platform/linux/web_view.h"

#include "base/log.h"
#include "platform/linux/async.h"
#include "platform/linux/event_loop.h"
#include "platform/linux/page_menu.h"
#include "platform/linux/snapshot.h"
#include "platform/linux/web_context.h"
#include "platform/linux/web_engine.h"

#include <algorithm>
#include <array>

namespace qorn::platform {

namespace {

using namespace std::chrono_literals;

// Keeps a page that kills its process on sight from taking a whole core.
constexpr auto reload_delay = 500ms;

constexpr auto isolated_world = "isolated";
constexpr auto caret_world = "caret";

void turn_off_features(WebKitSettings* settings, std::initializer_list<std::string_view> names)
{
    Handle<WebKitFeatureList, webkit_feature_list_unref> const features(webkit_settings_get_all_features());
    for (gsize index = 0; index < webkit_feature_list_get_length(features.get()); ++index) {
        auto* const feature = webkit_feature_list_get(features.get(), index);
        if (std::ranges::find(names, webkit_feature_get_identifier(feature)) != names.end())
            webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
}

Ref<WebKitSettings> create_settings(bool trusted, bool automation)
{
    Ref<WebKitSettings> settings(webkit_settings_new());
    // The engine would compose through emulated OpenGL, at twice the memory and many times the work of plain painting.
    if (!has_graphics_device())
        webkit_settings_set_hardware_acceleration_policy(settings.get(), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_media_stream(settings.get(), trusted);
    // A program that drives the pages reads what they print to their console from the application's output.
    webkit_settings_set_enable_write_console_messages_to_stdout(settings.get(), automation);
    if (!trusted)
        return settings;

    webkit_settings_set_enable_page_cache(settings.get(), FALSE);
    // No window is made either way; this only lets the request be heard when it follows a wait instead of a click.
    webkit_settings_set_javascript_can_open_windows_automatically(settings.get(), TRUE);
    webkit_settings_set_javascript_can_access_clipboard(settings.get(), TRUE);
    turn_off_features(settings.get(),
        {
            // Comes with the clipboard, and would let any frame read it, a model's preview too. Pages only write.
            "DOMPasteAllowed",
            // Dictation records in a window that never has the focus.
            "GetUserMediaRequiresFocus",
            // A hidden window goes on streaming and polling.
            "HiddenPageDOMTimerThrottling",
        });
    return settings;
}

OwnedWidget create_widget(EngineContext& context, WebViewOptions const& options)
{
    auto const settings =
        create_settings(options.trusted, webkit_web_context_is_automation_allowed(context.handle()) != FALSE);
    Ref<WebKitUserContentManager> const content(webkit_user_content_manager_new());
    Ref<WebKitWebsitePolicies> const policies(webkit_website_policies_new_with_policies(
        "autoplay", options.trusted ? WEBKIT_AUTOPLAY_ALLOW : WEBKIT_AUTOPLAY_ALLOW_WITHOUT_SOUND, nullptr));
    // A related view shares the web process, and takes its context and automation from the other.
    auto* const related = context.scheme().empty() ? nullptr : context.oldest_view();
    return own(GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", related, "web-context",
        related ? nullptr : context.handle(), "settings", settings.get(), "user-content-manager", content.get(),
        "website-policies", policies.get(), "is-controlled-by-automation",
        !related && webkit_web_context_is_automation_allowed(context.handle()), nullptr)));
}

// Without a compositor, see-through pixels would be black; they take the theme's background instead.
void show_through(WebKitWebView* view)
{
    GdkRGBA colour{};
    if (!gdk_screen_is_composited(gdk_screen_get_default())) {
        colour = {1, 1, 1, 1};
        gtk_style_context_lookup_color(gtk_widget_get_style_context(GTK_WIDGET(view)), "theme_bg_color", &colour);
    }
    webkit_web_view_set_background_color(view, &colour);
}

WebView::Evaluation finish_evaluation(GObject* view, GAsyncResult* result)
{
    GlibError error;
    Ref<JSCValue> const value(webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, error.out()));
    if (!value)
        return failure(error.message());
    if (!jsc_value_is_string(value.get()))
        return std::nullopt;
    return text_or_empty(OwnedText(jsc_value_to_string(value.get())).get());
}

char const* address_of(WebKitNavigationAction* action)
{
    return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

// The engine's own ways of saying that a load was stopped, refused by us, or turned into a download: none failed.
bool was_stopped(GError const* error)
{
    return g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)
        || g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)
        || g_error_matches(error, WEBKIT_PLUGIN_ERROR, WEBKIT_PLUGIN_ERROR_WILL_HANDLE_LOAD)
        || error->domain == WEBKIT_DOWNLOAD_ERROR;
}

LoadFailure::Cause cause_of(GError const* error, bool untrusted)
{
    if (untrusted || error->domain == G_TLS_ERROR)
        return LoadFailure::Cause::Untrusted;
    if (error->domain == G_RESOLVER_ERROR)
        return LoadFailure::Cause::UnknownHost;
    if (error->domain == G_IO_ERROR || g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_TRANSPORT))
        return LoadFailure::Cause::Unreachable;
    return LoadFailure::Cause::Other;
}

// Going back to the answer of a form, or reloading it, sends the form again without a question, and so may pay twice.
// The engine does not say whether it still has that answer in its cache.
bool resends_form(WebKitNavigationAction* action)
{
    auto const type = webkit_navigation_action_get_navigation_type(action);
    auto const* const method = webkit_uri_request_get_http_method(webkit_navigation_action_get_request(action));
    return type == WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED
        || (type == WEBKIT_NAVIGATION_TYPE_BACK_FORWARD && text_or_empty(method) == "POST");
}

}

EngineView::EngineView(EngineContext& context, WebViewOptions options)
    : m_context(context)
    , m_options(std::move(options))
    , m_widget(create_widget(context, m_options))
{
    m_subscriptions.push_back(context.enrol(*this));
    if (m_options.transparent) {
        auto const follow_desktop = [this] { show_through(handle()); };
        follow_desktop();
        on("style-updated", follow_desktop);
        m_subscriptions.push_back(connect(gdk_screen_get_default(), "composited-changed", follow_desktop));
    }
    if (!m_options.bridge_script.empty())
        install_bridge();
    follow_caret();
    if (m_options.takes_file_drops)
        m_drop_target.emplace(widget(), file_dragged);
    if (m_options.automated) {
        m_dialogs.emplace(handle());
        // The view shares its window, which is not the page's to take over.
        webkit_settings_set_enable_fullscreen(webkit_web_view_get_settings(handle()), FALSE);
        on("notify::is-web-process-responsive", [this](GParamSpec*) { abandon_hung_page(); });
    }
    listen();
    // Any script starts the web process, which then comes up while the rest of the application is being built.
    if (context.oldest_view() == handle())
        webkit_web_view_evaluate_javascript(handle(), "", 0, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void EngineView::load(std::string const& url)
{
    m_last_url = url;
    prepare_load();
    webkit_web_view_load_uri(handle(), url.c_str());
}

void EngineView::reload()
{
    prepare_load();
    webkit_web_view_reload(handle());
}

bool EngineView::is_navigating() const
{
    return m_load_unheard || (webkit_web_view_is_loading(handle()) && !m_load_committed);
}

void EngineView::prepare_load()
{
    m_load_unheard = true;
    m_load_committed = false;
    m_failure_page = FailurePage::None;
    if (m_dialogs)
        m_dialogs->dismiss();
    if (m_options.automated)
        abandon_hung_page();
    m_reload = {};
}

void EngineView::run_script(std::string const& script)
{
    webkit_web_view_evaluate_javascript(
        handle(), script.data(), std::ssize(script), nullptr, nullptr, nullptr, nullptr, nullptr);
}

void EngineView::evaluate(std::string const& script, std::function<void(Evaluation)> done)
{
    auto const quiet = std::make_shared<Subscription>(m_dialogs ? m_dialogs->suppress() : Subscription());
    auto finish = [quiet, done = std::move(done)](GObject* view, GAsyncResult* result) {
        *quiet = {};
        done(finish_evaluation(view, result));
    };
    webkit_web_view_evaluate_javascript(handle(), script.data(), std::ssize(script), isolated_world, nullptr, nullptr,
        AsyncCallback::ready, AsyncCallback::data(std::move(finish)));
}

void EngineView::take_snapshot(int width, int quality, std::function<void(Result<Snapshot>)> done)
{
    take_page_snapshot(handle(), width, quality, std::move(done));
}

void EngineView::focus()
{
    // Keys must not go to a view that the user cannot see.
    if (gtk_widget_get_child_visible(widget()))
        gtk_widget_grab_focus(widget());
}

void EngineView::show_failure_page(std::string const& html, std::string const& url)
{
    m_last_url = url;
    m_failure_page = FailurePage::Asked;
    webkit_web_view_load_alternate_html(handle(), html.c_str(), url.c_str(), nullptr);
}

template<typename Handler>
void EngineView::on(char const* signal, Handler handler)
{
    m_subscriptions.push_back(connect(handle(), signal, std::move(handler)));
}

void EngineView::listen()
{
    // The engine draws the caret anew when its view gets the focus.
    on("focus-in-event", [this](GdkEvent*) -> gboolean {
        m_caret->restarted();
        return FALSE;
    });
    on("draw", [this](cairo_t*) -> gboolean {
        if (gtk_widget_has_focus(widget()))
            m_caret->repainted();
        return FALSE;
    });
    on("load-changed", [this](WebKitLoadEvent event) { load_changed(event); });
    // The engine's error page would replace the load that takes our window back from a link to its own page. Other
    // pages are told of the failure, in their own words, and the engine's page in English never shows.
    // The engine draws its own page of a failure, unless the application's page is shown or a listener shows one.
    on("load-failed", [this](WebKitLoadEvent, char const* address, GError* error) -> gboolean {
        load_failed_with(address, error);
        return m_options.trusted || load_failed.connected();
    });
    // A load-failed follows.
    on("load-failed-with-tls-errors", [this](char const*, GTlsCertificate*, GTlsCertificateFlags) -> gboolean {
        m_untrusted = true;
        return FALSE;
    });
    // When a page starts a load, the view keeps the old address until it commits. Only the request tells the new one.
    on("resource-load-started", [this](WebKitWebResource* resource, WebKitURIRequest* request) {
        auto const address = text_or_empty(webkit_uri_request_get_uri(request));
        if (m_options.trusted && resource == webkit_web_view_get_main_resource(handle()) && address != m_reported_url)
            report_load(address);
    });
    on("notify::title",
        [this](GParamSpec*) { title_changed.emit(text_or_empty(webkit_web_view_get_title(handle()))); });
    on("decide-policy", [this](WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) -> gboolean {
        return decide(decision, type);
    });
    on("create", [this](WebKitNavigationAction* action) -> GtkWidget* {
        report_new_window(action);
        return nullptr;
    });
    on("permission-request", [this](WebKitPermissionRequest* request) -> gboolean {
        (may_have(request) ? webkit_permission_request_allow : webkit_permission_request_deny)(request);
        return TRUE;
    });
    on("context-menu", [](WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*) -> gboolean {
        rewrite_page_menu(menu);
        return webkit_context_menu_get_n_items(menu) == 0;
    });
    on("web-process-terminated", [this](WebKitWebProcessTerminationReason) { recover_from_crash(); });
}

void EngineView::install_bridge()
{
    auto* const content = webkit_web_view_get_user_content_manager(handle());
    auto const own_pages = m_context.scheme() + "://*/*";
    std::array<char const*, 2> const allowed{own_pages.c_str(), nullptr};
    Handle<WebKitUserScript, webkit_user_script_unref> const script(
        webkit_user_script_new(m_options.bridge_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
            WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowed.data(), nullptr));
    webkit_user_content_manager_add_script(content, script.get());

    m_subscriptions.push_back(connect(content, "script-message-received::bridge", [this](WebKitJavascriptResult* sent) {
        auto* const value = webkit_javascript_result_get_js_value(sent);
        if (jsc_value_is_string(value))
            bridge_message.emit(OwnedText(jsc_value_to_string(value)).get());
    }));
    webkit_user_content_manager_register_script_message_handler(content, "bridge");
}

// Any page's caret, in a world of its own where the page cannot see the listener.
void EngineView::follow_caret()
{
    auto* const content = webkit_web_view_get_user_content_manager(handle());
    Handle<WebKitUserScript, webkit_user_script_unref> const script(webkit_user_script_new_for_world(
        "document.addEventListener('selectionchange', () => webkit.messageHandlers.caret.postMessage(0), true)",
        WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, caret_world, nullptr,
        nullptr));
    webkit_user_content_manager_add_script(content, script.get());
    m_subscriptions.push_back(connect(content, "script-message-received::caret", [this](WebKitJavascriptResult*) {
        // Only the focused view of the active window shows its caret.
        if (gtk_widget_has_focus(widget()))
            m_caret->restarted();
    }));
    webkit_user_content_manager_register_script_message_handler_in_world(content, "caret", caret_world);
}

void EngineView::load_failed_with(char const* address, GError* error)
{
    auto const untrusted = std::exchange(m_untrusted, false);
    if (m_options.trusted || m_failure_page != FailurePage::None || was_stopped(error))
        return;
    load_failed.emit({.url = text_or_empty(address), .cause = cause_of(error, untrusted)});
}

// The failed load ends before ours begins. Any other turn means that a load has taken over from ours.
bool EngineView::follow_failure_page(WebKitLoadEvent event, std::string const& address)
{
    using enum FailurePage;
    auto const was = std::exchange(m_failure_page, None);
    if (was == Asked && event == WEBKIT_LOAD_FINISHED) {
        m_failure_page = Asked;
        load_finished.emit();
    } else if (was == Asked && event == WEBKIT_LOAD_STARTED) {
        m_failure_page = Started;
    } else if (was == Started && event == WEBKIT_LOAD_COMMITTED) {
        m_failure_page = Committed;
        m_document_url = address;
        document_changed.emit();
    } else if (was != Committed || event != WEBKIT_LOAD_FINISHED) {
        return false;
    }
    return true;
}

void EngineView::load_changed(WebKitLoadEvent event)
{
    auto const address = url();
    m_load_committed = event == WEBKIT_LOAD_COMMITTED;
    if (follow_failure_page(event, address))
        return;
    if (event == WEBKIT_LOAD_STARTED) {
        report_load(address);
    } else if (event == WEBKIT_LOAD_COMMITTED) {
        m_document_url = m_last_url = address;
        document_changed.emit();
        // However it got here, no document stays in one of our own windows unheard of.
        if (m_options.trusted && address != m_reported_url)
            report_load(address);
    } else if (event == WEBKIT_LOAD_FINISHED) {
        load_finished.emit();
    }
}

void EngineView::report_load(std::string const& address)
{
    m_reported_url = address;
    if (auto const parsed = m_context.urls().parse(address))
        load_started.emit(*parsed);
}

bool EngineView::decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type)
{
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        return false;
    auto* const action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decision);
        report_new_window(action);
        return true;
    }
    m_load_unheard = false;
    auto const target = m_context.urls().parse(address_of(action));
    auto const resends = m_options.automated && resends_form(action);
    auto const allowed = !resends && (!may_navigate || (target && may_navigate(*target)));
    (allowed ? webkit_policy_decision_use : webkit_policy_decision_ignore)(decision);
    return true;
}

void EngineView::report_new_window(WebKitNavigationAction* action) const
{
    if (auto const target = m_context.urls().parse(address_of(action)))
        new_window_requested.emit(*target);
}

// The engine does not say which frame asks, but it refuses frames of other origins by itself.
bool EngineView::may_have(WebKitPermissionRequest* request) const
{
    if (!m_options.trusted || !m_document_url.starts_with(m_context.scheme() + ':'))
        return false;
    if (!WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request))
        return false;
    auto* const media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
    return !webkit_user_media_permission_is_for_video_device(media)
        && !webkit_user_media_permission_is_for_display_device(media);
}

// A load begins in the process of the page that it replaces, so a page stuck in a loop would keep its view for ever.
void EngineView::abandon_hung_page()
{
    if (m_load_unheard && !m_document_url.empty() && !webkit_web_view_get_is_web_process_responsive(handle()))
        webkit_web_view_terminate_web_process(handle());
}

void EngineView::recover_from_crash()
{
    log("web", "a web process ended; its page loads again");
    m_document_url.clear();
    if (!m_last_url.empty())
        m_reload = start_timer(reload_delay, [this] { load(std::string(m_last_url)); });
    document_changed.emit();
}

}
