/*
 * Serves canned HTTP answers from one background thread, which takes connections one after
 * another, reads the request head, looks up its path and then answers, stalls or holds the socket.
 * Routes and request counts are shared with the test's threads under one mutex, and a condition
 * variable wakes tests waiting for a request. A pipe ends the thread: the destructor writes one
 * byte to it and joins before closing the descriptors.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace TestSupport
{

namespace
{

constexpr int cReadTimeoutMs = 2000;

void SendAll(int fd, std::string_view data)
{
    // One send may take only part of the data, so the rest is offered again until nothing is left.
    // MSG_NOSIGNAL turns a connection the client already closed into an error return instead of a
    // SIGPIPE that could end the test process.
    while (!data.empty())
    {
        const ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// The request head, up to the blank line; empty when the client gave up.
std::string ReadHead(int fd)
{
    std::string head;
    char chunk[1024];
    // The whole text so far is searched each time, so a blank line split across two reads is still
    // found. The time-out applies to each wait, not to the head as a whole.
    while (head.find("\r\n\r\n") == std::string::npos)
    {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, cReadTimeoutMs) <= 0)
            return {};
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0)
            return {};
        head.append(chunk, static_cast<std::size_t>(got));
    }
    return head;
}

std::string Reason(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer()
{
    // Requests to the test server go straight to it, whatever proxy the environment names.
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        ::unsetenv(name);
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below writes the chosen one back into
    // address.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listen, 16) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(m_wake, O_CLOEXEC) != 0)
    {
        throw std::runtime_error("the test HTTP server cannot listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);
    // Started last, since Run reads the descriptors set above.
    m_thread = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer()
{
    const char stop = 1;
    (void)::write(m_wake[1], &stop, 1);
    // m_held has no lock: the server thread fills it, so it may be read here only after the join.
    m_thread.join();
    for (const int fd : m_held)
        ::close(fd);
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void LocalHttpServer::SetRoute(const std::string& path, Route route)
{
    std::lock_guard lock(m_mutex);
    m_routes[path] = std::move(route);
}

std::string LocalHttpServer::BaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

int LocalHttpServer::RequestCount(const std::string& path) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_counts.find(path);
    return found == m_counts.end() ? 0 : found->second;
}

bool LocalHttpServer::WaitForRequests(const std::string& path, int count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_requested.wait_for(lock, timeout,
                                [&]
                                {
                                    const auto found = m_counts.find(path);
                                    return found != m_counts.end() && found->second >= count;
                                });
}

void LocalHttpServer::Run()
{
    while (true)
    {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        // Checked before the listener, so a stop wins over connections still queued.
        if ((fds[1].revents & POLLIN) != 0)
            return;
        if ((fds[0].revents & POLLIN) != 0)
        {
            const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0)
                Serve(client);
        }
    }
}

void LocalHttpServer::Serve(int client)
{
    const std::string head = ReadHead(client);
    const std::size_t methodEnd = head.find(' ');
    const std::size_t pathEnd = head.find(' ', methodEnd + 1);
    if (head.empty() || methodEnd == std::string::npos || pathEnd == std::string::npos)
    {
        ::close(client);
        return;
    }
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so path is "/a"; a query string would stay
    // part of it.
    const std::string path = head.substr(methodEnd + 1, pathEnd - methodEnd - 1);
    Route route = Answer("Not Found", 404);
    {
        // The route is copied so that the lock is free while sending; paths without a route are
        // counted too.
        std::lock_guard lock(m_mutex);
        if (const auto found = m_routes.find(path); found != m_routes.end())
            route = found->second;
        ++m_counts[path];
    }
    m_requested.notify_all();

    if (route.behaviour == Behaviour::NeverAnswer)
    {
        m_held.push_back(client);
        return;
    }
    // A stalled body of 10 bytes is declared as 20, so the client keeps waiting for 10 that never
    // come; an empty body declares 0 and leaves nothing to wait for.
    const std::size_t declared =
        route.behaviour == Behaviour::StallBody ? route.body.size() * 2 : route.body.size();
    std::string response = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) + "\r\n" +
                           "Content-Length: " + std::to_string(declared) + "\r\n" + "Connection: close\r\n";
    if (!route.location.empty())
        response += "Location: " + route.location + "\r\n";
    response += "\r\n" + route.body;
    SendAll(client, response);
    if (route.behaviour == Behaviour::StallBody)
    {
        m_held.push_back(client);
        return;
    }
    ::shutdown(client, SHUT_WR);
    ::close(client);
}

} // namespace TestSupport
