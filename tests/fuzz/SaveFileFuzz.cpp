// One input as the save file of a fresh data folder: loading takes it whole or sets it aside as
// damaged, never crashes; the game can save over it afterwards.

#include "persistence/dataservice/FileDataService.h"
#include "persistence/json/BuiltinJsonProvider.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// One folder for the whole run, emptied before each input.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "varnholt-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

struct RemoveFolder {
    ~RemoveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const RemoveFolder removeAtExit;
    const std::filesystem::path& folder = Folder();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    {
        std::ofstream file(folder / Zelk::DataService::FileDataService::FileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const Platform::LogCapture quiet; // a damaged file is logged; that is expected here
    Zelk::DataService::BuiltinJsonProvider json;
    Zelk::DataService::FileDataService save(Platform::Di::byHand, {json}, folder);
    try {
        save.Load();
    } catch (const Platform::DataException&) {
        // refused as damaged
    }
    if (!save.Save()) std::abort(); // a damaged file set aside never blocks the next save
    return 0;
}
