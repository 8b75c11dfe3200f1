#pragma once

// The column of an item's parameters in its descriptions (context menu, hints, station entries): a
// fixed set of rows laid out in the scene, filled from the top and coloured by the style
// configuration. Rows are only shown and hidden, never made.

#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyleEnums.h"
#include "ui/inventory/keys/ItemParameterBehaviour.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Inventory {

class ParameterListBehaviour final : public Platform::Engine::ABehaviour {
public:
    using Style = Ui::Styles::EParameterStyle;

    // The rows, in the order they fill; their number is the list's capacity.
    std::vector<Platform::Engine::Ref<ItemParameterBehaviour>> _parameters;

    // Kept only when none is set yet: one the scene set wins.
    void SetConfig(const Ui::Styles::StyleConfig& config) {
        if (_config == nullptr) _config = &config;
    }
    const Ui::Styles::StyleConfig* Config() const { return _config; }

    // Every row hidden; the next add fills the first row again.
    void Clear() {
        for (const auto& row : _parameters)
            if (ItemParameterBehaviour* live = row.Get()) live->Hide();
        _latest = 0;
    }

    // A value from a character buffer, copied at once.
    void AddParameter(std::string_view name, std::string_view characters, Style style) {
        Fill(Next().SetParameter(name).SetValue(characters), style);
    }
    void AddParameter(std::string_view name, const char* characters, Style style) {
        AddParameter(name, std::string_view(characters != nullptr ? characters : ""), style);
    }
    void AddParameter(std::string_view name, const std::string& value, Style style) {
        Fill(Next().SetParameter(name).SetValue(value), style);
    }
    void AddParameter(std::string_view name, std::int32_t value, Style style) {
        Fill(Next().SetParameter(name).SetValue(value), style);
    }
    void AddParameter(std::string_view name, float value, Style style) {
        Fill(Next().SetParameter(name).SetValue(value), style);
    }
    // "value/max".
    void AddParameter(std::string_view name, std::int32_t value, std::int32_t max, Style style) {
        Fill(Next().SetParameter(name).SetValue(value, max), style);
    }
    void AddPercent(std::string_view name, float value, Style style) {
        Fill(Next().SetParameter(name).SetPercent(value), style);
    }
    // A signed amount: "+3", "-3", "0".
    void AddEffect(std::string_view name, std::int32_t value, Style style) {
        auto& builder = Zelk::Extensions::TimeFormatExtensions::Builder().Clear();
        if (value > 0) builder.Append('+');
        Fill(Next().SetParameter(name).SetValue(builder.Append(value).ToCharArrayAndClear()), style);
    }

    // The next row to fill.
    std::size_t Latest() const { return _latest; }
    std::size_t Capacity() const { return _parameters.size(); }

private:
    // The next free row; an add past the last row is the caller's fault.
    ItemParameterBehaviour& Next() {
        ItemParameterBehaviour* row = _latest < _parameters.size() ? _parameters[_latest].Get() : nullptr;
        if (row == nullptr) {
            throw Platform::Exception("[ParameterListBehaviour] the list '" + Owner().Name() + "' of " +
                                          std::to_string(_parameters.size()) + " rows has no row " +
                                          std::to_string(_latest),
                                      "Give the list's view a row for every parameter its longest description shows");
        }
        ++_latest;
        return *row;
    }

    void Fill(ItemParameterBehaviour& row, Style style) {
        if (_config == nullptr) {
            throw Platform::Exception("[ParameterListBehaviour] the list '" + Owner().Name() +
                                      "' has no style configuration");
        }
        row.SetStyle(_config->GetParameterStyle(style)).Show();
    }

    // The project's configuration, which outlives every scene.
    const Ui::Styles::StyleConfig* _config = nullptr;
    std::size_t _latest = 0;
};

} // namespace Ui::Inventory
