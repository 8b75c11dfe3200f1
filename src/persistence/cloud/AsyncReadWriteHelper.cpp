#include "persistence/cloud/AsyncReadWriteHelper.h"

#include "platform/engine/Files.h"

namespace Zelk::ServerSave {

// The files are read and written whole on the main thread: the buffer size only says how the
// engine would stream them, and the stand-in has no stream of its own.
Platform::Tasks::Task<Platform::Result<>>
AsyncReadWriteHelper::WriteAllBytesAsync(std::filesystem::path path, std::string bytes, std::size_t bufferSize) {
    static_cast<void>(bufferSize);
    co_return Platform::Engine::Files::WriteAtomically(path, bytes);
}

Platform::Tasks::Task<Platform::Result<std::string>> AsyncReadWriteHelper::ReadAllBytesAsync(std::filesystem::path path,
                                                                                             std::size_t bufferSize) {
    static_cast<void>(bufferSize);
    co_return Platform::Engine::Files::ReadWhole(path);
}

} // namespace Zelk::ServerSave
