#pragma once

#include "platform/linux/glib.h"
#include "support/main_loop.h"
#include "support/temporary_folder.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gio/gio.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace qorn::test {

// One connection over TLS, served with blocking calls on a thread of its own, as a real server's are. Its certificate
// is made for the test alone, for the service's host.
class TlsServer {
public:
    static constexpr auto host = "service.localhost";

    // `serve` gets the connection once its handshake is done.
    explicit TlsServer(std::function<void(GIOStream*)> serve)
    {
        // A thread of GLib's pool that closed a client's connection would stay, with the TLS library's data in its
        // dynamic thread-local storage, which the leak check at the end of the process cannot read.
        g_thread_pool_set_max_unused_threads(0);
        make_certificate();
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_socket, generic, size) < 0 || listen(m_socket, 1) < 0 || getsockname(m_socket, generic, &size) < 0)
            throw std::runtime_error("no port to listen on");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this, serve = std::move(serve)] { accept_and_serve(serve); });
    }
    TlsServer(TlsServer const&) = delete;
    TlsServer& operator=(TlsServer const&) = delete;
    ~TlsServer()
    {
        m_thread.join();
        close(m_socket);
        run_until([] { return !has_pool_thread(); });
    }

    std::string url() const { return fmt::format("https://{}:{}/", host, m_port); }
    Path certificate() const { return m_folder.path() / "cert.pem"; }

    // All that came, once it ends in `ending`, or all up to the end of the connection.
    static std::string receive(GIOStream* connection, std::string_view ending = {})
    {
        std::string received;
        std::array<char, 65536> buffer{};
        while (ending.empty() || !received.ends_with(ending)) {
            auto const count = g_input_stream_read(
                g_io_stream_get_input_stream(connection), buffer.data(), buffer.size(), nullptr, nullptr);
            if (count <= 0)
                break;
            received.append(buffer.data(), count);
        }
        return received;
    }
    static void send(GIOStream* connection, std::string_view bytes)
    {
        g_output_stream_write_all(
            g_io_stream_get_output_stream(connection), bytes.data(), bytes.size(), nullptr, nullptr, nullptr);
    }

private:
    static bool has_pool_thread()
    {
        for (auto const& thread : std::filesystem::directory_iterator("/proc/self/task")) {
            std::string name;
            std::getline(std::ifstream(thread.path() / "comm"), name);
            if (name.starts_with("pool"))
                return true;
        }
        return false;
    }

    void make_certificate() const
    {
        auto const folder = m_folder.path().native();
        auto const names = fmt::format("subjectAltName=DNS:{}", host);
        auto const subject = fmt::format("/CN={}", host);
        char const* const command[] = {"openssl", "req", "-x509", "-nodes", "-days", "1", "-newkey", "ec", "-pkeyopt",
            "ec_paramgen_curve:P-256", "-keyout", "key.pem", "-out", "cert.pem", "-subj", subject.c_str(), "-addext",
            names.c_str(), nullptr};
        gint status = 0;
        if (!g_spawn_sync(folder.c_str(), const_cast<char**>(command), nullptr,
                static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL),
                nullptr, nullptr, nullptr, nullptr, &status, nullptr)
            || !g_spawn_check_wait_status(status, nullptr))
            throw std::runtime_error("no certificate for the test");
    }

    void accept_and_serve(std::function<void(GIOStream*)> const& serve) const
    {
        pollfd waiting{.fd = m_socket, .events = POLLIN};
        if (poll(&waiting, 1, 30'000) != 1)
            return;
        platform::Ref<GSocket> const socket(g_socket_new_from_fd(accept(m_socket, nullptr, nullptr), nullptr));
        if (!socket)
            return;
        platform::Ref<GSocketConnection> const plain(g_socket_connection_factory_create_connection(socket.get()));
        platform::Ref<GTlsCertificate> const certificate(g_tls_certificate_new_from_files(
            this->certificate().c_str(), (m_folder.path() / "key.pem").c_str(), nullptr));
        platform::Ref<GIOStream> const connection(
            g_tls_server_connection_new(G_IO_STREAM(plain.get()), certificate.get(), nullptr));
        if (!connection || !g_tls_connection_handshake(G_TLS_CONNECTION(connection.get()), nullptr, nullptr))
            return;
        serve(connection.get());
        g_io_stream_close(connection.get(), nullptr, nullptr);
    }

    TemporaryFolder m_folder;
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    uint16_t m_port = 0;
    std::thread m_thread;
};

}
