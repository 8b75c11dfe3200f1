/*
 * Turns the help messages' JSON document into a list of rows and looks a row up by its kind. Read
 * keeps the document's order and Find scans from the front, so a second row of the same kind is
 * never returned. Read does not check that each kind has a row; a gap shows only when Find is
 * asked for that kind.
 */
#include "ui/guidance/help/HelpMessagesSettings.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Ui::HelpMessage::Configs {

// The reference points into Settings, so it holds only while the config lives and its list is not
// changed.
const HelpMessagesSettings& HelpMessagesSettingsConfig::Find(Ecs::Shared::EHelpMessageType type) const {
    const auto row = std::find_if(Settings.begin(), Settings.end(),
                                  [type](const HelpMessagesSettings& each) { return each.Type == type; });
    if (row == Settings.end()) {
        throw Platform::Exception("[HelpMessagesSettingsConfig] No help message settings for the kind \"" +
                                      Ecs::Keys::EnumText(static_cast<std::int64_t>(type), EHelpMessageTypeMembers) +
                                      "\"",
                                  "Add its row to the help messages' settings");
    }
    return *row;
}

std::shared_ptr<HelpMessagesSettingsConfig> HelpMessagesSettingsConfig::Read(const nlohmann::json& document,
                                                                             const std::string& fileName) {
    Databases::Content::Fields fields(document, fileName);
    auto config = std::make_shared<HelpMessagesSettingsConfig>();
    fields.Objects("Settings", [&config](Databases::Content::Fields& row) {
        HelpMessagesSettings& settings = config->Settings.emplace_back();
        row.RequiredEnum("Type", settings.Type, EHelpMessageTypeMembers, "help message kind");
        row.Required("HeaderKey", settings.HeaderKey);
        row.Required("BackgroundSpriteId", settings.BackgroundSpriteId);
        row.Required("MessageKeys", settings.MessageKeys);
    });
    fields.Done();
    return config;
}

} // namespace Ui::HelpMessage::Configs
