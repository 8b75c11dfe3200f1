#include "platform/engine/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace Platform::Engine::Files {

namespace {

std::string Describe(const char* what, const std::filesystem::path& path, int error) {
    return std::string(what) + " \"" + path.string() + "\": " + std::strerror(error);
}

// Closes on every path out of WriteAtomically.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

Result WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    {
        Descriptor file;
        file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file.fd < 0) return {false, Describe("Can't create", temporary, errno)};
        const char* data = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(file.fd, data, left);
            if (written < 0) {
                if (errno == EINTR) continue;
                const int error = errno;
                ::unlink(temporary.c_str());
                return {false, Describe("Can't write", temporary, error)};
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        if (::fsync(file.fd) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            return {false, Describe("Can't flush", temporary, error)};
        }
        const int fd = file.fd;
        file.fd = -1;
        if (::close(fd) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            return {false, Describe("Can't close", temporary, error)};
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return {false, Describe("Can't replace", path, error)};
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    Descriptor directory;
    directory.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory.fd >= 0) ::fsync(directory.fd);
    return {true, {}};
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path, std::string* error, std::uintmax_t maxBytes) {
    auto fail = [&](std::string text) -> std::optional<std::string> {
        if (error != nullptr) *error = std::move(text);
        return std::nullopt;
    };
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) return fail("Can't read \"" + path.string() + "\": " + code.message());
    if (size > maxBytes)
        return fail("File \"" + path.string() + "\" is too large (" + std::to_string(size) + " bytes)");
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return fail("Can't open \"" + path.string() + "\"");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(size));
    // The file may have shrunk since its size was read; keep only what was there.
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    if (stream.bad()) return fail("Can't read \"" + path.string() + "\"");
    return bytes;
}

std::optional<std::uint64_t> FreeSpaceBytes(const std::filesystem::path& path) {
    std::error_code code;
    const std::filesystem::space_info info = std::filesystem::space(path, code);
    if (code) return std::nullopt;
    return static_cast<std::uint64_t>(info.available);
}

} // namespace Platform::Engine::Files
