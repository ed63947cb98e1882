/*
 * Answers HTTP requests from a table of prepared answers, on one thread that polls the listener
 * and every open connection. Run() hands readable connections to Converse(), which gathers bytes
 * until a request's head is complete, records it, looks up its answer and sends that in wire form.
 * Tests call Serve() and Requests() from their own thread, so the table and the log are guarded by
 * the mutex. Stop() ends the thread by shutting the listener down.
 */
#include "support/LoopbackServer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <sstream>
#include <string_view>
#include <system_error>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vandrel::test {

namespace {

std::string PathOf(const HttpRequest& request) {
    return request.target.substr(0, request.target.find('?'));
}

HttpRequest ParseRequest(const std::string& head) {
    HttpRequest request;
    std::istringstream in(head);
    std::string line;
    in >> request.method >> request.target;
    // Drops the rest of the request line, so the loop starts at the first header.
    std::getline(in, line);
    // Each line is read up to its '\r' and ignore() skips the '\n'. The empty line ends the head.
    while (std::getline(in, line, '\r') && !line.empty()) {
        in.ignore();
        const std::size_t colon = line.find(':');
        std::string name = line.substr(0, colon);
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // For "Host: a" the colon is at 4 and the value starts at 6. For "X:" nothing is found,
        // and min() turns that into the line's length, which gives an empty value where substr()
        // would otherwise throw.
        request.headers[name] =
            line.substr(std::min(line.find_first_not_of(' ', colon + 1), line.size()));
    }
    return request;
}

std::string WireForm(const HttpAnswer& answer) {
    using enum HttpAnswer::Delivery;
    std::ostringstream out;
    out << "HTTP/1.1 " << answer.status << " Status\r\nConnection: close\r\n"
        << "Content-Type: " << answer.contentType << "\r\n";
    if (answer.delivery == Chunked)
        out << "Transfer-Encoding: chunked\r\n";
    else if (answer.delivery != Endless && answer.delivery != CutOffWithoutLength)
        out << "Content-Length: " << answer.body.size() << "\r\n";
    for (const auto& [name, value] : answer.headers)
        out << name << ": " << value << "\r\n";
    out << "\r\n";
    if (answer.delivery == Chunked) {
        // An empty chunk would already mean the end of the body, so none is written for an empty
        // one. Sizes are in hexadecimal: 26 bytes are announced as "1a".
        if (!answer.body.empty())
            out << std::hex << answer.body.size() << "\r\n" << answer.body << "\r\n";
        out << "0\r\n\r\n";
    } else {
        // A cut-off body of 5 bytes sends 2, while CutOff and Stall have still announced 5 above.
        const bool cutOff = answer.delivery == CutOff || answer.delivery == CutOffWithoutLength ||
                            answer.delivery == Stall;
        out << answer.body.substr(0, answer.body.size() / (cutOff ? 2 : 1));
    }
    return out.str();
}

bool Send(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a client that
        // has gone an error here instead of a SIGPIPE that would end the test program.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

} // namespace

// The zeroed address asks for port 0, so the system picks a free one and getsockname() reads it
// back. The thread starts last, when the port is known and the listener is ready.
LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (listener < 0 || bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "loopback server");
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Stop() {
    if (!thread.joinable())
        return;
    // Shutting down wakes poll() with POLLHUP. The descriptor is closed only after the join, so
    // its number cannot be reused while the thread still polls it. A second call finds no thread
    // to join and returns.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void LoopbackServer::Serve(const std::string& path, HttpAnswer answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
}

std::string LoopbackServer::URL(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<HttpRequest> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

std::vector<HttpRequest> LoopbackServer::RequestsFor(const std::string& path) const {
    std::vector<HttpRequest> found = Requests();
    std::erase_if(found, [&](const HttpRequest& request) { return PathOf(request) != path; });
    return found;
}

void LoopbackServer::Run() {
    std::map<int, std::string> connections;
    for (;;) {
        // Built anew each round with the listener in front, where the POLLHUP check expects it.
        // Being a separate list, it lets the loop below erase from `connections`.
        std::vector<pollfd> watched{{listener, POLLIN, 0}};
        for (const auto& connection : connections)
            watched.push_back({connection.first, POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0)
            continue;
        if (watched.front().revents & POLLHUP)
            break;

        for (const pollfd& entry : watched) {
            if (!entry.revents)
                continue;
            if (entry.fd == listener) {
                if (const int accepted = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                    accepted >= 0)
                    connections[accepted] = {};
            } else if (!Converse(entry.fd, connections[entry.fd])) {
                close(entry.fd);
                connections.erase(entry.fd);
            }
        }
    }
    for (const auto& connection : connections)
        close(connection.first);
}

bool LoopbackServer::Converse(int connection, std::string& received) {
    std::array<char, 16384> buffer{};
    const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
    if (count <= 0)
        return false;
    received.append(buffer.data(), static_cast<std::size_t>(count));
    if (received.find("\r\n\r\n") == std::string::npos)
        return true;

    // exchange() empties the buffer, so a connection that stays open starts its next request
    // afresh.
    const HttpAnswer answer = Record(ParseRequest(std::exchange(received, {})));
    if (answer.delivery == HttpAnswer::Delivery::Silence)
        return true;
    if (answer.delivery != HttpAnswer::Delivery::HangUp)
        Send(connection, WireForm(answer));
    if (answer.delivery == HttpAnswer::Delivery::Stall)
        return true;
    // Sends until the client hangs up; the other connections wait meanwhile, as there is one
    // thread.
    while (answer.delivery == HttpAnswer::Delivery::Endless && Send(connection, answer.body)) {
    }
    return false;
}

// Logs and looks up under one lock and returns a copy, so the slow sending happens without the
// lock.
HttpAnswer LoopbackServer::Record(const HttpRequest& request) {
    const std::lock_guard lock(mutex);
    requests.push_back(request);
    const auto found = answers.find(PathOf(request));
    return found != answers.end() ? found->second : HttpAnswer{.status = 404, .body = "Not found"};
}

} // namespace vandrel::test
