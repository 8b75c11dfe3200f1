/*
 * Turns the JSON description of the content server into a shared settings object. Read starts from
 * text and Load from a file, and both end in ReadDocument, so the same checks apply to either
 * source.
 */
#include "startup/remotecontent/RemoteContentSettings.h"

#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

namespace Ecs::RemoteContent {

namespace {

using ::Databases::Content::Fields;

std::shared_ptr<RemoteContentSettings> ReadDocument(const nlohmann::json& document, const std::string& fileName) {
    auto settings = std::make_shared<RemoteContentSettings>();
    Fields file(document, fileName);
    file.Required("ServerAddress", settings->ServerAddress);
    const std::string& address = settings->ServerAddress;
    if (address.find("://") == std::string::npos || address.empty() || address.back() != '/')
        file.Refuse("ServerAddress", "expected a scheme and host ending with \"/\"");
    file.Objects("Groups", [&](Fields& fields) {
        // The group joins the list before its fields are read, so the duplicate check below stops
        // one short of the end and never compares a group with itself: the third group is compared
        // with indexes 0 and 1.
        ContentGroupSettings& group = settings->Groups.emplace_back();
        fields.Required("Label", group.Label);
        fields.Required("Bytes", group.Bytes);
        if (group.Label.empty()) fields.Refuse("Label", "empty");
        if (group.Bytes < 0) fields.Refuse("Bytes", "negative");
        for (std::size_t i = 0; i + 1 < settings->Groups.size(); ++i)
            if (settings->Groups[i].Label == group.Label) fields.Refuse("Label", "given twice: " + group.Label);
    });
    file.Done();
    return settings;
}

} // namespace

std::shared_ptr<RemoteContentSettings> RemoteContentSettings::Read(std::string_view text, const std::string& fileName) {
    return ReadDocument(::Databases::Content::ParseText(text, fileName), fileName);
}

std::shared_ptr<RemoteContentSettings> RemoteContentSettings::Load(const std::filesystem::path& file) {
    return ReadDocument(::Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace Ecs::RemoteContent
