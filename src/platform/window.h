#pragma once

#include "base/file.h"
#include "base/result.h"
#include "base/signal.h"
#include "base/task.h"
#include "platform/dialog.h"
#include "platform/geometry.h"
#include "platform/interface.h"
#include "platform/menu.h"
#include "platform/web.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorn::platform {

enum class Appearance { System, Light, Dark };

// Names a top-level window of any program.
enum class WindowId : uint64_t {};

struct WindowOptions {
    std::string title;
    Size size;                     // of the content
    Size minimum_size;             // of the content
    std::optional<Point> position; // of the frame; centred when absent
    bool has_menu_bar = false;
    // No frame, shadow or task-bar entry; above all other windows; sized only by us; see-through where the desktop can.
    bool floating = false;
    bool takes_focus = true;
};

// A top-level window, hidden until it is shown. Operations are best effort: the window manager has the last word.
class Window : public Interface {
public:
    // The view fills the window and must outlive it.
    virtual void set_content(WebView&) = 0;
    // Lays a view over the content, hidden, and takes it from the window that had it. Either may go first.
    virtual Result<void> add_overlay(WebView&) = 0;
    // The area is in the content's coordinates. A hidden view is laid out at its size all the same.
    virtual void place_overlay(WebView&, Rect area, bool visible) = 0;
    virtual void set_title(std::string const&) = 0;
    virtual void set_appearance(Appearance) = 0;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void focus() = 0;
    virtual void set_minimized(bool) = 0;
    virtual void set_maximized(bool) = 0;
    virtual void set_fullscreen(bool) = 0;
    virtual bool is_visible() const = 0;
    virtual bool is_focused() const = 0;
    virtual bool is_minimized() const = 0;
    virtual bool is_maximized() const = 0;
    virtual bool is_fullscreen() const = 0;

    virtual Rect frame() const = 0;
    virtual Size content_size() const = 0;
    virtual std::optional<Monitor> monitor() const = 0;
    virtual void move_frame(Point) = 0;
    virtual void resize_content(Size) = 0;
    // Lets the pressed mouse button move the window.
    virtual void start_dragging() = 0;

    // These end as dismissed if the window goes first. A dialog takes the focus, and gives it back.
    virtual Task<std::vector<Path>> choose_files(FileDialog) = 0;
    virtual Task<bool> ask(MessageDialog) = 0;
    // At the given point of the page, so that a menu asked for by a key opens by what asked; else at the pointer.
    virtual Task<std::optional<std::string>> popup_menu(std::vector<MenuItem>, std::optional<Point> at) = 0;
    virtual bool has_dialog() const = 0;

    // The window stays until its owner destroys it, which a listener may do.
    Signal<> close_requested;
    Signal<bool> focus_changed;
    Signal<> geometry_changed; // moved, resized, maximised or made full screen
};

class Display : public Interface {
public:
    virtual std::unique_ptr<Window> create_window(WindowOptions) = 0;
    virtual std::optional<Monitor> primary_monitor() const = 0;
    virtual std::vector<Monitor> monitors() const = 0;
    virtual std::optional<Point> cursor_position() const = 0;
    virtual std::optional<WindowId> active_window() const = 0;
    // Raises and focuses the window, if it is still there.
    virtual void activate(WindowId) = 0;
    // For every window that has a menu bar, now and later.
    virtual void set_menu_bar(std::vector<Menu>, MenuHandler) = 0;
};

// Shows, unminimises and focuses.
void bring_forward(Window&);

}
