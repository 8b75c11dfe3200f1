#include "services/localization/ResourceLocalizationData.h"

#include "persistence/binary/NetDataReader.h"
#include "platform/core/Exception.h"

#include <span>

namespace Zelk::Localization {

namespace {

const std::optional<std::string> EmptyText{std::string()};
const std::string EmptyId;

// Reads zero-terminated strings up to the end of the data; the last one may lack its terminator,
// in which case the reader's position lands one past the end, which also ends the loop.
bool HasMore(const QuorvelLib::Utils::NetDataReader& reader) { return reader.Position() < reader.DataSize(); }

} // namespace

ResourceLocalizationData::ResourceLocalizationData(const ResourceLocalizationDataNeeds& needs) : Keeps(needs) {
    _keys.reserve(InitialCapacity);
    _uids.reserve(InitialCapacity);
    const auto bytes = _resources.Load(KeysResource);
    QuorvelLib::Utils::NetDataReader reader{std::span<const std::uint8_t>(*bytes)};
    // The map's entries, first seen first; its nodes stay put, so each one is found again without
    // a second look-up and holds the last row of its id.
    std::vector<const TextMap<std::int32_t>::value_type*> idOrder;
    std::int32_t row = 0;
    while (HasMore(reader)) {
        std::string key = reader.GetStringUntilZero();
        std::string id = reader.GetStringUntilZero();
        _keys.insert_or_assign(std::move(key), row);
        auto [entry, added] = _uids.insert_or_assign(std::move(id), row);
        if (added) idOrder.push_back(&*entry);
        ++row;
    }
    reader.Clear();

    _values.resize(static_cast<std::size_t>(row));
    _rowIds.assign(static_cast<std::size_t>(row), nullptr);
    for (const auto* entry : idOrder) {
        const auto slot = static_cast<std::size_t>(entry->second);
        if (_rowIds[slot] == nullptr) _rowIds[slot] = &entry->first;
    }
}

bool ResourceLocalizationData::Has(std::string_view domainKey) const {
    return !domainKey.empty() && _keys.find(domainKey) != _keys.end();
}

const std::optional<std::string>& ResourceLocalizationData::Get(std::string_view uid) const {
    auto found = _uids.find(uid);
    if (found == _uids.end()) {
        throw Platform::Exception("[ResourceLocalizationData] The id '" + std::string(uid) + "' is not in the table");
    }
    return _values[static_cast<std::size_t>(found->second)];
}

bool ResourceLocalizationData::TryGet(std::string_view domainKey, const std::optional<std::string>*& text) const {
    auto found = _keys.find(domainKey);
    if (found == _keys.end()) {
        text = &EmptyText;
        return false;
    }
    text = &_values[static_cast<std::size_t>(found->second)];
    return true;
}

bool ResourceLocalizationData::TryGetId(std::string_view domainKey, const std::string*& uid) const {
    auto found = _keys.find(domainKey);
    const std::string* id = found == _keys.end() ? nullptr : _rowIds[static_cast<std::size_t>(found->second)];
    uid = id != nullptr ? id : &EmptyId;
    return id != nullptr;
}

Platform::Tasks::Task<> ResourceLocalizationData::OnLocalizationChanged(Language language) {
    ReadTexts(language);
    co_return;
}

void ResourceLocalizationData::ReadTexts(Language language) {
    const std::string name = TextTableResource(language);
    const auto bytes = _resources.Load(name);
    QuorvelLib::Utils::NetDataReader reader{std::span<const std::uint8_t>(*bytes)};
    std::size_t row = 0;
    while (HasMore(reader)) {
        if (row >= _values.size()) {
            throw Platform::DataException("[ResourceLocalizationData] The text table '" + name +
                                          "' holds more than the " + std::to_string(_values.size()) +
                                          " rows of the key table");
        }
        // In place: the string keeps its buffer when the new text fits.
        std::optional<std::string>& value = _values[row];
        std::string text = reader.GetStringUntilZero();
        if (value.has_value()) {
            value->assign(text);
        } else {
            value.emplace(std::move(text));
        }
        ++row;
    }
    reader.Clear();
}

} // namespace Zelk::Localization
