/*
 * Runs HTTP exchanges on worker threads and hands their results to the main thread at frame begin.
 * Send puts a Job in the list and starts its thread; the thread runs Perform, stores the result in
 * the job and raises finished; Step, called by the frame loop, copies progress and results into
 * the state the handle reads. Cancelling goes the other way: an atomic flag tells the worker to
 * give up, and Job::Stop closes its socket. BlockingGet runs the same Perform on the caller's
 * thread, without a job.
 */
#include "platform/http/HttpClient.h"

#include "platform/core/Exception.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/Files.h"
#include "platform/engine/FrameLoop.h"
#include "platform/http/Url.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <mutex>
#include <random>
#include <thread>

namespace Platform::Http {

namespace {

using Clock = std::chrono::steady_clock;

// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which a plain char may hold.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

HttpResponse Failed(EHttpError error, std::string text) {
    HttpResponse response;
    response.error = error;
    response.errorText = std::move(text);
    return response;
}

std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Once a field is written the body holds at least "=", so only the first goes without a
        // separator: a=1 and b=2 give "a=1&b=2".
        if (!body.empty()) body += '&';
        body += Escape(name) + "=" + Escape(value);
    }
    return body;
}

// A name or file name inside a quoted header parameter: quotes and line breaks would end it early.
std::string Quoted(std::string_view text) {
    std::string quoted;
    for (const char c : text) {
        if (c == '"')
            quoted += "%22";
        else if (c == '\r')
            quoted += "%0D";
        else if (c == '\n')
            quoted += "%0A";
        else
            quoted += c;
    }
    return quoted;
}

// Each part is a delimiter line, its headers, a blank line and the raw value. Both branches leave
// the Content-Type line open, and the shared line after them ends it and adds the blank line.
// Values are not escaped, so the boundary must not occur in them.
std::string MultipartBody(const std::vector<MultipartPart>& parts, const std::string& boundary) {
    std::string body;
    for (const MultipartPart& part : parts) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + Quoted(part.name) + "\"";
        if (!part.fileName.empty()) {
            body += "; filename=\"" + Quoted(part.fileName) + "\"\r\n";
            body += "Content-Type: " +
                    (part.contentType.empty() ? std::string("application/octet-stream") : part.contentType);
        } else {
            body += "\r\nContent-Type: text/plain; charset=utf-8";
        }
        body += "\r\n\r\n" + part.value + "\r\n";
    }
    // The closing delimiter differs from the others by its two trailing dashes; with no parts it
    // is the whole body.
    body += "--" + boundary + "--\r\n";
    return body;
}

// The parts are not searched for the boundary; 24 random characters out of 62 make a clash with
// their content very unlikely. The length, 13 + 24 = 37, stays below the 70 characters that
// multipart allows.
std::string NewBoundary() {
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::string boundary = "----varnholt-";
    // The 1 taken off sizeof keeps the string's terminating null out of the draw.
    for (int i = 0; i < 24; ++i) boundary += alphabet[device() % (sizeof alphabet - 1)];
    return boundary;
}

// A download path stays a file inside the data folder.
bool InsideFolder(const std::filesystem::path& relative) {
    // The root name is tested as well because on Windows a path such as "C:file" has one without
    // being absolute.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative) {
        // Any ".." is refused, even in "a/../b", which would end up inside the folder.
        if (part == "..") return false;
    }
    return true;
}

// Perform's view of a job: either all pointers are set, as in Send, or none, as in BlockingGet.
// Perform relies on this and tests one pointer for a whole group.
struct Shared {
    std::atomic<bool>* cancelled = nullptr;
    std::atomic<std::int64_t>* received = nullptr;
    std::atomic<std::int64_t>* expected = nullptr;
    // The connection in use, so that a cancel can close it from the main thread.
    std::mutex* mutex = nullptr;
    httplib::Client** client = nullptr;
};

// One whole exchange on the calling thread: redirects, the size cap, the deadline.
HttpResponse Perform(HttpRequest request, const HttpSettings& settings, const Shared& shared,
                     Clock::time_point deadline) {
    const auto isCancelled = [&] { return shared.cancelled != nullptr && shared.cancelled->load(); };
    std::string boundary;
    std::string body;
    std::string contentType;
    if (request.method == EHttpMethod::Post) {
        if (!request.multipart.empty()) {
            boundary = NewBoundary();
            body = MultipartBody(request.multipart, boundary);
            contentType = "multipart/form-data; boundary=" + boundary;
        } else {
            body = FormBody(request.form);
            contentType = "application/x-www-form-urlencoded";
        }
    }
    // The address changes with every redirect, while the deadline stays the same for the whole
    // chain.
    std::string address = request.url;
    for (int redirects = 0;; ++redirects) {
        auto url = Url::Parse(address);
        if (!url) return Failed(EHttpError::Connection, url.Error());
        // Worked out anew for each hop, so later hops get only the time that is left. With 2.5
        // seconds remaining, seconds is 2 and micros is 500000.
        const auto remaining = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (remaining.count() <= 0) return Failed(EHttpError::Timeout, "timed out");
        const auto seconds = static_cast<time_t>(remaining.count() / 1000000);
        const auto micros = static_cast<time_t>(remaining.count() % 1000000);

        // A redirect may lead to another origin, so every hop builds its own client.
        httplib::Client client(url->Origin());
        client.set_connection_timeout(seconds, micros);
        client.set_read_timeout(seconds, micros);
        client.set_write_timeout(seconds, micros);
        client.set_keep_alive(false);
        // Redirects are followed by this loop instead, which applies the limit, the deadline and
        // the scheme check to each one.
        client.set_follow_location(false);
        client.enable_server_certificate_verification(true);
        if (!settings.certificateAuthorities.empty()) client.set_ca_cert_path(settings.certificateAuthorities);
        if (shared.mutex != nullptr) {
            // Job::Stop raises the flag before it takes this lock. So either the check below sees
            // the flag, or Stop finds the client published here and closes it; a cancel cannot
            // fall between the two.
            const std::lock_guard lock(*shared.mutex);
            if (isCancelled()) return Failed(EHttpError::Cancelled, "cancelled");
            *shared.client = &client;
        }
        // Takes the pointer back on every way out of this round, including continue and
        // exceptions. It is declared after client and so destroyed before it, which keeps Stop
        // from ever reaching a dead client.
        struct Release {
            const Shared& shared;
            ~Release() {
                if (shared.mutex == nullptr) return;
                const std::lock_guard lock(*shared.mutex);
                *shared.client = nullptr;
            }
        } release{shared};

        httplib::Request outgoing;
        outgoing.method = request.method == EHttpMethod::Post ? "POST" : "GET";
        outgoing.path = url->Target();
        for (const auto& [name, value] : request.headers) outgoing.headers.emplace(name, value);
        if (request.method == EHttpMethod::Post) {
            outgoing.body = body;
            outgoing.headers.emplace("Content-Type", contentType);
        }
        // Starts empty on each hop, so the body of a redirect does not end up in the final answer.
        std::string received;
        bool tooLarge = false;
        bool late = false;
        // Called for each piece of the body; returning false makes send fail, and the flags tell
        // the code below why. The deadline is tested here because the read time-out covers a
        // single wait: a server sending a few bytes at a time would never trigger it.
        outgoing.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t total) {
            if (isCancelled()) return false;
            if (Clock::now() >= deadline) {
                late = true;
                return false;
            }
            // Tested before appending, so the buffer never grows past the cap; a body of exactly
            // the cap still passes.
            if (received.size() + length > settings.maxResponseBytes) {
                tooLarge = true;
                return false;
            }
            received.append(data, length);
            if (shared.received != nullptr) {
                shared.received->store(static_cast<std::int64_t>(received.size()));
                // A total of 0 means the length is not known, which the handle reports as -1.
                shared.expected->store(total > 0 ? static_cast<std::int64_t>(total) : -1);
            }
            return true;
        };
        // Lets a cancel end the exchange through the progress callback too, not only when body
        // data arrives.
        outgoing.progress = [&](std::uint64_t, std::uint64_t) { return !isCancelled(); };

        httplib::Response incoming;
        httplib::Error error = httplib::Error::Success;
        const bool ok = client.send(outgoing, incoming, error);
        // The order of these checks matters: a cancel, the size cap and the deadline all make send
        // fail, so each must be ruled out before the failure is put down to the connection or the
        // data.
        if (isCancelled()) return Failed(EHttpError::Cancelled, "cancelled");
        if (tooLarge)
            return Failed(EHttpError::Data,
                          "the answer is larger than " + std::to_string(settings.maxResponseBytes) + " bytes");
        // The socket's own time-outs were set to what was left, so they fire just before the deadline.
        const bool expired = Clock::now() + std::chrono::milliseconds(50) >= deadline;
        // A complete answer that arrives within the last 50 milliseconds is kept; the margin only
        // turns a failed send into a time-out.
        if (late || (!ok && expired)) return Failed(EHttpError::Timeout, "timed out");
        if (!ok) {
            // An answer begun and then cut off is broken data; anything before it a connection failure.
            return Failed(incoming.status > 0 ? EHttpError::Data : EHttpError::Connection, httplib::to_string(error));
        }

        HttpResponse response;
        response.statusCode = incoming.status;
        for (const auto& [name, value] : incoming.headers) response.headers.emplace_back(name, value);
        response.body = std::move(received);
        const std::string location = response.Header("Location");
        if (response.statusCode >= 300 && response.statusCode < 400 && !location.empty()) {
            // With a limit of 5, the hops counted 0 to 4 may redirect; a redirect answered to the
            // sixth request fails.
            if (redirects >= settings.maxRedirects)
                return Failed(EHttpError::Protocol,
                              "more than " + std::to_string(settings.maxRedirects) + " redirects");
            // Location may be relative, so it is resolved against the address that was just asked.
            auto next = Join(address, location);
            if (!next) return Failed(EHttpError::Protocol, "a redirect to an address that does not parse");
            if (url->scheme == "https" && next->rfind("http://", 0) == 0)
                return Failed(EHttpError::Protocol, "refused a redirect from https to http");
            if (response.statusCode == 303 ||
                ((response.statusCode == 301 || response.statusCode == 302) && request.method == EHttpMethod::Post)) {
                // The next request then goes without body and Content-Type, as both are added for
                // a POST only. Other redirect codes, such as 307 and 308, repeat the POST with the
                // same body.
                request.method = EHttpMethod::Get;
            }
            address = *next;
            continue;
        }
        // Unlike the results of Failed, this one keeps the status, headers and body, so the caller
        // can read the server's explanation.
        if (response.statusCode >= 400) {
            response.error = EHttpError::Protocol;
            response.errorText = "the server answered " + std::to_string(response.statusCode);
            return response;
        }
        // Reached only after redirects and error statuses are dealt with, so an error page never
        // replaces the file. The body stays in the response as well.
        if (!request.downloadTo.empty()) {
            if (!InsideFolder(request.downloadTo))
                return Failed(EHttpError::Data, "the download path leaves the data folder");
            const auto written =
                Engine::Files::WriteAtomically(settings.dataFolder / request.downloadTo, response.body);
            if (!written) return Failed(EHttpError::Data, "the download could not be written: " + written.Error());
        }
        return response;
    }
}

} // namespace

std::string_view ToString(EHttpError error) {
    switch (error) {
    case EHttpError::None:
        return "None";
    case EHttpError::Connection:
        return "Connection";
    case EHttpError::Protocol:
        return "Protocol";
    case EHttpError::Data:
        return "Data";
    case EHttpError::Timeout:
        return "Timeout";
    case EHttpError::Cancelled:
        return "Cancelled";
    }
    // Reached only by a value outside the enumeration; with no default case, compilers can warn
    // when a new error is left out above.
    return "Unknown";
}

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return {};
}

// ErrorKind and StatusCode read through here, so they throw on an invalid handle as well.
const HttpResponse& HttpHandle::Response() const {
    if (!IsValid()) throw Exception("[HttpHandle] Attempting to use an invalid operation handle");
    return Mutable().result;
}

// A default-constructed handle has no shared counters and reports what a fresh exchange does: 0
// received and -1 expected.
std::int64_t HttpHandle::ReceivedBytes() const { return _shared ? _shared->received.load() : 0; }

std::int64_t HttpHandle::ExpectedBytes() const { return _shared ? _shared->expected.load() : -1; }

// Only raises the flag, and does nothing on a default-constructed handle. The worker sees it in
// its callbacks, and the next Step closes the socket and completes the handle.
void HttpHandle::Cancel() {
    if (_shared) _shared->cancelled = true;
}

HttpHandle IHttpClient::Get(std::string url, double timeoutSeconds) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request));
}

HttpHandle IHttpClient::PostForm(std::string url, std::vector<std::pair<std::string, std::string>> fields,
                                 double timeoutSeconds) {
    HttpRequest request;
    request.method = EHttpMethod::Post;
    request.url = std::move(url);
    request.form = std::move(fields);
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request));
}

// Perform picks the encoding by whether there are parts, so an empty list goes out as an empty
// URL-encoded form.
HttpHandle IHttpClient::PostMultipart(std::string url, std::vector<MultipartPart> parts, double timeoutSeconds) {
    HttpRequest request;
    request.method = EHttpMethod::Post;
    request.url = std::move(url);
    request.multipart = std::move(parts);
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request));
}

// A plain GET; the whole body is gathered in memory before the file is written, so the response
// size cap applies to downloads too.
HttpHandle IHttpClient::Download(std::string url, std::filesystem::path file, double timeoutSeconds) {
    HttpRequest request;
    request.url = std::move(url);
    request.downloadTo = std::move(file);
    request.timeoutSeconds = timeoutSeconds;
    return Send(std::move(request));
}

// One exchange as the client tracks it. The worker holds a raw pointer to it, so a job must stay
// at its address and outlive its thread: it lives behind a unique_ptr and is joined before it is
// erased. The mutex guards client, finished hands result over to the main thread, and delivered is
// used by Step alone.
struct HttpClient::Job {
    std::shared_ptr<Engine::AsyncResultState<HttpResponse>> state;
    std::shared_ptr<HttpHandle::Shared> shared;
    std::mutex mutex;
    httplib::Client* client = nullptr;
    std::atomic<bool> finished{false};
    HttpResponse result; // written by the worker before finished, read after
    std::thread thread;
    bool delivered = false;

    // Does not wait for the thread. The flag goes up before the lock is taken, which the check in
    // Perform depends on; closing the socket wakes a worker blocked in a read or write.
    void Stop() {
        shared->cancelled = true;
        const std::lock_guard lock(mutex);
        if (client != nullptr) client->stop();
    }
};

// The token is the last member declared, so the subscription is made when everything Step uses
// already exists.
HttpClient::HttpClient(Engine::FrameLoop& loop, const Engine::INetworkStatus& network, HttpSettings settings)
    : _loop(loop), _network(network), _settings(std::move(settings)),
      _token(loop.OnFrameBegin().Subscribe([this] { Step(); })) {}

HttpClient::~HttpClient() {
    // First of all, so that no frame can call Step on a client being torn down.
    _loop.OnFrameBegin().Unsubscribe(_token);
    // All are stopped before the first join, so the threads wind down side by side instead of one
    // after another.
    for (const auto& job : _jobs) job->Stop();
    for (const auto& job : _jobs) {
        if (job->thread.joinable()) job->thread.join();
    }
}

HttpHandle HttpClient::Send(HttpRequest request) {
    auto job = std::make_unique<Job>();
    job->state = std::make_shared<Engine::AsyncResultState<HttpResponse>>();
    job->shared = std::make_shared<HttpHandle::Shared>();
    HttpHandle handle(job->state, job->shared);
    const auto url = Url::Parse(request.url);
    if (!url) {
        // An exchange that fails at once still becomes a job, only without a thread. Its handle
        // completes at a frame begin like any other, never inside Send.
        job->result = Failed(EHttpError::Connection, url.Error());
        job->finished = true;
    } else if (!_network.IsReachable()) {
        job->result = Failed(EHttpError::Connection, "the network is not reachable");
        job->finished = true;
    } else {
        // The time starts running here, before the thread does. A negative timeout counts as 0,
        // which Perform reports as timed out.
        const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(std::max(request.timeoutSeconds, 0.0)));
        Job* raw = job.get();
        // The worker owns its request and a copy of the settings, so it touches nothing of the
        // client but its own job.
        job->thread = std::thread([raw, request = std::move(request), settings = _settings, deadline]() mutable {
            const Shared shared{&raw->shared->cancelled, &raw->shared->received, &raw->shared->expected, &raw->mutex,
                                &raw->client};
            // An exception leaving the thread's function would end the program, so it becomes a
            // failed result.
            try {
                raw->result = Perform(std::move(request), settings, shared, deadline);
            } catch (const std::exception& error) {
                raw->result = Failed(EHttpError::Connection, error.what());
            }
            // Must come after result is written: once Step sees the flag it reads result without a
            // lock.
            raw->finished = true;
        });
    }
    _jobs.push_back(std::move(job));
    return handle;
}

void HttpClient::Step() {
    for (const auto& job : _jobs) {
        Engine::AsyncResultState<HttpResponse>& state = *job->state;
        // A cancel wins even over an answer that has finished but was not yet delivered. The
        // handle completes now, without waiting for the thread; a released one has no reader, so
        // its state is left alone.
        if (!job->delivered && (state.released || job->shared->cancelled)) {
            job->Stop();
            job->delivered = true;
            if (!state.released) {
                state.result = Failed(EHttpError::Cancelled, "cancelled");
                state.error = state.result.errorText;
                state.status = Engine::EAsyncStatus::Failed;
                state.done = true;
            }
        }
        if (job->delivered) continue;
        const std::int64_t expected = job->shared->expected;
        // Skips an unknown length (-1) and a division by zero. With 512 of 2048 bytes received the
        // progress is 0.25.
        if (expected > 0)
            state.percentComplete =
                static_cast<float>(static_cast<double>(job->shared->received) / static_cast<double>(expected));
        if (!job->finished) continue;
        // The worker has nothing left to do after raising finished, so this join hardly holds up
        // the frame.
        if (job->thread.joinable()) job->thread.join();
        job->delivered = true;
        state.result = std::move(job->result);
        state.error = state.result.errorText;
        state.status =
            state.result.error == EHttpError::None ? Engine::EAsyncStatus::Succeeded : Engine::EAsyncStatus::Failed;
        state.percentComplete = 1.0f;
        state.done = true;
    }
    // A cancelled exchange keeps its job until its thread has ended.
    std::erase_if(_jobs, [](const std::unique_ptr<Job>& job) {
        // Both flags are needed: delivered alone may mean a cancelled job whose worker still uses
        // it, and destroying a joinable std::thread would end the program.
        if (!job->delivered || !job->finished) return false;
        if (job->thread.joinable()) job->thread.join();
        return true;
    });
}

// Passes an empty Shared, so there is no cancelling and no progress; the deadline and the size cap
// still hold.
HttpResponse HttpClient::BlockingGet(const std::string& url, double limitSeconds, std::size_t maxBytes) {
    if (!_network.IsReachable()) return Failed(EHttpError::Connection, "the network is not reachable");
    HttpRequest request;
    request.url = url;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(std::max(limitSeconds, 0.0)));
    HttpSettings settings = _settings;
    // Can only lower the cap: under a setting of 64 MiB, a maxBytes of 1024 gives 1024, while 100
    // MiB still gives 64 MiB.
    if (maxBytes != 0) settings.maxResponseBytes = std::min(settings.maxResponseBytes, maxBytes);
    return Perform(std::move(request), settings, Shared{}, deadline);
}

} // namespace Platform::Http
