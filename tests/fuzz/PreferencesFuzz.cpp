// One input read as the preference file: refused with a reason or read, and what was read writes
// back to the same bytes.

#include "platform/engine/Preferences.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Platform::Engine::PreferenceStore;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto entries = PreferenceStore::Decode(bytes);
    if (entries && PreferenceStore::Encode(*entries) != bytes) __builtin_trap();
    return 0;
}
