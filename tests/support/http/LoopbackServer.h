#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace Support::Http {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// What the server answers on a path.
struct ScriptedAnswer {
    int status = 200;
    Pairs headers;
    std::string body;
    // Before the status line goes out.
    std::chrono::milliseconds delay{0};
    // The body in pieces of this many bytes with a pause before each (0: all at once).
    std::size_t slowChunk = 0;
    std::chrono::milliseconds slowPause{0};
    // The full length is announced, half the body is sent and the connection closed.
    bool cutOff = false;
};

struct ReceivedPart {
    std::string name;
    std::string value;
    std::string fileName;
    std::string contentType;
};

// One request as the server read it.
struct ReceivedRequest {
    std::string method;
    std::string path;
    Pairs query;
    Pairs headers;
    Pairs form;                      // URL-encoded fields, in order
    std::vector<ReceivedPart> parts; // multipart parts, in order
    std::string body;
};

// An HTTP (or HTTPS, with a certificate made for the run) server on 127.0.0.1 and a free port,
// answering each path as scripted and recording what it received. Tests never leave the machine.
class LoopbackServer {
public:
    explicit LoopbackServer(bool https = false);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Unscripted paths answer 404.
    void Answer(std::string path, ScriptedAnswer answer);
    std::string Url(std::string_view path) const;
    std::uint16_t Port() const { return _port; }
    std::vector<ReceivedRequest> Received() const;
    // The certificate the https server presents, as a trust store file for the client.
    const std::filesystem::path& CertificateFile() const { return _certificate; }

    // A port on 127.0.0.1 where nothing listens.
    static std::uint16_t ClosedPort();

private:
    ScriptedAnswer AnswerFor(const std::string& path) const;
    void Record(ReceivedRequest request);

    bool _https;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::uint16_t _port = 0;
    std::filesystem::path _folder;
    std::filesystem::path _certificate;
    mutable std::mutex _mutex;
    std::map<std::string, ScriptedAnswer> _answers;
    std::vector<ReceivedRequest> _received;
};

} // namespace Support::Http
