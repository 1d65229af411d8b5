// The least that a program on this engine can be: empty views, a message that is echoed, and bytes from a scheme.
// The engine keeps its defaults, but for the sandbox, which the application turns on too.
//
// Usage: bench-floor VIEWS. The first view is shown and the others are hidden, like the application's. It prints when
// it has painted, in milliseconds since 1970. Then it awaits each line of input in the page and prints the result as
// JSON. Alt+Q calls up the second view, which prints when it takes typing; any key there hides it again.

#include <webkit2/webkit2.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr auto page = "<!doctype html><title>floor</title>";
constexpr auto first_paint =
    "return new Promise(done => requestAnimationFrame(() => setTimeout(() => done(Date.now()))))";
constexpr auto takes_typing = "if (!document.hasFocus()) await new Promise(done => onfocus = done);"
                              "await new Promise(requestAnimationFrame); return Date.now()";

// "/bytes/N" is N bytes; everything else is the page.
void serve(WebKitURISchemeRequest* request, gpointer)
{
    std::string const path = webkit_uri_scheme_request_get_path(request);
    std::string const prefix = "/bytes/";
    auto const is_page = !path.starts_with(prefix);
    auto const size = static_cast<gssize>(is_page ? std::strlen(page) : std::stoul(path.substr(prefix.size())));
    gpointer data = is_page ? g_strdup(page) : g_malloc0(size);
    g_autoptr(GInputStream) stream = g_memory_input_stream_new_from_data(data, size, g_free);
    webkit_uri_scheme_request_finish(request, stream, size, is_page ? "text/html" : "application/octet-stream");
}

gboolean echo(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply)
{
    webkit_script_message_reply_return_value(reply, message);
    return TRUE;
}

struct Repetition {
    std::string script;
    int left;
    WebKitScriptMessageReply* reply;
};

void evaluate_next(GObject* view, GAsyncResult* result, gpointer data)
{
    auto* const repetition = static_cast<Repetition*>(data);
    g_autoptr(JSCValue) value =
        result ? webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr) : nullptr;
    if (repetition->left-- > 0) {
        webkit_web_view_evaluate_javascript(
            WEBKIT_WEB_VIEW(view), repetition->script.c_str(), -1, "isolated", nullptr, nullptr, evaluate_next, data);
        return;
    }
    webkit_script_message_reply_return_value(repetition->reply, value);
    webkit_script_message_reply_unref(repetition->reply);
    delete repetition;
}

// The message is [script, times]: evaluates the script so many times in a row, and replies with its last value.
gboolean repeat(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, GObject* view)
{
    g_autoptr(JSCValue) script = jsc_value_object_get_property_at_index(message, 0);
    g_autoptr(JSCValue) times = jsc_value_object_get_property_at_index(message, 1);
    g_autofree char* text = jsc_value_to_string(script);
    evaluate_next(
        view, nullptr, new Repetition{text, jsc_value_to_int32(times), webkit_script_message_reply_ref(reply)});
    return TRUE;
}

void print_result(GObject* view, GAsyncResult* result, gpointer)
{
    g_autoptr(GError) error = nullptr;
    g_autoptr(JSCValue) value =
        webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
    if (!value) {
        g_printerr("%s\n", error->message);
        std::exit(EXIT_FAILURE);
    }
    g_autofree char* json = jsc_value_to_json(value, 0);
    g_print("%s\n", json ? json : "null");
}

void run(WebKitWebView* view, char const* body)
{
    webkit_web_view_call_async_javascript_function(
        view, body, -1, nullptr, nullptr, nullptr, nullptr, print_result, nullptr);
}

void report_first_paint(WebKitWebView* view, WebKitLoadEvent event)
{
    if (event == WEBKIT_LOAD_FINISHED)
        run(view, first_paint);
}

gboolean run_next_line(GIOChannel* input, GIOCondition, gpointer view)
{
    g_autofree char* line = nullptr;
    if (g_io_channel_read_line(input, &line, nullptr, nullptr, nullptr) == G_IO_STATUS_NORMAL)
        run(WEBKIT_WEB_VIEW(view), line);
    else
        gtk_main_quit();
    return G_SOURCE_CONTINUE;
}

gboolean call_up(GtkWidget*, GdkEventKey* key, GtkWidget* view)
{
    if (key->keyval != GDK_KEY_q)
        return GDK_EVENT_PROPAGATE;
    auto* const window = gtk_widget_get_toplevel(view);
    gtk_widget_show_all(window);
    gtk_widget_grab_focus(view);
    gtk_window_present_with_time(GTK_WINDOW(window), key->time);
    run(WEBKIT_WEB_VIEW(view), takes_typing);
    return GDK_EVENT_STOP;
}

void make_callable(WebKitWebView* view, WebKitWebView* from)
{
    auto* const window = gtk_widget_get_toplevel(GTK_WIDGET(view));
    gtk_window_set_default_size(GTK_WINDOW(window), 720, 120);
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    g_signal_connect(window, "key-press-event", G_CALLBACK(gtk_widget_hide_on_delete), nullptr);
    g_signal_connect(gtk_widget_get_toplevel(GTK_WIDGET(from)), "key-press-event", G_CALLBACK(call_up), view);
}

WebKitWebView* open_view(bool shown)
{
    auto* const window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    auto* const view = webkit_web_view_new();
    gtk_window_set_default_size(GTK_WINDOW(window), 1280, 840);
    gtk_container_add(GTK_CONTAINER(window), view);
    if (shown)
        gtk_widget_show_all(window);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "app://localhost/");
    return WEBKIT_WEB_VIEW(view);
}

}

int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    auto* const context = webkit_web_context_get_default();
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    webkit_web_context_register_uri_scheme(context, "app", serve, nullptr, nullptr);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(
        webkit_web_context_get_security_manager(context), "app");

    auto* const view = open_view(true);
    auto const count = argc > 1 ? std::stoi(argv[1]) : 1;
    for (int number = 2; number <= count; ++number) {
        auto* const hidden = open_view(false);
        if (number == 2)
            make_callable(hidden, view);
    }

    auto* const content = webkit_web_view_get_user_content_manager(view);
    g_signal_connect(content, "script-message-with-reply-received::echo", G_CALLBACK(echo), nullptr);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "echo", nullptr);
    g_signal_connect(content, "script-message-with-reply-received::repeat", G_CALLBACK(repeat), view);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "repeat", nullptr);
    g_signal_connect(view, "load-changed", G_CALLBACK(report_first_paint), nullptr);

    g_autoptr(GIOChannel) input = g_io_channel_unix_new(STDIN_FILENO);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), run_next_line, view);
    gtk_main();
}
