#pragma once

// The windows that hold the hint bodies: every hint drawer's view lives in the scene's "Hints"
// window, built at the scene's start so the views exist before the first hint.

#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AContentWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Hints {

class AHintWindows;

// One panel of a hints window, in the order the panels are added.
struct HintPanelRow {
    std::string_view Panel;
    // Adds the panel to the window; none while the panel can't be built yet.
    void (*Add)(AHintWindows& window) = nullptr;
};

class AHintWindows : public Tarvesk::Windows::APrebuildWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow>;

    const std::string& Name() const override { return _name; }

    // The rows skipped because their panel can't be built yet, in table order.
    static std::vector<std::string_view> Missing(std::span<const HintPanelRow> rows);

protected:
    virtual std::span<const HintPanelRow> PanelRows() const = 0;
    void AddControllers() override;

    template <typename TPanel>
    static void Add(AHintWindows& window) {
        window.AddController<TPanel>();
    }

private:
    std::string _name = "Hints";
};

// The gameplay scene's hints window.
class HintWindows final : public AHintWindows {
public:
    static constexpr std::size_t RowCount = 6;
    static const std::array<HintPanelRow, RowCount>& Rows();
    static std::vector<std::string_view> MissingPanels() { return Missing(Rows()); }

protected:
    std::span<const HintPanelRow> PanelRows() const override { return Rows(); }
};

// The map's hints window.
class HintMapWindows final : public AHintWindows {
public:
    static constexpr std::size_t RowCount = 4;
    static const std::array<HintPanelRow, RowCount>& Rows();
    static std::vector<std::string_view> MissingPanels() { return Missing(Rows()); }

protected:
    std::span<const HintPanelRow> PanelRows() const override { return Rows(); }
};

class IWhereToFindWindowContent;

// Where an item can be found, opened for the item a where-to-find element names. The hint systems
// name it by its class from below the screen that draws it: the bound content adds the background
// and the where-to-find panel and takes the item.
class WhereToFindWindow final
    : public Tarvesk::Windows::AContentWindow<Tarvesk::Windows::AWindow, IWhereToFindWindowContent>,
      public Tarvesk::Windows::IPopUp,
      public Tarvesk::Windows::IOpenWindow<Zelk::Storekeeper::ItemId> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<Zelk::Storekeeper::ItemId>>;

    explicit WhereToFindWindow(const std::vector<IWhereToFindWindowContent*>& content) : AContentWindow(content) {}
    WhereToFindWindow() : WhereToFindWindow(std::vector<IWhereToFindWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }
    void Open(const Zelk::Storekeeper::ItemId& item) override;

private:
    std::string _name = "WhereToFind2";
};

// What the where-to-find screen adds to its window.
class IWhereToFindWindowContent {
public:
    virtual ~IWhereToFindWindowContent() = default;
    // The window's panels, in drawing order.
    virtual void AddControllers(WhereToFindWindow::Panels& panels) = 0;
    virtual void OnWindowOpen(const Zelk::Storekeeper::ItemId& item) = 0;
};

inline void WhereToFindWindow::Open(const Zelk::Storekeeper::ItemId& item) {
    if (IWhereToFindWindowContent* content = Content(); content != nullptr) content->OnWindowOpen(item);
}

} // namespace Ui::Hints
