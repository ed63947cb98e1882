#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vandrel::test {

struct HttpRequest {
    std::string method;
    /// As it was sent, with its query.
    std::string target;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
};

struct HttpAnswer {
    enum class Delivery {
        Whole,
        /// Promises the whole body, sends half of it and hangs up.
        CutOff,
        /// Names no length, sends half of the body and hangs up, as if that were all of it.
        CutOffWithoutLength,
        /// Sends the body in chunks.
        Chunked,
        /// Promises the whole body, sends half of it and keeps the connection open.
        Stall,
        /// Names no length, and sends the body again and again until the client hangs up.
        Endless,
        /// Sends nothing and keeps the connection open.
        Silence,
        /// Sends nothing and hangs up.
        HangUp,
    };

    int status = 200;
    std::string body = {};
    std::string contentType = "text/html; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers = {};
    Delivery delivery = Delivery::Whole;

    static HttpAnswer Redirect(const std::string& location) {
        return {.status = 302, .headers = {{"Location", location}}};
    }
};

/// A real HTTP server on a free port of 127.0.0.1. It runs on a thread of its own, so it answers
/// while the test blocks.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Sets the answer for `path` (percent-encoded, no query). Any other path gets a 404.
    void Serve(const std::string& path, HttpAnswer answer);
    template <std::convertible_to<std::string> Text>
    void Serve(const std::string& path, const Text& html) {
        Serve(path, HttpAnswer{.body = html});
    }

    /// Closes every connection and refuses new ones, for good.
    void Stop();

    std::uint16_t Port() const { return port; }
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string URL(const std::string& path = "/") const;

    /// The requests so far, in order of arrival. Each is recorded before it is answered.
    std::vector<HttpRequest> Requests() const;
    std::vector<HttpRequest> RequestsFor(const std::string& path) const;

private:
    void Run();
    /// Reads what has arrived and answers a finished request. False when the connection is done.
    bool Converse(int connection, std::string& received);
    HttpAnswer Record(const HttpRequest& request);

    int listener = -1;
    std::uint16_t port = 0;
    std::thread thread;

    mutable std::mutex mutex;
    std::map<std::string, HttpAnswer> answers;
    std::vector<HttpRequest> requests;
};

} // namespace vandrel::test
