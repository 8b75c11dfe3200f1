#pragma once

// What each kind of help message shows: its header, its background picture and its lines. Read
// from the content's settings file.

#include "core/text/EnumText.h"
#include "ui/guidance/keys/EHelpMessageType.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Ui::HelpMessage::Configs {

inline constexpr Ecs::Keys::EnumMember EHelpMessageTypeMembers[] = {
    {0, "Raids"}, {1, "Radio"}, {2, "Burglar"}, {3, "Nests"}, {4, "Convoy"}, {5, "Pet"}, {6, "StealthAttack"}};

struct HelpMessagesSettings {
    Ecs::Shared::EHelpMessageType Type = Ecs::Shared::EHelpMessageType::Raids;
    // A localization key.
    std::string HeaderKey;
    // An icon id.
    std::string BackgroundSpriteId;
    // Localization keys, one per line.
    std::vector<std::string> MessageKeys;
};

class HelpMessagesSettingsConfig {
public:
    static constexpr const char* FileName = "help_messages.json";

    std::vector<HelpMessagesSettings> Settings;

    // The first row of the kind; a kind without a row is a configuration error and throws.
    const HelpMessagesSettings& Find(Ecs::Shared::EHelpMessageType type) const;

    // Throws Platform::DataException, naming the file and the row, for a malformed document or an
    // unknown kind.
    static std::shared_ptr<HelpMessagesSettingsConfig> Read(const nlohmann::json& document,
                                                            const std::string& fileName);
};

} // namespace Ui::HelpMessage::Configs
