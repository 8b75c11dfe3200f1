#pragma once

#include "platform/core/Result.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine::Files {

// The calls of the file layer that a test can make fail.
enum class EFileCall : std::uint8_t { Open, Write, Flush, Close, Rename, Link, Remove };

// A test seam: while one lives, the file layer counts its calls and fails the Nth one (from 1) with
// the given error number (ENOSPC, EIO, EACCES...) as the device would; an N of 0 only counts. The
// failed call has no effect. Injections nest: the innermost one counts.
class FaultInjection {
public:
    explicit FaultInjection(std::uint64_t failAt = 0, int error = EIO);
    ~FaultInjection();
    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;

    std::uint64_t Calls() const { return _calls; }
    bool Fired() const { return _failAt != 0 && _calls >= _failAt; }

    // The error the next call fails with, or 0 when it goes ahead; used by the file layer.
    static int Before(EFileCall call);

private:
    std::uint64_t _failAt;
    int _error;
    std::uint64_t _calls = 0;
    FaultInjection* _previous;
};

// Where a whole-file write stages its bytes: beside the target, so the rename stays on one device.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Replaces the file at path with bytes so that a crash at any point leaves either the old file or
// the new one, never a mix: write a temporary file, flush it to the device, rename it over the
// target, flush the folder. The file is readable by the user only. The old file is kept on failure.
// The temporary file is always made new and never through a link; a leftover one is removed first.
Platform::Result<> WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

// As WriteAtomically, and the file that was at path (if any) replaces the one at previous just
// before the new one takes its place, so path always holds a whole file and previous the one
// before it. When the old file can't be kept, nothing is written.
Platform::Result<> WriteKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                                        std::string_view bytes);

// Moves the file at path to the first free name of stem, stem.1, stem.2, ... in its folder, never
// replacing anything there; gives the name it took.
Platform::Result<std::filesystem::path> MoveAside(const std::filesystem::path& path, const std::filesystem::path& stem);

// Moves whatever is at path that is not a plain file (a link, a folder, a FIFO, a device) to the
// first free name of stem, stem.1, ... so a file of that name can be made; gives where it went, or
// nothing when path holds a regular file or nothing at all. A link is moved, never followed.
Platform::Result<std::optional<std::filesystem::path>> SetAsideIfNotFile(const std::filesystem::path& path,
                                                                         const std::filesystem::path& stem);

// A file opened by OpenOwnFile; the caller owns the descriptor.
struct OwnFile {
    int Descriptor = -1;
    // Where something that stood at the file's name was moved to, if anything was.
    std::optional<std::filesystem::path> MovedAside;
};

// Opens path for writing as a regular file of one link (emptied unless append), never following a
// link and never waiting on a FIFO; anything else there (a link, a FIFO, a folder, a second name
// of a file elsewhere) is moved aside to stem (numbered) and a new file is created exclusively.
Platform::Result<OwnFile> OpenOwnFile(const std::filesystem::path& path, const std::filesystem::path& stem,
                                      bool append = false);

// An exclusive advisory lock on a file in a folder, held until destroyed (or the process ends).
class FolderLock {
public:
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // Takes the lock on the file at path (created when missing; something else there is moved to
    // stem first). Nothing when another process holds it: then nothing is changed.
    static Platform::Result<std::optional<FolderLock>> Take(const std::filesystem::path& path,
                                                            const std::filesystem::path& stem);

private:
    explicit FolderLock(int descriptor) : _descriptor(descriptor) {}
    int _descriptor = -1;
};

// The SHA-256 digest of bytes as 64 lowercase hex digits.
std::string Sha256Hex(std::string_view bytes);

// The whole file, or the reason it can't be had: missing, unreadable or larger than maxBytes.
Platform::Result<std::string> ReadWhole(const std::filesystem::path& path,
                                        std::uintmax_t maxBytes = 256u * 1024u * 1024u);

// Whether something (a file, a folder) is at path; false also when that can't be asked.
bool Exists(const std::filesystem::path& path);
// Whether a regular file is at path.
bool IsFile(const std::filesystem::path& path);
// The size of the file at path, or why it can't be had.
Platform::Result<std::uintmax_t> FileSize(const std::filesystem::path& path);
// The regular files directly in the folder whose name ends in the extension (".json"), sorted by
// name so every run reads them in one order; or why the folder can't be listed.
Platform::Result<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& folder,
                                                               std::string_view extension);
// Makes the folder and every missing one above it; an existing folder is success.
Platform::Result<> CreateFolders(const std::filesystem::path& path);
// Makes one folder whose parent exists; an existing folder is success, a file in the way is not.
Platform::Result<> CreateFolder(const std::filesystem::path& path);

// Bytes free for the user on the device that holds path, or nothing when it can't be asked.
[[nodiscard]] std::optional<std::uint64_t> FreeSpaceBytes(const std::filesystem::path& path);

} // namespace Platform::Engine::Files
