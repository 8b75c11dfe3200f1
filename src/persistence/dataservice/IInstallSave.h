#pragma once

#include "platform/core/Result.h"

#include <string_view>

namespace Zelk::DataService {

// Puts a save made elsewhere (a cloud copy) in the save file's place for the next start.
class IInstallSave {
public:
    virtual ~IInstallSave() = default;
    // Whether the bytes load as a save; nothing changes.
    [[nodiscard]] virtual Platform::Result<> Check(std::string_view bytes) = 0;
    // Bytes that do not check change nothing; the store saves nothing more in this run after it.
    [[nodiscard]] virtual Platform::Result<> InstallSave(std::string_view bytes) = 0;
};

} // namespace Zelk::DataService
