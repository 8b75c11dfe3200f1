/*
 * Runs an httplib server on its own thread and answers from a table keyed by path. The constructor
 * makes a temporary folder, puts a certificate in it for HTTPS, installs one shared handler for
 * GET and POST, binds a port and waits until the server runs. The handler runs on the server's
 * threads while a test calls Answer and Received from its own, so _mutex guards the answers and
 * the received requests.
 */
#include "support/http/LoopbackServer.h"

#include "platform/http/Url.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace Support::Http {

namespace {

// A self-signed certificate for 127.0.0.1 and localhost, and its key, written as PEM files.
void MakeCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    X509* x509 = X509_new();
    if (pkey == nullptr || x509 == nullptr) throw std::runtime_error("the test certificate could not be made");
    // X.509 counts versions from zero, so 2 means version 3, the one that allows the extensions
    // added below.
    X509_set_version(x509, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Starting a minute in the past keeps the certificate from being "not yet valid" when it is
    // used at once; it lasts a day from now.
    X509_gmtime_adj(X509_getm_notBefore(x509), -60);
    X509_gmtime_adj(X509_getm_notAfter(x509), 24 * 60 * 60);
    X509_set_pubkey(x509, pkey);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which with the signature by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(x509, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x509, x509, nullptr, nullptr, 0);
    // Clients match the host they connect to against the subject alternative names, so both the
    // address and localhost are listed. CA:TRUE lets the same file serve as the client's trust
    // anchor.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(x509, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // The signature covers the fields and extensions set above, so it has to come after them.
    X509_sign(x509, pkey, EVP_sha256());
    FILE* certificateFile = std::fopen(certificate.c_str(), "wb");
    FILE* keyFile = std::fopen(key.c_str(), "wb");
    if (certificateFile == nullptr || keyFile == nullptr)
        throw std::runtime_error("the test certificate could not be written");
    PEM_write_X509(certificateFile, x509);
    PEM_write_PrivateKey(keyFile, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(certificateFile);
    std::fclose(keyFile);
    X509_free(x509);
    EVP_PKEY_free(pkey);
}

Pairs PairsOf(const httplib::Headers& headers) {
    Pairs pairs;
    for (const auto& [name, value] : headers) pairs.emplace_back(name, value);
    return pairs;
}

} // namespace

LoopbackServer::LoopbackServer(bool https) : _https(https) {
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "varnholt-http-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    _folder = pattern;
    if (https) {
        _certificate = _folder / "server.pem";
        const std::filesystem::path key = _folder / "server.key";
        MakeCertificate(_certificate, key);
        _server = std::make_unique<httplib::SSLServer>(_certificate.c_str(), key.c_str());
    } else {
        _server = std::make_unique<httplib::Server>();
    }
    // Serves both methods: reader is null for GET and points at the content reader for POST. It
    // captures only this, so the copies kept by the two handlers stay usable after the constructor
    // returns.
    const auto serve = [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader* reader) {
        ReceivedRequest received;
        received.method = request.method;
        received.path = request.path;
        for (const auto& [name, value] : request.params) received.query.emplace_back(name, value);
        received.headers = PairsOf(request.headers);
        if (reader != nullptr) {
            if (request.is_multipart_form_data()) {
                (*reader)(
                    [&](const httplib::MultipartFormData& part) {
                        // A part's header arrives before its data, so the entry is added here with
                        // an empty value and the next callback appends to the last entry, possibly
                        // in several pieces.
                        received.parts.push_back({part.name, {}, part.filename, part.content_type});
                        return true;
                    },
                    [&](const char* data, std::size_t length) {
                        received.parts.back().value.append(data, length);
                        return true;
                    });
            } else {
                (*reader)([&](const char* data, std::size_t length) {
                    received.body.append(data, length);
                    return true;
                });
                // In the order the client sent them, which a parsed map would lose.
                if (request.get_header_value("Content-Type") == "application/x-www-form-urlencoded")
                    received.form = Platform::Http::ParseQuery(received.body);
            }
        }
        // Recorded before any delay, so a request whose client gives up waiting is still listed in
        // Received.
        Record(std::move(received));
        // This is a copy, so no lock is held while sleeping and a later call to Answer does not
        // change this response.
        const ScriptedAnswer answer = AnswerFor(request.path);
        if (answer.delay.count() > 0) std::this_thread::sleep_for(answer.delay);
        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        const std::string type = "text/plain";
        if (answer.cutOff) {
            const std::string body = answer.body;
            // With a body of 10 bytes, 10 are announced; the call at offset 0 writes 5, and the
            // call at offset 5 returns false, which ends the connection with 5 bytes still owed.
            response.set_content_provider(body.size(), type,
                                          [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset >= body.size() / 2)
                                                  return false; // drops the connection mid-body
                                              sink.write(body.data() + offset, body.size() / 2 - offset);
                                              return true;
                                          });
        } else if (answer.slowChunk > 0) {
            // Copied into the provider because httplib calls it after this handler has returned,
            // when answer is gone.
            const std::string body = answer.body;
            const std::size_t chunk = answer.slowChunk;
            const auto pause = answer.slowPause;
            response.set_content_provider(
                body.size(), type, [body, chunk, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(pause);
                    // The last piece is cut to what remains: 10 bytes in chunks of 4 go out as 4,
                    // 4 and 2, at offsets 0, 4 and 8.
                    const std::size_t length = std::min(chunk, body.size() - offset);
                    return sink.write(body.data() + offset, length);
                });
        } else {
            response.set_content(answer.body, type);
        }
    };
    _server->Get(".*", [serve](const httplib::Request& request, httplib::Response& response) {
        serve(request, response, nullptr);
    });
    _server->Post(".*", [serve](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) { serve(request, response, &reader); });
    // Binding apart from listening makes the port known before the thread starts.
    const int port = _server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("the loopback server could not bind");
    _port = static_cast<std::uint16_t>(port);
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // stop() makes listen_after_bind return, so the join can finish. The join comes before the
    // members are destroyed, since the handlers use them through this.
    _server->stop();
    if (_thread.joinable()) _thread.join();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void LoopbackServer::Answer(std::string path, ScriptedAnswer answer) {
    const std::lock_guard lock(_mutex);
    // A second answer for the same path replaces the first, and an answer serves any number of
    // requests; it is not used up.
    _answers[std::move(path)] = std::move(answer);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return std::string(_https ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

std::vector<ReceivedRequest> LoopbackServer::Received() const {
    const std::lock_guard lock(_mutex);
    return _received;
}

// The match is exact and on the path without its query string, so an answer for "/a" also serves
// "/a?x=1".
ScriptedAnswer LoopbackServer::AnswerFor(const std::string& path) const {
    const std::lock_guard lock(_mutex);
    const auto found = _answers.find(path);
    if (found != _answers.end()) return found->second;
    ScriptedAnswer missing;
    missing.status = 404;
    missing.body = "not found";
    return missing;
}

void LoopbackServer::Record(ReceivedRequest request) {
    const std::lock_guard lock(_mutex);
    _received.push_back(std::move(request));
}

// Binds to port 0, which lets the system pick a free port, reads the number back with getsockname
// and closes the socket without ever listening on it.
std::uint16_t LoopbackServer::ClosedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

} // namespace Support::Http
