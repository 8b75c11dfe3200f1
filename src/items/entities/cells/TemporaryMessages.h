#pragma once

// The short on-screen message the item layer shows when it refuses what the player asked.

#include "platform/di/Injection.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <string>
#include <utility>
#include <vector>

namespace Ui::InventoryUi {

struct TemporaryMessageEntry {
    TemporaryMessageEntry(std::string key, std::string domain, std::string additional)
        : Key(std::move(key)), Domain(std::move(domain)), Additional(std::move(additional)) {}

    // A key within Domain; with an empty domain, a full dotted key.
    std::string Key;
    std::string Domain;
    // Shown after the text; empty for none.
    std::string Additional;
    Styles::ETextType Style = Styles::ETextType::White;
    // Empty: no icon.
    std::string IconId;
    float Duration = 3.0f;
};

// The message panel as the item layer sees it: setting Entry shows the message. The inventory
// windows' panel takes this place once it exists.
class ITemporaryMessagePanel {
public:
    virtual ~ITemporaryMessagePanel() = default;
    virtual void Entry(const TemporaryMessageEntry& entry) = 0;
};

// Without the inventory windows nothing can show a message: the entries are kept, in order.
class TemporaryMessageRecorder final : public ITemporaryMessagePanel {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<ITemporaryMessagePanel>>;

    void Entry(const TemporaryMessageEntry& entry) override { _entries.push_back(entry); }

    const std::vector<TemporaryMessageEntry>& Entries() const { return _entries; }

private:
    std::vector<TemporaryMessageEntry> _entries;
};

} // namespace Ui::InventoryUi
