#include "services/databases/ContentTable.h"

#include "platform/core/JsonReader.h"
#include "platform/engine/Files.h"

#include <system_error>
#include <variant>

namespace Databases::Content {

namespace {

// Authored tables are small; anything this large is not one of ours.
constexpr std::uintmax_t MaxFileSize = 64ull * 1024 * 1024;

} // namespace

std::string Found(const nlohmann::json& value) {
    if (value.is_number_integer()) return "integer";
    if (value.is_number()) return "number";
    return value.type_name();
}

std::string Shown(std::string_view text) {
    if (text.size() <= MaxShownBytes) return std::string(text);
    std::size_t end = MaxShownBytes;
    // Back to the first byte of a UTF-8 sequence, so the cut leaves whole characters.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
    return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size() - end) + " more bytes)";
}

std::string Where(std::string_view fileName, std::size_t row, const std::string& idText, std::string_view field) {
    std::string text(fileName);
    text += ": row [";
    text += std::to_string(row);
    text += ']';
    if (!idText.empty()) {
        text += " (id ";
        text += Shown(idText);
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
    try {
        return Platform::Json::Parse(text, fileName);
    } catch (const Platform::Json::ParseError& error) {
        // Faults inside a row of a table name the row, as the checks of its fields do.
        const Platform::Json::Path& path = error.Where();
        const std::size_t* row = path.empty() ? nullptr : std::get_if<std::size_t>(&path.front());
        const std::string field = Platform::Json::PathText(path, row != nullptr ? 1 : 0);
        const std::string where = row != nullptr  ? Where(fileName, *row, {}, field)
                                  : field.empty() ? std::string(fileName) + ": "
                                                  : std::string(fileName) + ": field \"" + field + "\": ";
        using EKind = Platform::Json::ParseError::EKind;
        switch (error.Kind()) {
        case EKind::DuplicateKey:
            throw Platform::DataException(where + "given twice");
        case EKind::TooDeep:
            throw Platform::DataException(where + error.Reason() + " (line " + std::to_string(error.Line()) + ")");
        case EKind::Syntax:
            break;
        }
        throw Platform::DataException(std::string(fileName) + ": not valid JSON: " + error.Reason() + " (" +
                                      error.Position() + ")");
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
