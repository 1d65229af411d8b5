/*
 * Clears the application's windows off the screen, lets the user pick a picture through the
 * platform, and brings the main window back where that is wanted. The path is prepared first, so a
 * folder that cannot be used ends the command before any window is hidden. The quick window is not
 * shown again.
 */
#include "main/capture/screenshot.h"

#include "main/capture/screenshot_folder.h"
#include "main/shell/labels.h"
#include "main/shell/main_window.h"
#include "main/shell/windows.h"

#include <chrono>

namespace qorn {

namespace {

// Long enough for the hidden windows to fade from the screen.
constexpr std::chrono::milliseconds hiding_time{250};

// False when there is no such file. The tool makes it with the usual, wider permissions.
bool make_private(Path const& file)
{
    using std::filesystem::perms;
    std::error_code error;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write, error);
    return error != std::errc::no_such_file_or_directory;
}

}

Task<Result<std::optional<std::string>>> capture_screen(App& app, CaptureSettings settings)
{
    auto const file =
        prepare_screenshot_path(app.platform.application.folders().temporary, std::chrono::system_clock::now());
    if (!file)
        co_return failure(file.error());

    auto const* const main_window = find_window(app, main_label);
    // Read before the hiding, which would change the answer. The pointer is not used after the
    // waits, when the window may be gone.
    bool const was_visible = main_window && main_window->is_visible();
    hide_window(app, main_label);
    hide_window(app, quick_label);
    co_await platform::sleep(app.platform.loop, hiding_time);

    auto const selected = co_await app.platform.screen_capture.select_into(*file, settings.mode);
    // A selection that reports success but leaves no file counts as a cancel.
    bool const captured = selected.value_or(false) && make_private(*file);
    // Comes before the error return, so that a window that was visible returns after a failure or
    // a cancel as well.
    if (was_visible || (captured && settings.show_after))
        show_main_window(app);

    if (!selected)
        co_return failure(selected.error());
    co_return captured ? std::optional(file->string()) : std::nullopt;
}

Task<Result<std::optional<std::string>>> screenshot_capture(App& app)
{
    return capture_screen(app, {.mode = platform::CaptureMode::Area, .show_after = true});
}

}
