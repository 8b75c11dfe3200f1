#pragma once

// The short on-screen message the item layer shows when it refuses what the player asked.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/MutableProperty.h"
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

    // Each sets one field and hands the entry back, so a post reads as one chain.
    TemporaryMessageEntry& SetIcon(std::string iconId) {
        IconId = std::move(iconId);
        return *this;
    }
    TemporaryMessageEntry& SetStyle(Styles::ETextType style) {
        Style = style;
        return *this;
    }
    TemporaryMessageEntry& SetDuration(float duration) {
        Duration = duration;
        return *this;
    }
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

// The scene's toast: the last entry posted and what the message panel shows of it. Posting sets
// Entry, which notifies on every post, also one equal to the last; the panel's model resolves it
// into the shown values and the message system counts CurrentDuration down to hiding.
class TemporaryMessagePanelPresenter final : public ITemporaryMessagePanel, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<ITemporaryMessagePanel, Platform::Di::IDisposable>;

    // The last entry posted; none before the first.
    Dudero::MutableProperty<std::optional<TemporaryMessageEntry>> PostedEntry;
    // The resolved text.
    Dudero::MutableProperty<std::string> Label;
    Dudero::MutableProperty<Styles::ETextType> Style{Styles::ETextType::White};
    Dudero::MutableProperty<std::string> IconId;
    Dudero::MutableProperty<bool> IsShow{false};
    // Seconds left to show.
    Dudero::MutableProperty<float> CurrentDuration{0.0f};

    void Entry(const TemporaryMessageEntry& entry) override {
        ++_posted;
        PostedEntry.Value(entry);
    }

    const std::optional<TemporaryMessageEntry>& LastEntry() const { return PostedEntry.Value(); }
    std::int64_t Posted() const { return _posted; }

    void Dispose() override {
        PostedEntry.Dispose();
        Label.Dispose();
        Style.Dispose();
        IconId.Dispose();
        IsShow.Dispose();
        CurrentDuration.Dispose();
    }

private:
    std::int64_t _posted = 0;
};

} // namespace Ui::InventoryUi
