#pragma once

#include "platform/core/Event.h"
#include "platform/engine/AsyncHandle.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
class INetworkStatus;
} // namespace Platform::Engine

namespace Platform::Http {

using Headers = std::vector<std::pair<std::string, std::string>>;

// Why an exchange failed: no connection (also: not reachable, a refused port, a bad address or
// certificate), the server said no (status 400 and above, a refused redirect), the answer was
// broken (cut off, over the size cap, not writable), it took too long, or the caller let it go.
enum class EHttpError : std::uint8_t { None, Connection, Protocol, Data, Timeout, Cancelled };

std::string_view ToString(EHttpError error);

enum class EHttpMethod : std::uint8_t { Get, Post };

// One part of a multipart form: a text field, or a file when it has a file name.
struct MultipartPart {
    std::string name;
    std::string value; // the text, or the file's bytes
    std::string fileName;
    std::string contentType; // for a file; "application/octet-stream" when empty
};

struct HttpRequest {
    EHttpMethod method = EHttpMethod::Get;
    std::string url;
    Headers headers;
    // A POST sends either URL-encoded fields or multipart parts, in the caller's order.
    std::vector<std::pair<std::string, std::string>> form;
    std::vector<MultipartPart> multipart;
    // Bounds the whole exchange: connecting, redirects, sending and the last byte of the body.
    double timeoutSeconds = 30.0;
    // When set: the body is also written, atomically, to this file of the data folder.
    std::filesystem::path downloadTo;
};

struct HttpResponse {
    int statusCode = 0;
    Headers headers;
    std::string body;
    EHttpError error = EHttpError::None;
    std::string errorText;

    // The first header of that name, whatever its case; empty when there is none.
    std::string Header(std::string_view name) const;
};

// An exchange in flight, polled on the main thread; it completes at the frame loop's frame begin,
// never inside another frame call. Succeeded for a 2xx answer; failed otherwise, with the kind
// and, where the server answered, its status and body in Response. Awaitable as any engine handle.
// Released, it is cancelled.
class HttpHandle : public Engine::AsyncHandle<HttpResponse> {
public:
    HttpHandle() = default;

    // Once done; readable also when the exchange failed.
    const HttpResponse& Response() const;
    EHttpError ErrorKind() const { return Response().error; }
    int StatusCode() const { return Response().statusCode; }
    // Bytes of the body so far, and all of them when the server said (else -1).
    std::int64_t ReceivedBytes() const;
    std::int64_t ExpectedBytes() const;
    // Stops the exchange: it completes as cancelled at the next frame begin, and nothing of the
    // server's answer is delivered after.
    void Cancel();

private:
    friend class HttpClient;
    struct Shared {
        std::atomic<bool> cancelled{false};
        std::atomic<std::int64_t> received{0};
        std::atomic<std::int64_t> expected{-1};
    };
    HttpHandle(std::shared_ptr<Engine::AsyncResultState<HttpResponse>> state, std::shared_ptr<Shared> shared)
        : AsyncHandle(std::move(state)), _shared(std::move(shared)) {}
    std::shared_ptr<Shared> _shared;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual HttpHandle Send(HttpRequest request) = 0;
    // Runs on the calling thread and returns within the limit: for the one start-up look-up
    // that waits on purpose. A body over maxBytes (when not 0) fails as data, also when the
    // client's own cap is larger.
    virtual HttpResponse BlockingGet(const std::string& url, double limitSeconds, std::size_t maxBytes) = 0;
    HttpResponse BlockingGet(const std::string& url, double limitSeconds) { return BlockingGet(url, limitSeconds, 0); }

    HttpHandle Get(std::string url, double timeoutSeconds = 30.0);
    HttpHandle PostForm(std::string url, std::vector<std::pair<std::string, std::string>> fields,
                        double timeoutSeconds = 30.0);
    HttpHandle PostMultipart(std::string url, std::vector<MultipartPart> parts, double timeoutSeconds = 30.0);
    HttpHandle Download(std::string url, std::filesystem::path file, double timeoutSeconds = 60.0);
};

struct HttpSettings {
    // A body larger than this fails as data.
    std::size_t maxResponseBytes = 64u * 1024u * 1024u;
    int maxRedirects = 5;
    // Certificates to trust instead of the system's (a PEM file); https always verifies the peer
    // and its host name.
    std::string certificateAuthorities;
    // Where downloads are written; a download path must stay inside it.
    std::filesystem::path dataFolder;
};

// The HTTP client over cpp-httplib and OpenSSL. Each exchange runs on a thread of its own; results
// reach their handles at the frame loop's frame begin. While the network is not reachable every
// exchange fails at once as a connection error. Going away, it cancels and waits for every thread.
class HttpClient final : public IHttpClient {
public:
    HttpClient(Engine::FrameLoop& loop, const Engine::INetworkStatus& network, HttpSettings settings);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpHandle Send(HttpRequest request) override;
    using IHttpClient::BlockingGet;
    HttpResponse BlockingGet(const std::string& url, double limitSeconds, std::size_t maxBytes) override;

    // Exchanges whose handle has not completed yet.
    std::size_t PendingCount() const { return _jobs.size(); }

private:
    struct Job;
    void Step();

    Engine::FrameLoop& _loop;
    const Engine::INetworkStatus& _network;
    HttpSettings _settings;
    std::vector<std::unique_ptr<Job>> _jobs;
    Event<>::Token _token;
};

} // namespace Platform::Http
