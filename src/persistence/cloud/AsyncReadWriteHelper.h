#pragma once

// Whole-file reads and writes for the cloud save, as tasks.

#include "platform/core/Result.h"
#include "platform/tasks/Task.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Zelk::ServerSave {

struct AsyncReadWriteHelper {
    // What every caller passes.
    static constexpr std::size_t BufferSize = 4096;

    // Replaces the file with the bytes; a failure leaves the file as it was.
    static Platform::Tasks::Task<Platform::Result<>> WriteAllBytesAsync(std::filesystem::path path, std::string bytes,
                                                                        std::size_t bufferSize);
    // The whole content of an existing file.
    static Platform::Tasks::Task<Platform::Result<std::string>> ReadAllBytesAsync(std::filesystem::path path,
                                                                                  std::size_t bufferSize);
};

} // namespace Zelk::ServerSave
