/*
 * Runs a small HTTP/1.1 server on the loopback address for tests. Impl binds and listens in its
 * constructor, then a background thread polls the listener and hands each accepted connection to
 * its own answering thread. Each answering thread reads one request up to the end of its
 * Content-Length body, takes the next scripted answer for the request path under the shared mutex,
 * and writes it, optionally pausing, cutting the body short or repeating it without end. The same
 * mutex guards the scripts, the recorded requests and the per-path counts that the public methods
 * replace and read. The waits poll in 50 ms steps and check the stopping flag, and the final drain
 * is bounded to a second, so the destructor's join returns soon.
 */
#include "loopback_server.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace lumbra::test {
namespace {

// Bounds that keep a misbehaving client from holding the server thread.
constexpr int kPollMilliseconds = 50;
// Only ReadRequest uses this: a client that has not sent a whole request within five seconds gets
// whatever arrived so far.
constexpr auto kConnectionDeadline = std::chrono::seconds(5);
// This caps both a claimed Content-Length and the bytes ReadRequest buffers.
constexpr size_t kMaxRequestBytes = 16 * 1024 * 1024;

// Owns one socket and closes it on destruction; copying is deleted so that two owners never close
// the same socket.
class SocketHandle {
public:
    SocketHandle() = default;
    explicit SocketHandle(SOCKET s) : socket_(s) {}
    ~SocketHandle() {
        if (socket_ != INVALID_SOCKET) closesocket(socket_);
    }
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;
    // Swapping hands this handle's previous socket to other, and other's destructor closes it; the
    // listener starts invalid, so in the constructor the local handle ends up empty.
    SocketHandle& operator=(SocketHandle&& other) noexcept {
        std::swap(socket_, other.socket_);
        return *this;
    }
    SOCKET Get() const { return socket_; }
    bool Valid() const { return socket_ != INVALID_SOCKET; }

private:
    SOCKET socket_ = INVALID_SOCKET;
};

class WinsockSession {
public:
    // Asks for Winsock 2.2; started_ records success, so WSACleanup runs only to match a
    // successful WSAStartup.
    WinsockSession() {
        WSADATA data{};
        started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }
    ~WinsockSession() {
        if (started_) WSACleanup();
    }
    WinsockSession(const WinsockSession&) = delete;
    WinsockSession& operator=(const WinsockSession&) = delete;
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

// Winsock ignores select's first argument; 50 ms becomes {0, 50000}. The result is true when data
// is waiting, when a listener has a pending connection, or when the peer has closed, and false on
// timeout or error.
bool Readable(SOCKET s, int milliseconds) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    timeval wait{milliseconds / 1000, (milliseconds % 1000) * 1000};
    return select(0, &set, nullptr, nullptr, &wait) > 0;
}

bool Writable(SOCKET s, int milliseconds) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    timeval wait{milliseconds / 1000, (milliseconds % 1000) * 1000};
    return select(0, nullptr, &set, nullptr, &wait) > 0;
}

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Content-Length of a request head, 0 when it names none.
size_t ContentLength(const std::string& head) {
    // Lowercasing makes the header name match in any case. The search needs the "\r\n" before the
    // name, so the request line never matches. For example, "...\r\nContent-Length:  12\r\n" skips
    // the spaces and reads 1, then 2, giving 12. A value with no digits gives 0. Stopping at the
    // cap also keeps a long run of digits from overflowing.
    std::string lower = LowerAscii(head);
    size_t at = lower.find("\r\ncontent-length:");
    if (at == std::string::npos) return 0;
    at += std::strlen("\r\ncontent-length:");
    while (at < lower.size() && lower[at] == ' ') ++at;
    size_t length = 0;
    while (at < lower.size() && lower[at] >= '0' && lower[at] <= '9') {
        length = length * 10 + static_cast<size_t>(lower[at] - '0');
        if (length > kMaxRequestBytes) return kMaxRequestBytes;
        ++at;
    }
    return length;
}

// Returns the text between the first and second space of the request line: "GET /feed?x=1
// HTTP/1.1\r\n" gives "/feed?x=1". If the first line has no second space, the text runs to the
// line end.
std::string RequestPath(const std::string& request) {
    size_t first = request.find(' ');
    if (first == std::string::npos) return {};
    size_t second = request.find(' ', first + 1);
    size_t lineEnd = request.find("\r\n");
    if (second == std::string::npos || second > lineEnd) second = lineEnd;
    return request.substr(first + 1, second - first - 1);
}

// A status not listed still gets a syntactically valid status line, with the phrase "Status".
const char* ReasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

}  // namespace

struct LoopbackServer::Impl {
    // next is the index of the answer to give next; it stops one past the last answer, so the last
    // answer repeats.
    struct Script {
        std::vector<ScriptedAnswer> answers;
        size_t next = 0;
    };

    // winsock is declared first, so it is constructed before the listener socket and destroyed
    // after it.
    WinsockSession winsock;
    SocketHandle listener;
    unsigned short port = 0;
    // Only the destructor sets this; every server thread reads it.
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::map<std::string, Script> scripts;
    std::vector<std::string> requests;
    std::map<std::string, int> counts;
    std::thread thread;  // started last, joined first

    // Any failing step returns early, which leaves the listener invalid, port 0 and no thread, and
    // Listening() then reports false. With wanted 0 the system picks a free port, and getsockname
    // reads the real port back.
    explicit Impl(unsigned short wanted) {
        if (!winsock.Started()) return;
        SocketHandle s(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
        if (!s.Valid()) return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(wanted);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(s.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
        if (listen(s.Get(), SOMAXCONN) != 0) return;
        int size = sizeof address;
        if (getsockname(s.Get(), reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
        port = ntohs(address.sin_port);
        listener = std::move(s);
        // The thread starts only after port and listener are set, because AcceptLoop reads
        // listener at once.
        thread = std::thread([this] { AcceptLoop(); });
    }

    // The join must finish before the members are destroyed. AcceptLoop joins every answering
    // thread before it returns, so after this join no thread touches Impl.
    ~Impl() {
        stopping = true;
        if (thread.joinable()) thread.join();
    }

    // Each connection is answered on its own thread, so a held-back answer delays no other one.
    void AcceptLoop() {
        std::vector<std::thread> answering;
        while (!stopping) {
            // Polling instead of a blocking accept lets the loop see stopping within about 50 ms.
            if (!Readable(listener.Get(), kPollMilliseconds)) continue;
            // The shared_ptr keeps the socket open in the answering thread after this loop
            // iteration ends; it closes when that thread's lambda is destroyed.
            auto connection = std::make_shared<SocketHandle>(accept(listener.Get(), nullptr, nullptr));
            if (connection->Valid()) answering.emplace_back([this, connection] { Answer(*connection); });
        }
        // Answering threads are joined only here, at shutdown, so they accumulate for the server's
        // lifetime.
        for (std::thread& thread : answering) thread.join();
    }

    // Reads one request (head and Content-Length body) within the deadline; empty if none came.
    std::string ReadRequest(SOCKET s) {
        std::string request;
        size_t wanted = std::string::npos;
        auto deadline = std::chrono::steady_clock::now() + kConnectionDeadline;
        char chunk[8192];
        while (!stopping && std::chrono::steady_clock::now() < deadline) {
            // The check comes before the wait, so bytes already buffered end the loop without
            // another poll. The loop can also end with a partial request on the deadline, on a
            // hang-up, on stopping or at the size cap, and bytes past wanted are kept.
            if (wanted != std::string::npos && request.size() >= wanted) break;
            if (!Readable(s, kPollMilliseconds)) continue;
            int got = recv(s, chunk, sizeof chunk, 0);
            // 0 means the client closed the connection; a negative value is an error.
            if (got <= 0) break;
            request.append(chunk, static_cast<size_t>(got));
            if (request.size() > kMaxRequestBytes) break;
            if (wanted == std::string::npos) {
                size_t headEnd = request.find("\r\n\r\n");
                if (headEnd != std::string::npos) {
                    // Example: "\r\n\r\n" found at index 40 with Content-Length 10 gives wanted =
                    // 40 + 4 + 10 = 54.
                    wanted = headEnd + 4 + ContentLength(request.substr(0, headEnd + 2));
                }
            }
        }
        return request;
    }

    // Every complete request is recorded and counted, even one for a path with no script, before
    // an answer is chosen. A path with no script, or with an empty list, gets a default answer
    // changed to 404.
    ScriptedAnswer NextAnswer(const std::string& path, const std::string& request) {
        std::lock_guard lock(mutex);
        requests.push_back(request);
        ++counts[path];
        auto found = scripts.find(path);
        if (found == scripts.end() || found->second.answers.empty()) {
            ScriptedAnswer missing;
            missing.status = 404;
            return missing;
        }
        Script& script = found->second;
        // With three answers, next runs 0, 1, 2 and then stays at 3, so min(3, 2) keeps giving the
        // last answer. The subtraction cannot underflow because the empty case has already
        // returned.
        size_t index = std::min(script.next, script.answers.size() - 1);
        if (script.next < script.answers.size()) ++script.next;
        return script.answers[index];
    }

    // Sends everything unless the client stops taking data and the server is stopped meanwhile.
    bool SendAll(SOCKET s, const char* data, size_t size) {
        while (size > 0) {
            if (stopping) return false;
            if (!Writable(s, kPollMilliseconds)) continue;
            // Each send is limited to 64 KiB, which also keeps the cast to int in range.
            int sent = send(s, data, static_cast<int>(std::min<size_t>(size, 64 * 1024)), 0);
            if (sent <= 0) return false;
            data += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    }

    // Waits the given time without sending; false as soon as the client hangs up or the server stops.
    bool Silence(SOCKET s, int milliseconds) {
        // With milliseconds 0 the deadline has already passed, so this returns true at once; the
        // endless stream relies on that when pauseMs is 0.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        char sink[1024];
        while (std::chrono::steady_clock::now() < deadline) {
            if (stopping) return false;
            if (Readable(s, kPollMilliseconds) && recv(s, sink, sizeof sink, 0) <= 0) return false;
        }
        return true;
    }

    void Answer(const SocketHandle& connection) {
        std::string request = ReadRequest(connection.Get());
        // Without a complete head nothing is recorded and nothing is sent; the connection simply
        // closes when its handle goes.
        if (request.find("\r\n\r\n") == std::string::npos) return;
        ScriptedAnswer answer = NextAnswer(RequestPath(request), request);
        if (answer.pauseMs > 0 && !Silence(connection.Get(), answer.pauseMs)) return;

        // For example, status 404 gives "HTTP/1.1 404 Not Found\r\n".
        std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                           ReasonPhrase(answer.status) + "\r\n";
        // Without Content-Length, the client can find the end of an endless body only when the
        // connection closes.
        if (!answer.endless) head += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
        head += "Connection: close\r\n";
        head += answer.extraHeaders;
        head += "\r\n";
        // Content-Length still announces the whole body: a 1000-byte body is announced as 1000,
        // but only 500 bytes are sent before the half-close.
        size_t bodyBytes = answer.closeMidBody ? answer.body.size() / 2 : answer.body.size();
        // Repetition starts only after the head and the first copy have both gone out, and only
        // for a non-empty body, since an empty one has nothing to repeat.
        if (SendAll(connection.Get(), head.data(), head.size()) &&
            SendAll(connection.Get(), answer.body.data(), bodyBytes) && answer.endless && !answer.body.empty()) {
            // Without a pause the repetitions go in large blocks, so the stream runs at full speed.
            std::string block = answer.body;
            while (answer.pauseMs == 0 && block.size() < 64 * 1024) block += answer.body;
            // Example: a 100-byte body with no pause grows to 656 copies (65600 bytes) per send.
            // With a pause, each silence is followed by one copy. The loop ends when the client
            // hangs up, a send fails or the server stops.
            while (Silence(connection.Get(), answer.pauseMs) && SendAll(connection.Get(), block.data(), block.size())) {
            }
        }
        // Let the client read everything before the socket goes: half-close, then drain briefly.
        shutdown(connection.Get(), SD_SEND);
        // The drain ends when the client closes, after a second, or when 50 ms pass with nothing
        // to read.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        char sink[1024];
        while (std::chrono::steady_clock::now() < deadline && Readable(connection.Get(), kPollMilliseconds)) {
            if (recv(connection.Get(), sink, sizeof sink, 0) <= 0) break;
        }
    }
};

// All the setup happens in Impl's constructor; a failure shows only through Listening() and a port
// of 0.
LoopbackServer::LoopbackServer(unsigned short port) : impl_(std::make_unique<Impl>(port)) {}

LoopbackServer::~LoopbackServer() = default;

// The listener is valid only when bind, listen and getsockname all succeeded.
bool LoopbackServer::Listening() const { return impl_->listener.Valid(); }

unsigned short LoopbackServer::Port() const { return impl_->port; }

// When the server is not listening, this gives port 0.
std::string LoopbackServer::BaseAddress() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

// Replacing a script resets it to its first answer; recorded requests and counts stay. The mutex
// lets this run while answering threads read scripts.
void LoopbackServer::Serve(const std::string& path, std::vector<ScriptedAnswer> answers) {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts[path] = Impl::Script{std::move(answers), 0};
}

// Returns a copy taken under the lock, so later requests do not change it.
std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

// Counts are keyed by the exact path, query included; a path never requested gives 0.
int LoopbackServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto found = impl_->counts.find(path);
    return found == impl_->counts.end() ? 0 : found->second;
}

}  // namespace lumbra::test
