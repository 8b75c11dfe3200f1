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

Platform::Result<> WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = TemporaryPathFor(path);
    {
        Descriptor file;
        file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file.fd < 0) return Platform::Fail(Describe("Can't create", temporary, errno));
        const char* data = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(file.fd, data, left);
            if (written < 0) {
                if (errno == EINTR) continue;
                const int error = errno;
                ::unlink(temporary.c_str());
                return Platform::Fail(Describe("Can't write", temporary, error));
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        if (::fsync(file.fd) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            return Platform::Fail(Describe("Can't flush", temporary, error));
        }
        const int fd = file.fd;
        file.fd = -1;
        if (::close(fd) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            return Platform::Fail(Describe("Can't close", temporary, error));
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return Platform::Fail(Describe("Can't replace", path, error));
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    Descriptor directory;
    directory.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory.fd >= 0) ::fsync(directory.fd);
    return {};
}

Platform::Result<std::string> ReadWhole(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) return Platform::Fail("Can't read \"" + path.string() + "\": " + code.message());
    if (size > maxBytes)
        return Platform::Fail("File \"" + path.string() + "\" is too large (" + std::to_string(size) + " bytes)");
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return Platform::Fail("Can't open \"" + path.string() + "\"");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(size));
    // The file may have shrunk since its size was read; keep only what was there.
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    if (stream.bad()) return Platform::Fail("Can't read \"" + path.string() + "\"");
    return bytes;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code code;
    return std::filesystem::exists(path, code);
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code code;
    return std::filesystem::is_regular_file(path, code);
}

Platform::Result<std::uintmax_t> FileSize(const std::filesystem::path& path) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) return Platform::Fail(code.message());
    return size;
}

Platform::Result<> CreateFolders(const std::filesystem::path& path) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (code) return Platform::Fail("Can't create the folder \"" + path.string() + "\": " + code.message());
    return {};
}

Platform::Result<> CreateFolder(const std::filesystem::path& path) {
    std::error_code code;
    std::filesystem::create_directory(path, code);
    if (code) return Platform::Fail("Can't create the folder \"" + path.string() + "\": " + code.message());
    // create_directory reports no error when a file already stands there.
    if (!std::filesystem::is_directory(path, code))
        return Platform::Fail("Can't create the folder \"" + path.string() + "\": something else is there");
    return {};
}

std::optional<std::uint64_t> FreeSpaceBytes(const std::filesystem::path& path) {
    std::error_code code;
    const std::filesystem::space_info info = std::filesystem::space(path, code);
    if (code) return std::nullopt;
    return static_cast<std::uint64_t>(info.available);
}

} // namespace Platform::Engine::Files
