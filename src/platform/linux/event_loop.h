#pragma once

#include "platform/event_loop.h"

#include <glib.h>

namespace qorn::platform {

// On GLib's default main context. Needs no display.
class GlibEventLoop final : public EventLoop {
public:
    GlibEventLoop();
    // Waits for the blocking work that was handed in, so that a file being written is finished.
    ~GlibEventLoop() override;

    Subscription after(std::chrono::milliseconds, std::function<void()>) override;
    void run_blocking(std::function<void()> work, std::function<void()> done) override;
    void post(std::function<void()>) override;

private:
    GThreadPool* m_pool;
};

// A timer for code of this folder that has no loop at hand.
Subscription start_timer(std::chrono::milliseconds, std::function<void()>);
// The same for `EventLoop::post`.
void post_to_main(std::function<void()>);

}
