#pragma once

// What the location result screen draws into: its result lines, the loot cells, the buttons, the
// preview picture and the location's icon.

#include "platform/math/Color.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/Image.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "world/map/ui/results/LocationResultRoles.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class Button;
class Label;
class RectTransform;
class ScrollRect;
} // namespace Platform::Ui
namespace Zelk::Localization {
class LocalizationBehaviour;
}
namespace Ui::Styles {
class UiButtonLocalizedBehaviour;
class UiColoredBehaviour;
} // namespace Ui::Styles
namespace Ui::Hints {
class UiButtonElement;
}
namespace Ui::Inventory {
class ColorableCellDrawerView;
}

namespace Ui::LocationResult {

// One result line: a name and a value. A number counts up (or down) from 0 to its value over the
// duration, on unscaled time, once a frame while the line is shown.
class LocationParameterAnimatedBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Name;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Key;
    Platform::Engine::Ref<Platform::Ui::Label> Value;
    // The loop that counts the number; none leaves counting to whoever calls Step.
    Platform::Engine::FrameLoop* Loop = nullptr;

    float _duration = 1.0f;

    void SetName(std::string key);
    // Counts from 0 to the value, each shown number the ceiling, followed by the additive text; the
    // line shows.
    void SetValue(float value, std::string additive);
    void SetString(std::string text);
    void SetKey(std::string key);
    void Hide();

    // One frame of the count: the number at the current time, then the time moves on by the
    // unscaled frame time. Done once the number passes the value; a number that lands exactly on
    // it keeps being written.
    void Step(float unscaledDeltaTime);

    const std::string& NameKey() const { return _nameKey; }
    const std::string& ValueText() const { return _valueText; }
    const std::string& ValueKey() const { return _valueKey; }
    bool Complete() const { return _complete; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Write(std::string text);
    void StartCounting();

    std::string _nameKey;
    std::string _valueText;
    std::string _valueKey;
    float _source = 0.0f;
    float _target = 0.0f;
    float _currentTime = 0.0f;
    std::string _additive;
    bool _complete = true;
    Platform::Ui::FrameStep _step;
};

// One icon of the location's kinds: shown for the kinds its mask names.
class LocationIconBehaviour final : public Platform::Engine::ABehaviour {
public:
    ELocationResultType Type = ELocationResultType::None;
    Platform::Engine::Ref<Platform::Ui::Image> Image;
    Platform::Engine::Ref<Platform::Ui::Image> Background;

    void Set(Platform::Ui::SpriteRef sprite, const Platform::Color& color);
};

class LocationIconSubPanelView final : public Platform::Engine::ABehaviour {
public:
    std::vector<Platform::Engine::Ref<LocationIconBehaviour>> Icons;

    // The first icon whose mask shares a bit with the type; none when there is none.
    LocationIconBehaviour* GetBehaviour(ELocationResultType type) const;
};

class LocationResultPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    std::vector<Platform::Engine::Ref<LocationParameterAnimatedBehaviour>> ResultParameters;
    std::vector<Platform::Engine::Ref<::Ui::Inventory::ColorableCellDrawerView>> Cells;
    Platform::Engine::Ref<::Ui::Styles::UiButtonLocalizedBehaviour> GoMapButton;
    Platform::Engine::Ref<::Ui::Styles::UiButtonLocalizedBehaviour> GoBaseButton;
    Platform::Engine::Ref<::Ui::Styles::UiButtonLocalizedBehaviour> StayButton;
    Platform::Ui::SpriteRef AvailableSprite;
    Platform::Ui::SpriteRef LockedSprite;
    Platform::Color Gray{0.45f, 0.45f, 0.45f, 1.0f};
    Platform::Engine::Ref<Platform::Engine::ABehaviour> GraphicStatus;
    Platform::Engine::Ref<Platform::Ui::Image> PanelBackground;
    Platform::Engine::Ref<Platform::Ui::RectTransform> LootDiscoverBackground;
    float LootDiscoverBackgroundFullY = 0.0f;
    float LootDiscoverBackgroundNotFilledY = 0.0f;
    Platform::Engine::Ref<Platform::Ui::ScrollRect> Scroll;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> IconLabel;
    Platform::Engine::Ref<::Ui::Styles::UiColoredBehaviour> IconColor;
    Platform::Engine::Ref<LocationIconSubPanelView> LocationIcon;
    Platform::Engine::Ref<Platform::Ui::Image> ScrollButtonImage;
    Platform::Engine::Ref<Platform::Ui::Button> ScrollButton;

    // Every cell back to the locked look, hidden; cells are handed out from the first again.
    void ResetCells();
    // The next cell, shown; none once every cell is handed out.
    ::Ui::Inventory::ColorableCellDrawerView* GetEmptyCell();
    // The first line not shown; none when all are.
    LocationParameterAnimatedBehaviour* GetEmptyParameterDrawer() const;

    std::size_t NextCell() const { return _nextCell; }
    // The key the icon's label was last given, for the screens that read it back.
    const std::string& IconLabelKey() const { return _iconLabelKey; }
    void SetIconLabelKey(std::string key);

private:
    std::size_t _nextCell = 0;
    std::string _iconLabelKey;
};

// The element of a styled button: the guidance's button element on the button's object.
::Ui::Hints::UiButtonElement* ElementOf(const ::Ui::Styles::UiButtonLocalizedBehaviour* button);

} // namespace Ui::LocationResult
