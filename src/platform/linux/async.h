#pragma once

#include "base/future.h"
#include "base/task.h"
#include "platform/linux/glib.h"

#include <gio/gio.h>

namespace qorn::platform {

// Lets a task wait for one GIO call, and cancels the call if the task is destroyed first:
//
//     AsyncCall call;
//     g_input_stream_read_bytes_async(stream, size, priority, call.cancellable(), AsyncCall::ready, call.data());
//     auto const result = co_await call.result();
//     auto* bytes = g_input_stream_read_bytes_finish(stream, result.get(), error.out());
//
// A cancelled call may run on for a moment, so it must not be given a buffer that the task owns.
class AsyncCall {
    using Outcome = Future<Ref<GAsyncResult>>;

public:
    ~AsyncCall() { m_answered = m_outcome.await_ready(); }

    GCancellable* cancellable() const { return m_cancellable.get(); }
    // Owned by the call until it reaches `ready`.
    gpointer data() const { return new Outcome::Resolver(m_outcome.resolver()); }
    Task<Ref<GAsyncResult>> result() { co_return co_await m_outcome; }

    static void ready(GObject*, GAsyncResult* result, gpointer data)
    {
        std::unique_ptr<Outcome::Resolver> const resolve(static_cast<Outcome::Resolver*>(data));
        (*resolve)(retain(result));
    }

private:
    bool m_answered = false;
    Ref<GCancellable> m_cancellable{g_cancellable_new()};
    // Ends after the outcome is gone: cancelling may call `ready` at once, which must then find nobody to resume.
    Subscription m_cancel{[this] {
        if (!m_answered)
            g_cancellable_cancel(m_cancellable.get());
    }};
    Outcome m_outcome;
};

// For a call that nobody awaits: `call(..., AsyncCallback::ready, AsyncCallback::data(function))`.
struct AsyncCallback {
    using Function = std::function<void(GObject* source, GAsyncResult*)>;

    // Owned by the call until it reaches `ready`.
    static gpointer data(Function function) { return new Function(std::move(function)); }

    static void ready(GObject* source, GAsyncResult* result, gpointer data)
    {
        std::unique_ptr<Function> const function(static_cast<Function*>(data));
        (*function)(source, result);
    }
};

}
