#pragma once

// The presenters the player's status feed writes into. The experience and equipment-status ones are
// least forms, only what the feed writes; their panels complete them.

#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/ListenerList.h"
#include "ui/framework/properties/MutableProperty.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

class ItemsEntity;

namespace Ui::Hud {

class ExperiencePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<void> OnRefresh;
    Dudero::EventProperty<void> OnShowNextLevel;
    Dudero::EventProperty<void> OnOpenLevelUp;
    Dudero::EventProperty<void> LevelChanged;
    // The new level.
    Dudero::EventProperty<std::int32_t> OnLevelUp;
    // Experience over the level's maximum.
    Dudero::MutableProperty<float> ExperienceProgress;
    Dudero::MutableProperty<std::int32_t> Level;
    // The level-up marker and the next level's preview.
    Dudero::MutableProperty<bool> LevelUpShow;
    Dudero::MutableProperty<bool> NextLevelRewardsShow;
    // The items the shown level's blueprints make, in blueprint order.
    Dudero::MutableProperty<std::vector<::Zelk::Storekeeper::ItemId>> Rewards;

    void Dispose() override {
        OnRefresh.Dispose();
        OnShowNextLevel.Dispose();
        OnOpenLevelUp.Dispose();
        LevelChanged.Dispose();
        OnLevelUp.Dispose();
        ExperienceProgress.Dispose();
        Level.Dispose();
        LevelUpShow.Dispose();
        NextLevelRewardsShow.Dispose();
        Rewards.Dispose();
    }
};

// Values by slot key, in the slot order they were made with. Changed in place without a call; the
// listeners hear the whole dictionary when it is fired.
template <typename T>
class SlotDictionary final {
public:
    using Entries = std::vector<std::pair<std::string, T>>;
    using Listener = Dudero::Delegate<void(const Entries&)>;

    explicit SlotDictionary(const std::vector<std::string>& keys) {
        _entries.reserve(keys.size());
        for (const std::string& key : keys) _entries.emplace_back(key, T{});
    }
    SlotDictionary(const SlotDictionary&) = delete;
    SlotDictionary& operator=(const SlotDictionary&) = delete;

    const Entries& Value() const { return _entries; }
    // The key's value; none for a key the dictionary was not made with.
    const T* Find(std::string_view key) const {
        for (const auto& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Sets a known key's value without a call; an unknown key is left out.
    void Set(std::string_view key, T value) {
        for (auto& entry : _entries)
            if (entry.first == key) entry.second = std::move(value);
    }

    void Subscribe(Listener listener, bool andCall) {
        _listeners.Add(std::move(listener), "Already subscribed! ", Name());
        if (andCall) Fire();
    }
    void Unsubscribe(const Listener& listener) { _listeners.Remove(listener, "Not subscribed! ", Name()); }
    void Fire() {
        _listeners.Fire([this] { return std::forward_as_tuple(std::as_const(_entries)); }, Name());
    }
    // Forgets every listener and sets every value back to its default; the keys stay.
    void Dispose() {
        _listeners.Clear();
        for (auto& entry : _entries) entry.second = T{};
    }
    std::size_t ListenerCount() const { return _listeners.Count(); }

private:
    static auto Name() {
        return [] { return std::string("SlotDictionary"); };
    }

    Entries _entries;
    Dudero::ListenerList<const Entries&> _listeners;
};

class EquipmentsStatusPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // The slot keys in order, each the marker's element name under the panel.
    static const std::vector<std::string>& SlotKeys() {
        static const std::vector<std::string> keys{"HeadDurability", "BodyDurability",  "LegsDurability",
                                                   "FootDurability", "MeleeDurability", "RangedDurability"};
        return keys;
    }

    using EquippedSlots = SlotDictionary<bool>::Entries;
    using DurabilitySlots = SlotDictionary<float>::Entries;

    // The changed item, equipped by the player.
    Dudero::EventProperty<ItemsEntity*> OnRefresh;
    // Each slot's durability over its maximum, 0 to 1.
    SlotDictionary<float> Durability{SlotKeys()};
    // Whether something is equipped in each slot.
    SlotDictionary<bool> Equipped{SlotKeys()};

    void Dispose() override {
        OnRefresh.Dispose();
        Durability.Dispose();
        Equipped.Dispose();
    }
};

// The quick-use button: what lies in the quick slot and the taps on it.
class QuickUsePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<void> OnUse;
    Dudero::EventProperty<void> OnRefresh;
    Dudero::MutableProperty<std::string> ItemIcon;
    Dudero::MutableProperty<std::int32_t> ItemCount;
    // Something lies in the quick slot.
    Dudero::MutableProperty<bool> Equipped;

    void Dispose() override {
        OnUse.Dispose();
        OnRefresh.Dispose();
        ItemIcon.Dispose();
        ItemCount.Dispose();
        Equipped.Dispose();
    }
};

} // namespace Ui::Hud
