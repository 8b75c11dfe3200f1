#include "platform/engine/Files.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Platform::Engine::Files {

namespace {

std::string Describe(const char* what, const std::filesystem::path& path, int error) {
    return std::string(what) + " \"" + path.string() + "\": " + std::strerror(error);
}

FaultInjection*& CurrentInjection() {
    static FaultInjection* current = nullptr;
    return current;
}

// Each call the layer makes goes through here, so a test can make any one of them fail.
bool Injected(EFileCall call) {
    const int error = FaultInjection::Before(call);
    if (error == 0) return false;
    errno = error;
    return true;
}

int Open(const char* path, int flags, mode_t mode = 0) {
    if (Injected(EFileCall::Open)) return -1;
    return ::open(path, flags, mode);
}

ssize_t Write(int fd, const char* data, std::size_t size) {
    if (Injected(EFileCall::Write)) return -1;
    return ::write(fd, data, size);
}

int Flush(int fd) {
    if (Injected(EFileCall::Flush)) return -1;
    return ::fsync(fd);
}

// The descriptor is released even when the close reports a failure, as the system does.
int Close(int fd) {
    const bool fail = Injected(EFileCall::Close);
    const int error = errno;
    const int closed = ::close(fd);
    if (fail) {
        errno = error;
        return -1;
    }
    return closed;
}

int Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (Injected(EFileCall::Rename)) return -1;
    return ::rename(from.c_str(), to.c_str());
}

// Never replaces what is at to; falls back to a link and an unlink where the device can't do it.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (Injected(EFileCall::Rename)) return -1;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    if (::unlink(from.c_str()) == 0) return 0;
    // Both names hold the file now; taking the new one back leaves things as they were.
    const int error = errno;
    ::unlink(to.c_str());
    errno = error;
    return -1;
}

// A hard link to the file itself, not to what a link at from points to.
int Link(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (Injected(EFileCall::Link)) return -1;
    return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0);
}

// Removes a file, a link (not its target) or an empty folder at path; nothing there is success.
int Remove(const std::filesystem::path& path) {
    if (Injected(EFileCall::Remove)) return -1;
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return 0;
    if (errno != EISDIR && errno != EPERM) return -1;
    if (::rmdir(path.c_str()) == 0 || errno == ENOENT) return 0;
    return -1;
}

// Closes on every path out of a write.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Leftover temporary names are tried in turn, so a folder that can't be removed is stepped around.
constexpr int TemporaryNames = 4;

std::filesystem::path TemporaryName(const std::filesystem::path& path, int index) {
    std::filesystem::path temporary = TemporaryPathFor(path);
    if (index > 0) temporary += "." + std::to_string(index);
    return temporary;
}

// Creates the temporary file new: a planted link or file of its name is removed, never followed.
Platform::Result<> CreateTemporary(const std::filesystem::path& path, Descriptor& file,
                                   std::filesystem::path& temporary) {
    int error = 0;
    for (int index = 0; index < TemporaryNames; ++index) {
        temporary = TemporaryName(path, index);
        for (int attempt = 0; attempt < 2; ++attempt) {
            file.fd = Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (file.fd >= 0) return {};
            error = errno;
            if (error != EEXIST || Remove(temporary) != 0) break;
        }
        if (error != EEXIST && error != ENOTEMPTY) break;
    }
    return Platform::Fail(Describe("Can't create", temporary, error));
}

Platform::Result<> WriteFile(int fd, const std::filesystem::path& temporary, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = Write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return Platform::Fail(Describe("Can't write", temporary, errno));
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (Flush(fd) != 0) return Platform::Fail(Describe("Can't flush", temporary, errno));
    return {};
}

// The old file at path takes the name previous in one step, by a second link to it staged beside
// it, so path is never without a file. Nothing at path is nothing to keep.
Platform::Result<> KeepPrevious(const std::filesystem::path& path, const std::filesystem::path& previous) {
    std::filesystem::path staged;
    int error = EEXIST;
    for (int index = 0; index < TemporaryNames && error == EEXIST; ++index) {
        staged = TemporaryName(previous, index);
        if (Remove(staged) != 0) continue;
        error = Link(path, staged) == 0 ? 0 : errno;
    }
    if (error == ENOENT) return {};
    if (error != 0) return Platform::Fail(Describe("Can't keep the previous file as", previous, error));
    if (Rename(staged, previous) != 0) {
        error = errno;
        Remove(staged);
        return Platform::Fail(Describe("Can't keep the previous file as", previous, error));
    }
    return {};
}

Platform::Result<> Replace(const std::filesystem::path& path, const std::filesystem::path* previous,
                           std::string_view bytes) {
    std::filesystem::path temporary;
    struct stat written {};
    {
        Descriptor file;
        if (auto created = CreateTemporary(path, file, temporary); !created) return created;
        auto wrote = WriteFile(file.fd, temporary, bytes);
        if (wrote && ::fstat(file.fd, &written) != 0) wrote = Platform::Fail(Describe("Can't write", temporary, errno));
        const int fd = file.fd;
        file.fd = -1;
        if (Close(fd) != 0 && wrote) wrote = Platform::Fail(Describe("Can't close", temporary, errno));
        if (wrote && previous) wrote = KeepPrevious(path, *previous);
        if (!wrote) {
            Remove(temporary);
            return wrote;
        }
    }
    if (Rename(temporary, path) != 0) {
        const int error = errno;
        Remove(temporary);
        return Platform::Fail(Describe("Can't replace", path, error));
    }
    // Only the file this call wrote counts as written: one that someone else put there, or that
    // lost bytes, is no success.
    struct stat placed {};
    if (::lstat(path.c_str(), &placed) != 0) return Platform::Fail(Describe("Can't replace", path, errno));
    if (placed.st_dev != written.st_dev || placed.st_ino != written.st_ino ||
        static_cast<std::uintmax_t>(placed.st_size) != bytes.size()) {
        return Platform::Fail("Can't replace \"" + path.string() + "\": another file took its place");
    }
    // Make the renames durable; a failure here leaves a complete file either way.
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    Descriptor directory;
    directory.fd = Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The file itself is flushed; a folder that refuses its own flush loses no data of it.
    if (directory.fd >= 0) (void)Flush(directory.fd);
    return {};
}

} // namespace

FaultInjection::FaultInjection(std::uint64_t failAt, int error)
    : _failAt(failAt), _error(error), _previous(CurrentInjection()) {
    CurrentInjection() = this;
}

FaultInjection::~FaultInjection() { CurrentInjection() = _previous; }

int FaultInjection::Before(EFileCall) {
    FaultInjection* current = CurrentInjection();
    if (current == nullptr) return 0;
    ++current->_calls;
    return current->_calls == current->_failAt ? current->_error : 0;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    return temporary;
}

Platform::Result<> WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    return Replace(path, nullptr, bytes);
}

Platform::Result<> WriteKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                                        std::string_view bytes) {
    return Replace(path, &previous, bytes);
}

Platform::Result<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                  const std::filesystem::path& stem) {
    constexpr int MaxNames = 1000;
    for (int index = 0; index < MaxNames; ++index) {
        std::filesystem::path target = stem;
        if (index > 0) target += "." + std::to_string(index);
        if (RenameNoReplace(path, target) == 0) return target;
        if (errno != EEXIST) return Platform::Fail(Describe("Can't move aside", path, errno));
    }
    return Platform::Fail("Can't move aside \"" + path.string() + "\": every name up to " + stem.string() + "." +
                          std::to_string(MaxNames - 1) + " is taken");
}

Platform::Result<std::optional<std::filesystem::path>> SetAsideIfNotFile(const std::filesystem::path& path,
                                                                         const std::filesystem::path& stem) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::optional<std::filesystem::path>{};
        return Platform::Fail(Describe("Can't look at", path, errno));
    }
    if (S_ISREG(status.st_mode)) return std::optional<std::filesystem::path>{};
    auto moved = MoveAside(path, stem);
    if (!moved) return Platform::Fail(moved.Error());
    return std::optional<std::filesystem::path>{*moved};
}

Platform::Result<OwnFile> OpenOwnFile(const std::filesystem::path& path, const std::filesystem::path& stem,
                                      bool append) {
    OwnFile own;
    // A device or FIFO is never opened: opening one can wait or act. What the look saw is checked
    // again on the open file, so a swap in between is caught too.
    auto aside = SetAsideIfNotFile(path, stem);
    if (!aside) return Platform::Fail(aside.Error());
    own.MovedAside = *aside;
    Descriptor file;
    file.fd = Open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd >= 0) {
        struct stat status {};
        if (::fstat(file.fd, &status) != 0) return Platform::Fail(Describe("Can't open", path, errno));
        if (!S_ISREG(status.st_mode) || status.st_nlink != 1) {
            ::close(file.fd);
            file.fd = -1;
            auto moved = MoveAside(path, stem);
            if (!moved) return Platform::Fail(moved.Error());
            own.MovedAside = *moved;
        } else if (!append && ::ftruncate(file.fd, 0) != 0) {
            return Platform::Fail(Describe("Can't empty", path, errno));
        }
    } else if (errno == ELOOP || errno == ENXIO || errno == EISDIR || errno == EWOULDBLOCK) {
        auto moved = MoveAside(path, stem);
        if (!moved) return Platform::Fail(moved.Error());
        own.MovedAside = *moved;
    } else if (errno != ENOENT) {
        return Platform::Fail(Describe("Can't open", path, errno));
    }
    if (file.fd < 0) {
        file.fd = Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (file.fd < 0) return Platform::Fail(Describe("Can't create", path, errno));
    }
    // Writes wait as usual from here; the flag only kept the open from waiting.
    const int flags = ::fcntl(file.fd, F_GETFL);
    if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return Platform::Fail(Describe("Can't open", path, errno));
    if (append && ::lseek(file.fd, 0, SEEK_END) < 0) return Platform::Fail(Describe("Can't open", path, errno));
    own.Descriptor = std::exchange(file.fd, -1);
    return own;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (_descriptor >= 0) ::close(_descriptor);
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) ::close(_descriptor);
}

Platform::Result<std::optional<FolderLock>> FolderLock::Take(const std::filesystem::path& path,
                                                             const std::filesystem::path& stem) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        Descriptor file;
        file.fd = Open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        bool plain = false;
        if (file.fd >= 0) {
            struct stat status {};
            if (::fstat(file.fd, &status) != 0) return Platform::Fail(Describe("Can't lock", path, errno));
            plain = S_ISREG(status.st_mode);
        } else if (errno != ELOOP && errno != EISDIR && errno != ENXIO && errno != EWOULDBLOCK) {
            return Platform::Fail(Describe("Can't lock", path, errno));
        }
        if (plain) {
            if (::flock(file.fd, LOCK_EX | LOCK_NB) == 0)
                return std::optional<FolderLock>{FolderLock(std::exchange(file.fd, -1))};
            if (errno == EWOULDBLOCK) return std::optional<FolderLock>{};
            return Platform::Fail(Describe("Can't lock", path, errno));
        }
        // Not a file of ours: out of the way, and a new one in its place.
        if (file.fd >= 0) {
            ::close(file.fd);
            file.fd = -1;
        }
        if (auto moved = MoveAside(path, stem); !moved) return Platform::Fail(moved.Error());
    }
    return Platform::Fail("Can't lock \"" + path.string() + "\": something keeps taking its place");
}

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
        throw Platform::Exception("[Files] SHA-256 is not available");
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2u);
    for (unsigned int i = 0; i < size; ++i) {
        text += Hex[digest[i] >> 4u];
        text += Hex[digest[i] & 0x0Fu];
    }
    return text;
}

Platform::Result<std::string> ReadWhole(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    Descriptor file;
    // Without O_NONBLOCK, opening a FIFO put where a file belongs waits for a writer forever; a
    // regular file reads the same either way.
    file.fd = Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file.fd < 0) return Platform::Fail(Describe("Can't open", path, errno));
    struct stat status {};
    if (::fstat(file.fd, &status) != 0) return Platform::Fail(Describe("Can't read", path, errno));
    if (!S_ISREG(status.st_mode)) return Platform::Fail("Can't read \"" + path.string() + "\": not a file");
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > maxBytes)
        return Platform::Fail("File \"" + path.string() + "\" is too large (" + std::to_string(size) + " bytes)");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return Platform::Fail(Describe("Can't read", path, errno));
        }
        // The file may have shrunk since its size was read; keep only what was there.
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    const int fd = file.fd;
    file.fd = -1;
    if (Close(fd) != 0) return Platform::Fail(Describe("Can't close", path, errno));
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

Platform::Result<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& folder,
                                                               std::string_view extension) {
    std::error_code code;
    std::filesystem::directory_iterator entries(folder, code);
    if (code) return Platform::Fail(code.message());
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.size() > extension.size() && name.ends_with(extension) && entry.is_regular_file(code))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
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
