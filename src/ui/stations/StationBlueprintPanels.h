#pragma once

// A station's recipe list: tiles grouped in rows under level headers. Rows and headers are made
// once and reused; a tile's element is made the first time its recipe is laid out and then kept.

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "world/stations/model/Blueprint.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace Platform::Ui
namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class UiColoredBehaviour;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Stations::Ui {

class IStationPanelSelectableListener;

// The interface element name of a recipe's tile: "StationBlueprint." and the blueprint id.
std::string BlueprintTileName(const ::Blueprints::BlueprintId& id);

// One recipe tile's button, as far as a row sets it; the blueprint screens complete it.
class BlueprintButtonBehaviour final : public Platform::Engine::ABehaviour {
public:
    // The gradient's places: the icon active and inactive, the border active, inactive and selected.
    static constexpr float ActiveIconColour = 0.0f;
    static constexpr float InactiveIconColour = 0.3f;
    static constexpr float ActiveBorderColour = 0.3f;
    static constexpr float InactiveBorderColour = 0.55f;
    static constexpr float SelectedBorderColour = 1.0f;

    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Platform::Ui::Label> Label;
    Platform::Engine::Ref<Platform::Ui::Label> Duration;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    // Set in the asset: the border, the selection icon and the colours of the icon and the border.
    Platform::Engine::Ref<Platform::Ui::Image> Border;
    Platform::Engine::Ref<Platform::Engine::SceneObject> SelectIcon;
    Platform::Tween::Gradient Gradient;

    const ::Blueprints::BlueprintId& BlueprintId() const { return _blueprintId; }
    void BlueprintId(::Blueprints::BlueprintId id) { _blueprintId = std::move(id); }
    void SetBlueprint(::Blueprints::BlueprintId id) { BlueprintId(std::move(id)); }
    bool IsAvailable() const { return _available; }
    void IsAvailable(bool available) { SetActive(available); }
    bool IsSelected() const { return _selected; }
    void IsSelected(bool selected) { SetSelected(selected); }

    // The duration's text.
    std::string DurationText() const;
    void DurationText(const std::string& text);
    void SetLabel(const std::string& text);
    void SetIcon(const std::shared_ptr<const Platform::Ui::Sprite>& sprite);
    // Stores the flag and colours the icon and the border by it.
    void SetActive(bool active);
    // Stores the flag, colours the border and shows the selection icon iff selected.
    void SetSelected(bool selected);
    // Click listeners of the button.
    void Subscribe(std::function<void()> action);
    void Unsubscribe();
    // A tile is not an element of its own: its row's panel names it.
    [[noreturn]] DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent);

private:
    void Recolour();

    ::Blueprints::BlueprintId _blueprintId{};
    bool _available = false;
    bool _selected = false;
    std::vector<Platform::Event<>::Token> _clicks;
};

class StationBlueprintTilePanelView final : public Platform::Engine::ABehaviour {
public:
    std::vector<Platform::Engine::Ref<BlueprintButtonBehaviour>> Buttons;
};

class StationBlueprintLevelPanelView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> LevelText;
    Platform::Engine::Ref<::Ui::Styles::UiColoredBehaviour> Colored;
    Platform::Engine::Ref<Platform::Engine::SceneObject> BlockIcon;
};

class StationBlueprintListPanelView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::RectTransform> BlueprintContainer;
};

// What StationBlueprintTilePanel keeps.
struct StationBlueprintTilePanelNeeds {
    const ::Ui::IIconDatabase& _icons;
    DuderoContext& _dudero;
};

// One row of recipe tiles.
class StationBlueprintTilePanel final : private Platform::Di::Keeps<StationBlueprintTilePanelNeeds> {
public:
    // A new row over a new copy of the row's view template.
    class Factory;

    StationBlueprintTilePanel(const StationBlueprintTilePanelNeeds& needs, StationBlueprintTilePanelView& view);
    ~StationBlueprintTilePanel();

    StationBlueprintTilePanelView& View() const { return *_view.Get(); }
    Platform::Engine::SceneObject& Object() const { return _view->Owner(); }
    // Buttons of the row, those still alive.
    std::vector<BlueprintButtonBehaviour*> Buttons() const;
    bool HasFreeButton() const;
    std::int32_t Index() const { return _index; }

    // Each tap calls back with the tapped button's blueprint id.
    void Subscribe(std::function<void(const ::Blueprints::BlueprintId&)> onTap);
    // Lays the blueprint into the next free button; false when the row is full.
    bool Build(const ::Blueprints::Blueprint& blueprint, bool available);
    void Select(const ::Blueprints::BlueprintId& id);
    void Unselect();
    void Clear();

private:
    Platform::Engine::Ref<StationBlueprintTilePanelView> _view;
    void DropClicks();

    std::vector<Zelk::Extensions::ClickSubscription> _clicks;
    std::int32_t _index = 0;
};

class StationBlueprintTilePanel::Factory final : public Platform::Di::Factory<StationBlueprintTilePanel> {
public:
    using Platform::Di::Factory<StationBlueprintTilePanel>::Factory;
};

// What StationBlueprintLevelPanel keeps.
struct StationBlueprintLevelPanelNeeds {
    Zelk::Localization::ILocalization& _localization;
};

// One level header.
class StationBlueprintLevelPanel final : private Platform::Di::Keeps<StationBlueprintLevelPanelNeeds> {
public:
    static constexpr const char* LevelKey = "Ui.Share.Level";

    // A new header over a new copy of the header's view template.
    class Factory;

    StationBlueprintLevelPanel(const StationBlueprintLevelPanelNeeds& needs, StationBlueprintLevelPanelView& view);

    StationBlueprintLevelPanelView& View() const { return *_view.Get(); }
    Platform::Engine::SceneObject& Object() const { return _view->Owner(); }
    void Build(std::int32_t level, bool blocked);
    void Clear();

private:
    Platform::Engine::Ref<StationBlueprintLevelPanelView> _view;
};

class StationBlueprintLevelPanel::Factory final : public Platform::Di::Factory<StationBlueprintLevelPanel> {
public:
    using Platform::Di::Factory<StationBlueprintLevelPanel>::Factory;
};

// Makes the views of rows and headers by hand, where no scene's templates do.
class IStationBlueprintViewFactory {
public:
    virtual ~IStationBlueprintViewFactory() = default;
    virtual StationBlueprintTilePanelView& CreateRow() = 0;
    virtual StationBlueprintLevelPanelView& CreateHeader() = 0;
};

// The rows and headers of the list and laying a station's recipes into them.
class StationBlueprintPanel final : public Platform::Di::IDisposable {
public:
    static constexpr std::size_t RowCount = 10;
    static constexpr std::size_t HeaderCount = 5;

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // Rows and headers from the scene's factories, over its templates.
    StationBlueprintPanel(StationBlueprintTilePanel::Factory& rows, StationBlueprintLevelPanel::Factory& headers);
    // Rows and headers over views made by hand.
    StationBlueprintPanel(Platform::Di::ByHand, IStationBlueprintViewFactory& views, const ::Ui::IIconDatabase& icons,
                          DuderoContext& dudero, Zelk::Localization::ILocalization& localization);
    ~StationBlueprintPanel() override;

    // Makes the rows and headers the first time, then attaches and clears them.
    void Initialize(Platform::Ui::RectTransform& container,
                    std::function<void(const ::Blueprints::BlueprintId&)> onTap);
    // Lays out the station's active item recipes by level. What does not fit five headers and ten
    // rows is left out, with an error naming the station.
    void Refresh(StructureEntity& station);
    void Select(const ::Blueprints::BlueprintId& id);
    void Unselect();
    void Clear();
    void Dispose() override;

    const std::array<std::unique_ptr<StationBlueprintTilePanel>, RowCount>& Rows() const { return _buttonsPanel; }
    const std::array<std::unique_ptr<StationBlueprintLevelPanel>, HeaderCount>& Headers() const { return _levelsPanel; }

private:
    Platform::CompositeDisposable _disposable;
    std::array<std::unique_ptr<StationBlueprintTilePanel>, RowCount> _buttonsPanel;
    std::array<std::unique_ptr<StationBlueprintLevelPanel>, HeaderCount> _levelsPanel;
    std::function<std::unique_ptr<StationBlueprintTilePanel>()> _makeRow;
    std::function<std::unique_ptr<StationBlueprintLevelPanel>()> _makeHeader;
    Platform::Ui::RectTransform* _container = nullptr;
    bool _made = false;
};

// What StationBlueprintListPanel keeps.
struct StationBlueprintListPanelNeeds {
    StationBlueprintPanel& _panel;
};

// The recipe list of a station screen.
class StationBlueprintListPanel final : private Platform::Di::Keeps<StationBlueprintListPanelNeeds> {
public:
    using Keeps::Keeps;

    void SetView(StationBlueprintListPanelView& view, IStationPanelSelectableListener& listener);
    void Open(StructureEntity& station);
    void Select(const ::Blueprints::BlueprintId& id);
    void OnSelect(const ::Blueprints::BlueprintId& id);
    void OnHide() { _panel.Clear(); }

private:
    StationBlueprintListPanelView* _view = nullptr;
    IStationPanelSelectableListener* _listener = nullptr;
};

} // namespace Stations::Ui
