#pragma once

// The radio window's card bar ("Root.Radio.Progress"): the day's cards on a delimited bar with the
// day's three chests pinned at their prices, and the card counter.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/guidance/radio/RadioPresenters.h"
#include "ui/guidance/radio/RadioWidgets.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Radio {

class RadioProgressBarModel;

// Its bar and card counter are widgets of its list.
class RadioProgressBarPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// The bar's marks, which the bar's element holds in its GenericObject.
using DelimiterObjects = std::vector<DelimiterObject>;

// What RadioProgressBarPanel keeps.
struct RadioProgressBarPanelNeeds {
    RadioProgressBarPresenter& _presenter;
    RadioProgressBarModel& _model;
    RadioChestWidget::Factory& _chests;
};

class RadioProgressBarPanel final : public Tarvesk::Windows::APanelBuilder,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<RadioProgressBarPanelNeeds> {
public:
    static constexpr std::int32_t ChestCount = 3;
    static constexpr const char* Bar = "Root.Radio.Progress.Bar";
    static constexpr const char* Cards = "Root.Radio.Progress.Cards";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~RadioProgressBarPanel() override;

    std::string PanelName() const override { return "Progress"; }
    void Dispose() override;

    // The bar's marks, as the bar was last given them.
    const DelimiterObjects& Delimiters() const { return *_delimiters; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;

private:
    RadioChestPresenter& CreateButtonPresenter(std::size_t index, DuderoEntity& chest, DuderoEntity& bar);

    std::shared_ptr<DelimiterObjects> _delimiters = std::make_shared<DelimiterObjects>();
    std::vector<std::unique_ptr<RadioChestPresenter>> _chestPresenters;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

inline constexpr std::string_view RadioProgressBarPanelAddress = "Ui/RadioProgressBarPanel";
inline constexpr std::string_view RadioChestWidgetAddress = "Ui/Widgets/RadioChest";

} // namespace Ui::Radio
