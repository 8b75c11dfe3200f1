#pragma once

// The windows that hold the hint bodies: every hint drawer's view lives in the scene's "Hints"
// window, built at the scene's start so the views exist before the first hint.

#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <array>
#include <optional>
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

// Where an item can be found, opened for the item a where-to-find element names. The least form:
// it keeps the item it was opened for until its own screen comes.
class WhereToFindWindow final : public Tarvesk::Windows::StandInWindow<>,
                                public Tarvesk::Windows::IPopUp,
                                public Tarvesk::Windows::IOpenWindow<Zelk::Storekeeper::ItemId> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<Zelk::Storekeeper::ItemId>>;

    WhereToFindWindow() : Tarvesk::Windows::StandInWindow<>("WhereToFind2") {}

    void Open(const Zelk::Storekeeper::ItemId& item) override { _itemId = item; }
    // The item of the last open.
    const std::optional<Zelk::Storekeeper::ItemId>& ItemId() const { return _itemId; }

private:
    std::optional<Zelk::Storekeeper::ItemId> _itemId;
};

} // namespace Ui::Hints
