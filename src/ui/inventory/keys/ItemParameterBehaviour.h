#pragma once

// One row of an item's parameter list: a name and a coloured value. Numbers are written through
// the shared character buffer, so refilling a row allocates nothing once its labels have grown.

#include "core/text/StringFast.h"
#include "core/text/TimeFormatExtensions.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/framework/styles/StyleRecords.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Ui::Inventory {

class ItemParameterBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> Parameter;
    Platform::Engine::Ref<Platform::Ui::Label> Value;

    ItemParameterBehaviour& SetParameter(std::string_view name) {
        if (Platform::Ui::Label* label = Parameter.Get()) label->SetCharArray(name);
        return *this;
    }
    ItemParameterBehaviour& SetValue(const std::string& value) {
        if (Platform::Ui::Label* label = Value.Get()) label->Text(value);
        return *this;
    }
    // From a character buffer, copied at once.
    ItemParameterBehaviour& SetValue(std::string_view characters) {
        if (Platform::Ui::Label* label = Value.Get()) label->SetCharArray(characters);
        return *this;
    }
    ItemParameterBehaviour& SetValue(const char* characters) {
        return SetValue(std::string_view(characters != nullptr ? characters : ""));
    }
    ItemParameterBehaviour& SetValue(std::int32_t value) {
        return SetValue(Builder().Append(value).ToCharArrayAndClear());
    }
    ItemParameterBehaviour& SetValue(float value) { return SetValue(Builder().Append(value).ToCharArrayAndClear()); }
    // "value/max".
    ItemParameterBehaviour& SetValue(std::int32_t value, std::int32_t max) {
        return SetValue(Builder().Append(value).Append('/').Append(max).ToCharArrayAndClear());
    }
    // The fraction as a whole percentage, halves rounded to even: 0.125 reads "12%".
    ItemParameterBehaviour& SetPercent(float value) {
        return SetValue(Builder().Append(RoundToEven(value * 100.0F)).Append('%').ToCharArrayAndClear());
    }
    // Only the value takes the colour; the name keeps its own.
    ItemParameterBehaviour& SetStyle(const Ui::Styles::ParameterStyle& style) {
        if (Platform::Ui::Label* label = Value.Get()) label->SetColor(style.Color);
        return *this;
    }
    ItemParameterBehaviour& Show() {
        Owner().SetActive(true);
        return *this;
    }
    ItemParameterBehaviour& Hide() {
        Owner().SetActive(false);
        return *this;
    }

    // The nearest whole number, halves to even; held within the int range (NaN is 0).
    static std::int32_t RoundToEven(float value) {
        if (std::isnan(value)) return 0;
        const double rounded = std::nearbyint(static_cast<double>(value));
        if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
            return std::numeric_limits<std::int32_t>::max();
        if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(rounded);
    }

private:
    static Zelk::Extensions::StringFast& Builder() { return Zelk::Extensions::TimeFormatExtensions::Builder().Clear(); }
};

} // namespace Ui::Inventory
