/*
 * Takes a picture of a web view's visible part and hands it on as a JPEG of the asked width.
 * WebKit draws it asynchronously; the callback then scales and encodes the surface, and passes on
 * the result or an error.
 */
#include "platform/linux/snapshot.h"

#include "platform/linux/async.h"

#include <algorithm>

namespace qorn::platform {

namespace {

Result<Snapshot> image_to_jpeg(cairo_surface_t* image, int width, int quality)
{
    Size const drawn{cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)};
    if (drawn.width == 0 || drawn.height == 0)
        return failure("Снимок пустой");
    // Keeps the proportions, rounded to the nearest pixel: 1000 by 333 at width 300 gives (99900 +
    // 500) / 1000 = 100, where plain division gives 99. A very flat image still gets one row.
    Size const size{width, std::max(1, (drawn.height * width + drawn.width / 2) / drawn.width)};

    // The sizes here are in pixels, also on a dense screen.
    cairo_surface_set_device_scale(image, 1, 1);
    Ref<GdkPixbuf> const whole(gdk_pixbuf_get_from_surface(image, 0, 0, drawn.width, drawn.height));
    Ref<GdkPixbuf> const scaled(
        whole ? gdk_pixbuf_scale_simple(whole.get(), size.width, size.height, GDK_INTERP_BILINEAR) : nullptr);
    if (!scaled)
        return failure("Снимок не разобрался");

    char* buffer = nullptr;
    gsize length = 0;
    if (!gdk_pixbuf_save_to_buffer(
            scaled.get(), &buffer, &length, "jpeg", nullptr, "quality", std::to_string(quality).c_str(), nullptr))
        return failure("JPEG не собрался");
    // Frees GLib's buffer on return. JPEG data can hold zero bytes, so the string needs the
    // length.
    OwnedText const jpeg(buffer);
    return Snapshot{{std::string(jpeg.get(), length)}, size};
}

}

void take_page_snapshot(WebKitWebView* view, int width, int quality, std::function<void(Result<Snapshot>)> done)
{
    // Everything is captured by value, since this runs after the function has returned.
    auto finish = [width, quality, done = std::move(done)](GObject* source, GAsyncResult* result) {
        GlibError error;
        Handle<cairo_surface_t, cairo_surface_destroy> const image(
            webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, error.out()));
        if (image)
            done(image_to_jpeg(image.get(), width, quality));
        else
            done(failure(error ? error.message() : "Снимок не получился"));
    };
    webkit_web_view_get_snapshot(view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
        AsyncCallback::ready, AsyncCallback::data(std::move(finish)));
}

}
