#pragma once

// The VIP offer's data: its product, when its window shows, and what it lists.

#include "economy/store/keys/ProductId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Subscriptions {

class VipDatabase final {
public:
    // One for the whole class.
    static constexpr std::string_view Id = "VipDefault";
    static constexpr std::string_view FileName = "vip.json";

    Trade::ProductId ProductId;
    std::int32_t InitialShowCount = 0;
    std::int32_t ShowInterval = 0;
    std::string Description;
    std::vector<std::string> Features;
    // The asset reference of the offer's background, which the motorcycle offer shows too.
    std::string Background;

    // {"Id": "VipDefault", "ProductId", "InitialShowCount", "ShowInterval", "Description", "Features",
    // "Background"}; another id, a missing product, a count below zero or an unknown field throws a
    // data error naming the file.
    static std::shared_ptr<VipDatabase> Read(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<VipDatabase> Load(const std::filesystem::path& file);
};

} // namespace Ui::Subscriptions
