#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::DataService::Base64 {

// The standard alphabet with padding.
std::string Encode(std::span<const std::uint8_t> bytes);
// Nothing when the text is not padded standard Base64.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

} // namespace Zelk::DataService::Base64
