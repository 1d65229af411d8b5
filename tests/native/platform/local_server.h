#pragma once

#include "support/main_loop.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <functional>
#include <string>

namespace qorn::test {

// The server's end of one connection, byte for byte, so that a test can also break the protocol.
class Peer {
public:
    explicit Peer(int socket)
        : m_socket(socket)
    {
    }
    Peer(Peer const&) = delete;
    Peer& operator=(Peer const&) = delete;
    ~Peer() { hang_up(); }

    // All that the client has sent, once that ends in `ending`.
    std::string const& receive(std::string_view ending = "\r\n\r\n")
    {
        run_until([&] { return !read_available() || m_received.ends_with(ending); });
        return m_received;
    }
    std::string const& receive_until_closed()
    {
        run_until([&] { return !read_available(); });
        return m_received;
    }
    // The same two while the main loop stands still, so that nothing that the client has handed to it runs meanwhile.
    std::string const& receive_in_place(std::string_view ending)
    {
        return wait_in_place([&] { return !read_available() || m_received.ends_with(ending); });
    }
    std::string const& receive_until_closed_in_place()
    {
        return wait_in_place([&] { return !read_available(); });
    }
    void send(std::string_view bytes) const { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void answer(int status, std::string_view headers = "") const
    {
        send(fmt::format("HTTP/1.1 {} X\r\n{}Connection: close\r\nContent-Length: 0\r\n\r\n", status, headers));
    }
    void hang_up() { close(std::exchange(m_socket, -1)); }

private:
    std::string const& wait_in_place(std::function<bool()> const& condition)
    {
        wait_until(condition, [this] {
            pollfd readable{.fd = m_socket, .events = POLLIN};
            poll(&readable, 1, 10);
        });
        return m_received;
    }

    // False once the client has closed the connection.
    bool read_available()
    {
        std::array<char, 65536> buffer{};
        ssize_t count = 0;
        while ((count = recv(m_socket, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0)
            m_received.append(buffer.data(), count);
        return count < 0 && errno == EAGAIN;
    }

    int m_socket;
    std::string m_received;
};

class LocalServer {
public:
    LocalServer()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_socket, generic, size) < 0 || listen(m_socket, SOMAXCONN) < 0
            || getsockname(m_socket, generic, &size) < 0)
            throw std::runtime_error("no port to listen on");
        m_port = ntohs(address.sin_port);
    }
    LocalServer(LocalServer const&) = delete;
    LocalServer& operator=(LocalServer const&) = delete;
    ~LocalServer() { close(m_socket); }

    std::string url(std::string_view path = "/") const
    {
        return fmt::format("http://service.localhost:{}{}", m_port, path);
    }

    Peer& accept()
    {
        int peer = -1;
        run_until([&] { return (peer = ::accept(m_socket, nullptr, nullptr)) >= 0; });
        return m_peers.emplace_back(peer);
    }

private:
    int m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    uint16_t m_port = 0;
    std::deque<Peer> m_peers;
};

}
