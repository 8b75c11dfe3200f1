#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine::Files {

struct Result {
    bool ok = false;
    std::string error; // empty when ok

    explicit operator bool() const { return ok; }
};

// Where a whole-file write stages its bytes: beside the target, so the rename stays on one device.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Replaces the file at path with bytes so that a crash at any point leaves either the old file or
// the new one, never a mix: write a temporary file, flush it to the device, rename it over the
// target, flush the folder. The file is readable by the user only. The old file is kept on failure.
Result WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole file, or nothing (with the reason) when it is missing, unreadable or larger than maxBytes.
std::optional<std::string> ReadWhole(const std::filesystem::path& path, std::string* error = nullptr,
                                     std::uintmax_t maxBytes = 256u * 1024u * 1024u);

// Bytes free for the user on the device that holds path, or nothing when it can't be asked.
std::optional<std::uint64_t> FreeSpaceBytes(const std::filesystem::path& path);

} // namespace Platform::Engine::Files
