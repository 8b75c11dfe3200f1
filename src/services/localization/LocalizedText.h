#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zelk::Localization {

// A looked-up text: a row's stored text (shared, not copied, and absent while no text table has
// filled the row) or, for a key that no row has, the key itself.
class LocalizedText {
public:
    static LocalizedText Stored(const std::optional<std::string>& text) { return LocalizedText(&text); }
    static LocalizedText Missing(std::string key) {
        LocalizedText text(nullptr);
        text._own = std::move(key);
        return text;
    }

    // A known row whose text no table has given yet.
    bool IsAbsent() const { return _stored != nullptr && !_stored->has_value(); }
    bool IsFound() const { return _stored != nullptr; }
    // The empty view for an absent text.
    std::string_view View() const {
        if (_stored == nullptr) return _own;
        return _stored->has_value() ? std::string_view(**_stored) : std::string_view();
    }
    std::string Str() const { return std::string(View()); }

    friend bool operator==(const LocalizedText& text, std::string_view value) {
        return !text.IsAbsent() && text.View() == value;
    }

private:
    explicit LocalizedText(const std::optional<std::string>* stored) : _stored(stored) {}

    const std::optional<std::string>* _stored;
    std::string _own;
};

} // namespace Zelk::Localization
