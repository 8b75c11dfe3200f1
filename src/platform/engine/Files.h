#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine::Files {

// Where a whole-file write stages its bytes: beside the target, so the rename stays on one device.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Replaces the file at path with bytes so that a crash at any point leaves either the old file or
// the new one, never a mix: write a temporary file, flush it to the device, rename it over the
// target, flush the folder. The file is readable by the user only. The old file is kept on failure.
Platform::Result<> WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole file, or the reason it can't be had: missing, unreadable or larger than maxBytes.
Platform::Result<std::string> ReadWhole(const std::filesystem::path& path,
                                        std::uintmax_t maxBytes = 256u * 1024u * 1024u);

// Whether something (a file, a folder) is at path; false also when that can't be asked.
bool Exists(const std::filesystem::path& path);
// Whether a regular file is at path.
bool IsFile(const std::filesystem::path& path);
// The size of the file at path, or why it can't be had.
Platform::Result<std::uintmax_t> FileSize(const std::filesystem::path& path);
// Makes the folder and every missing one above it; an existing folder is success.
Platform::Result<> CreateFolders(const std::filesystem::path& path);
// Makes one folder whose parent exists; an existing folder is success, a file in the way is not.
Platform::Result<> CreateFolder(const std::filesystem::path& path);

// Bytes free for the user on the device that holds path, or nothing when it can't be asked.
[[nodiscard]] std::optional<std::uint64_t> FreeSpaceBytes(const std::filesystem::path& path);

} // namespace Platform::Engine::Files
