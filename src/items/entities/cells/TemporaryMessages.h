#pragma once

// The short on-screen message the item layer shows when it refuses what the player asked.

#include "platform/di/Injection.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <cstdint>
#include <optional>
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
    using Injection = Platform::Di::Interfaces<ITemporaryMessagePanel>;

    void Entry(const TemporaryMessageEntry& entry) override { _entries.push_back(entry); }

    const std::vector<TemporaryMessageEntry>& Entries() const { return _entries; }

private:
    std::vector<TemporaryMessageEntry> _entries;
};

// The scene's toast presenter, as far as the game has it: it keeps the last entry posted and shows
// it. The message panel that draws it, counts its time down and hides it comes with the inventory
// windows; until then a shown entry stays the shown one.
class TemporaryMessagePanelPresenter final : public ITemporaryMessagePanel {
public:
    using Injection = Platform::Di::Interfaces<ITemporaryMessagePanel>;

    // Every post counts, also one equal to the last.
    void Entry(const TemporaryMessageEntry& entry) override {
        _entry = entry;
        _isShow = true;
        ++_posted;
    }

    // The last entry posted; none before the first.
    const std::optional<TemporaryMessageEntry>& LastEntry() const { return _entry; }
    bool IsShow() const { return _isShow; }
    // False hides the message at once.
    void IsShow(bool show) { _isShow = show; }
    std::int64_t Posted() const { return _posted; }

private:
    std::optional<TemporaryMessageEntry> _entry;
    bool _isShow = false;
    std::int64_t _posted = 0;
};

} // namespace Ui::InventoryUi
