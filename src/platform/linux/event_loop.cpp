/*
 * Runs callbacks on GLib's main loop and blocking work on a small thread pool. Timers and posts
 * both become one-shot timeout sources through attach. A job runs on a pool thread, which then
 * posts its second half back to the main loop.
 */
#include "platform/linux/event_loop.h"

#include <utility>

namespace qorn::platform {

namespace {

constexpr int pool_threads = 4;

using Callback = std::function<void()>;

struct Job {
    Callback work;
    Callback done;
};

// Has the main loop call `callback` once. GLib keeps it alive during the call, even if that destroys the source.
void attach(GSource* source, Callback callback)
{
    auto const call = +[](gpointer data) -> gboolean {
        (*static_cast<Callback*>(data))();
        return G_SOURCE_REMOVE;
    };
    auto const release = +[](gpointer data) { delete static_cast<Callback*>(data); };
    // The source owns this copy and deletes it when destroyed, whether or not it ever ran.
    g_source_set_callback(source, call, new Callback(std::move(callback)), release);
    g_source_attach(source, nullptr);
}

void run_job(gpointer data, gpointer)
{
    std::unique_ptr<Job> const job(static_cast<Job*>(data));
    // Destroys the work and all it captured on this thread, before `done` can run.
    std::exchange(job->work, nullptr)();
    post_to_main(std::move(job->done));
}

}

GlibEventLoop::GlibEventLoop()
    : m_pool(g_thread_pool_new(run_job, nullptr, pool_threads, FALSE, nullptr))
{
}

GlibEventLoop::~GlibEventLoop()
{
    // Jobs still queued are run too, but their `done` is merely posted and needs the main loop to
    // go on.
    g_thread_pool_free(m_pool, FALSE, TRUE);
}

Subscription GlibEventLoop::after(std::chrono::milliseconds delay, Callback callback)
{
    return start_timer(delay, std::move(callback));
}

void GlibEventLoop::run_blocking(Callback work, Callback done)
{
    g_thread_pool_push(m_pool, new Job{std::move(work), std::move(done)}, nullptr);
}

void GlibEventLoop::post(Callback callback)
{
    post_to_main(std::move(callback));
}

Subscription start_timer(std::chrono::milliseconds delay, Callback callback)
{
    auto* const source = g_timeout_source_new(static_cast<guint>(delay.count()));
    attach(source, std::move(callback));
    // Our own reference keeps the pointer valid after the timer has fired; destroying it again
    // then does nothing.
    return Subscription([source] {
        g_source_destroy(source);
        g_source_unref(source);
    });
}

void post_to_main(Callback callback)
{
    auto* const source = g_timeout_source_new(0);
    attach(source, std::move(callback));
    g_source_unref(source);
}

}
