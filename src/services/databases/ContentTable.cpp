#include "services/databases/ContentTable.h"

#include "platform/engine/Files.h"

#include <set>
#include <system_error>

namespace Databases::Content {

namespace {

// Authored tables are small; anything this large is not one of ours.
constexpr std::uintmax_t MaxFileSize = 64ull * 1024 * 1024;

struct OpenContainer {
    bool isObject;
    std::set<std::string, std::less<>> keys;
};

} // namespace

std::string Found(const nlohmann::json& value) {
    if (value.is_number_integer()) return "integer";
    if (value.is_number()) return "number";
    return value.type_name();
}

std::string Where(std::string_view fileName, std::size_t row, const std::string& idText, std::string_view field) {
    std::string text(fileName);
    text += ": row [";
    text += std::to_string(row);
    text += ']';
    if (!idText.empty()) {
        text += " (id ";
        text += idText;
        text += ')';
    }
    if (!field.empty()) {
        text += ", field \"";
        text += field;
        text += '"';
    }
    text += ": ";
    return text;
}

nlohmann::json ParseText(std::string_view text, std::string_view fileName) {
    // The reader keeps the last of two equal keys silently; a table that gives a field twice is
    // refused instead, so an authoring slip can't pass for a valid row.
    std::vector<OpenContainer> open;
    std::size_t rowCount = 0;
    std::optional<std::size_t> row;
    auto callback = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            if (open.size() == 1 && !open.front().isObject) row = rowCount++;
            open.push_back({event == Event::object_start, {}});
            break;
        case Event::object_end:
        case Event::array_end:
            if (!open.empty()) open.pop_back();
            break;
        case Event::key: {
            const auto& key = parsed.get_ref<const std::string&>();
            if (!open.empty() && open.back().isObject && !open.back().keys.insert(key).second) {
                if (row) throw Platform::DataException(Where(fileName, *row, {}, key) + "given twice");
                throw Platform::DataException(std::string(fileName) + ": field \"" + key + "\" given twice");
            }
            break;
        }
        case Event::value:
            break;
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), callback);
    } catch (const nlohmann::json::exception& error) {
        throw Platform::DataException(std::string(fileName) + ": not valid JSON: " + error.what());
    }
}

nlohmann::json ReadFile(const std::filesystem::path& file) {
    std::string fileName = file.generic_string();
    namespace Files = Platform::Engine::Files;
    if (!Files::IsFile(file)) throw Platform::DataException(fileName + ": no such table file");
    const auto size = Files::FileSize(file);
    if (!size) throw Platform::DataException(fileName + ": can't be read (" + size.Error() + ")");
    if (*size > MaxFileSize)
        throw Platform::DataException(fileName + ": " + std::to_string(*size) + " bytes, more than a table may have (" +
                                      std::to_string(MaxFileSize) + ")");
    const auto text = Files::ReadWhole(file, MaxFileSize);
    if (!text) throw Platform::DataException(fileName + ": can't be read");
    return ParseText(*text, fileName);
}

} // namespace Databases::Content
