/*
 * Turns a parsed JSON array of alias records into an AliasConfig and checks it on the way. Read
 * walks the records in order and takes the fields of each through ReadText and ReadType, which
 * throw a Platform::DataException built from the file name, record index and field. The config is
 * returned only after the last record has passed, so a caller gets the whole list or an exception,
 * never a part of it.
 */
#include "services/aliases/AliasConfig.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Aliases {

namespace {

// The three EAliasType bits together, 7; ReadType refuses a number with a bit outside them.
constexpr std::int32_t AllSpaces = 1 | 2 | 4;

std::string ReadText(const nlohmann::json& record, const std::string& fileName, std::size_t index,
                     std::string_view field) {
    auto value = record.find(field);
    if (value == record.end())
        throw Platform::DataException(::Databases::Content::Where(fileName, index, {}, field) + "missing");
    auto text = ::Databases::Content::ReadValue<std::string>(*value);
    if (!text) throw Platform::DataException(::Databases::Content::Where(fileName, index, {}, field) + text.Error());
    if (text->empty()) throw Platform::DataException(::Databases::Content::Where(fileName, index, {}, field) + "empty");
    return std::move(text).Value();
}

Ui::EAliasType ReadType(const nlohmann::json& record, const std::string& fileName, std::size_t index) {
    // A lambda, so the location text is built only when a check fails.
    const auto where = [&] { return ::Databases::Content::Where(fileName, index, {}, "Type"); };
    auto value = record.find("Type");
    if (value == record.end()) throw Platform::DataException(where() + "missing");
    auto flags = ::Databases::Content::ReadValue<std::int32_t>(*value);
    if (!flags) throw Platform::DataException(where() + flags.Error());
    // Tests bits rather than a list of values: 5 (Item and Localization) passes, 8 fails, and so
    // does -1, whose higher bits lie outside the mask. 0 passes and makes an alias that fills no
    // space.
    if ((*flags & ~AllSpaces) != 0)
        throw Platform::DataException(where() + "expected flags of Item 1, TradeItem 2 and Localization 4, found " +
                                      value->dump());
    return static_cast<Ui::EAliasType>(*flags);
}

} // namespace

std::shared_ptr<AliasConfig> AliasConfig::Read(const nlohmann::json& document, const std::string& fileName) {
    if (!document.is_array())
        throw Platform::DataException(fileName + ": expected an array of aliases, found " +
                                      ::Databases::Content::Found(document));
    auto config = std::make_shared<AliasConfig>();
    config->Aliases.reserve(document.size());
    for (std::size_t index = 0; index < document.size(); ++index) {
        const nlohmann::json& record = document[index];
        if (!record.is_object())
            throw Platform::DataException(::Databases::Content::Where(fileName, index, {}, {}) +
                                          "expected an object, found " + ::Databases::Content::Found(record));
        // Runs before the known fields are read, so a record with "Vaule" in place of "Value" is
        // reported for its unknown field, not for the missing one.
        for (const auto& item : record.items()) {
            if (item.key() != "Key" && item.key() != "Value" && item.key() != "Type")
                throw Platform::DataException(::Databases::Content::Where(fileName, index, {}, item.key()) +
                                              "unknown field");
        }
        AliasStruct alias;
        alias.Key = ReadText(record, fileName, index, "Key");
        alias.Value = ReadText(record, fileName, index, "Value");
        alias.Type = ReadType(record, fileName, index);
        config->Aliases.push_back(std::move(alias));
    }
    return config;
}

} // namespace Aliases
