#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of the HTTP client and what uses it: each
// path answers with a status and a body, or never answers, or sends half its body and then
// holds the connection. Paths without a route answer 404.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport
{

class LocalHttpServer
{
public:
    enum class Behaviour
    {
        Respond,
        NeverAnswer, // reads the request, then stays silent
        StallBody,   // sends the headers and half of the body, then stays silent
    };

    struct Route
    {
        int status = 200;
        std::string body;
        Behaviour behaviour = Behaviour::Respond;
        std::string location; // a Location header, for redirects
    };

    static Route Answer(std::string body, int status = 200)
    {
        return {status, std::move(body), Behaviour::Respond, {}};
    }
    static Route Silent() { return {200, {}, Behaviour::NeverAnswer, {}}; }
    static Route Stalled(std::string body) { return {200, std::move(body), Behaviour::StallBody, {}}; }
    static Route Redirect(std::string location) { return {302, {}, Behaviour::Respond, std::move(location)}; }

    LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer();

    void SetRoute(const std::string& path, Route route);

    std::uint16_t Port() const { return m_port; }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;

    int RequestCount(const std::string& path) const;
    // Waits until at least count requests for path arrived; false on time-out.
    bool WaitForRequests(const std::string& path, int count, std::chrono::milliseconds timeout);

private:
    void Run();
    void Serve(int client);

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_requested;
    std::map<std::string, Route, std::less<>> m_routes;
    std::map<std::string, int, std::less<>> m_counts;
    std::vector<int> m_held;
    std::thread m_thread;
};

} // namespace TestSupport
