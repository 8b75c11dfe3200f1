#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Orvantis::Languages::Talmis {

// Localized lines by key.
class ITalmisLocalization {
public:
    virtual ~ITalmisLocalization() = default;

    virtual std::string GetString(const std::string& key) = 0;
};

// A table of "key|text" lines, for tools; the game binds its own localization instead.
class TalmisLocalization : public ITalmisLocalization {
public:
    // Reads a whole file (the platform's file layer, in the game).
    using FileReader = std::function<Platform::Result<std::string>(const std::filesystem::path&)>;

    explicit TalmisLocalization(FileReader reader);

    // Every line is split at '|' and its second part stored under the first, a later line replacing an
    // earlier one; a line without '|' (an empty last line too) is skipped. A file that can't be read fails.
    void Load(const std::filesystem::path& path);
    // The same, from the file's text.
    void LoadText(std::string_view text);

    std::string GetString(const std::string& key) override;

private:
    FileReader _reader;
    std::unordered_map<std::string, std::string> _dictionary;
};

} // namespace Orvantis::Languages::Talmis
