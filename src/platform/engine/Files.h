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
