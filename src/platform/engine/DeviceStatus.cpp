/*
 * Answers each query from the value set for it, or else asks the system; a failed query gives 0.
 */
#include "platform/engine/DeviceStatus.h"

#include "platform/engine/Files.h"

#include <unistd.h>

namespace Platform::Engine {

DeviceInfo::DeviceInfo(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

std::int64_t DeviceInfo::SystemMemoryMegabytes() const {
    if (_memory) return *_memory;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, so the product can't overflow a 32-bit long: 2097152 pages of
    // 4096 bytes give 8192.
    return (static_cast<std::int64_t>(pages) * static_cast<std::int64_t>(pageSize)) >> 20;
}

std::int64_t DeviceInfo::FreeStorageMegabytes() const {
    if (_freeStorage) return *_freeStorage;
    const auto bytes = Files::FreeSpaceBytes(_dataFolder);
    return bytes ? static_cast<std::int64_t>(*bytes >> 20) : 0;
}

} // namespace Platform::Engine
