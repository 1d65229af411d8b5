#pragma once

#include "platform/http.h"
#include "platform/linux/early_reply.h"
#include "platform/linux/http_session.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace qorn::platform {

// A streamed body goes out on a thread of its own, through a session of its own and libsoup's blocking calls. On the
// main loop libsoup would take two turns of it for every 8 KiB, which costs an upload several times the CPU of the
// transfer itself and keeps the windows from being drawn. The reply is read whole on that thread too.
class StreamedExchange {
public:
    StreamedExchange(HttpRequest, SessionSettings);

    // On the exchange's own thread. `then` is the last that it does there of its own.
    void run(std::function<void()> const& then);

    // Once `run` has called `then`.
    Sent take_outcome() { return std::move(*m_outcome); }

    // From the main thread. A server that has stopped reading would hold a blocking write, and the TLS goodbye after
    // it, for ever: so the socket is shut down, not just the call cancelled.
    void stop();

    // Then the thread touches nothing of the caller's any more.
    void wait_until_finished();

private:
    // A server may answer before it has read the whole request, and then read no more, while libsoup reads only once it
    // has written all. So while the request stands still, another thread listens for an answer.
    enum class Listening { Idle, Waiting, Answering, Answered };

    Sent exchange();
    // Answers how the body broke off, if it did.
    std::optional<HttpError> read_whole(GInputStream* reply, Bytes& whole) const;
    void follow(GSocket*);
    void forget_socket();

    void listen();
    void hear(GIOStream* connection);
    // Before libsoup takes more of the body: false once the server has answered.
    bool may_pull();
    void pulled();
    // Once libsoup has written all, or given up. What the listening heard is then in `m_early_reply`.
    void end_listening();
    // On libsoup's thread, once it has written all: no other call uses the socket then.
    void await_reply();

    HttpRequest const m_request;
    SessionSettings const m_settings;
    Ref<GCancellable> const m_cancellable{g_cancellable_new()};
    std::optional<Sent> m_outcome;

    std::mutex m_lock;
    std::condition_variable m_finishing;
    int m_socket = -1; // under the lock
    bool m_stopped = false;
    bool m_finished = false;

    // Under the lock too.
    Ref<GSocket> m_connection_socket;
    Ref<GIOStream> m_connection; // once it carries the request's own bytes
    Listening m_listening = Listening::Idle;
    Ref<GCancellable> m_listen_cancellable;
    std::chrono::steady_clock::time_point m_last_progress;
    bool m_is_over = false;
    std::optional<HttpResult<EarlyReply>> m_early_reply; // once the listening is over, read without the lock
    std::condition_variable m_listening_changed;
};

}
