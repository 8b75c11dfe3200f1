/*
 * Shows a vehicle's raid: its camps, fuel, prices, rewards and timer. The opener passes the
 * station to the window and on to the panel, which stores its id in the presenter. The presenter
 * is the shared state between both sides: BindViews makes elements follow its properties and turns
 * clicks into its events, and BindModels hands those events to the model and processor. Elements
 * are found by the panel's name plus a suffix, so renaming one in the asset cuts it off from its
 * data.
 */
#include "world/map/ui/raid/RaidPanel.h"

#include "core/strings/StringExtensions.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TemplateParts.h"
#include "progression/raids/RaidPanelPresenter.h"
#include "services/analytics/reporters/trade/RaidAnalytics.h"
#include "services/localization/LocalizedBehaviours.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/map/ui/raid/RaidPanelModel.h"
#include "world/map/ui/raid/RaidProcessors.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Ui::Raid {

using Ecs::Duderos::AnyObject;
using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Raids::ERaidDifficult;
using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::RefTo;

// ---- The camp widget ----

DuderoEntity* RaidCampWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // The widget listens to its own element: RaidPanel writes the camp, selection and icon there,
    // and the handlers below redraw the matching parts.
    element->AddOnGenericObjectChangedListener(this);
    element->AddOnSelectedChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->ReplaceString("");
    return element;
}

void RaidCampWidget::OnGenericObjectChanged(DuderoEntity& element) {
    // Takes a shared copy first, because the element's object is emptied before the camp is read.
    const std::shared_ptr<RaidEntity> held = element.genericObject().Value.As<RaidEntity>();
    // An empty holder, like the one written just below, ends here, so clearing the object cannot
    // start another redraw.
    if (!held) return;
    RaidEntity& camp = *held;
    element.ReplaceGenericObject(AnyObject());
    element.ReplaceString(camp.hasPreset() ? camp.preset().Name : std::string());
    const bool complete = camp.isComplete();
    if (SceneObject* box = _notCompleted.Get()) box->SetActive(!complete);
    if (SceneObject* sticker = _completed.Get()) sticker->SetActive(complete);
    // A camp without a difficulty falls back to the enum's zero value.
    const ERaidDifficult difficulty = camp.hasDifficult() ? camp.difficult().Value : ERaidDifficult{};
    if (auto* label = _difficulty.Get()) label->SetKey("ERaidDifficult", Ecs::Raids::ToString(difficulty));
    if (auto* label = _difficultyColor.Get(); label != nullptr && _style != nullptr) {
        // Gray stays for a difficulty other than the three tested below.
        Ui::Styles::ETextType text = Ui::Styles::ETextType::GrayDBDBDB;
        if (difficulty == ERaidDifficult::Easy) text = Ui::Styles::ETextType::Lightblue;
        if (difficulty == ERaidDifficult::Medium) text = Ui::Styles::ETextType::LightGreen;
        if (difficulty == ERaidDifficult::Hard) text = Ui::Styles::ETextType::Red;
        label->SetColor(_style->GetColor(text));
    }
    if (auto* label = _raidName.Get()) label->SetKey("Raid.Easy_1");
    if (auto* group = _group.Get()) {
        // Both branches are set because a slot can be given another camp later: a completed one is
        // half transparent and takes no input, an open one gets full opacity and input back.
        group->Alpha(complete ? 0.5f : 1.0f);
        group->Interactable(!complete);
    }
    // A camp without a cost shows 0.
    if (auto* label = _fuelCount.Get()) label->Text(std::to_string(camp.hasCost() ? camp.cost().Value : 0));
}

void RaidCampWidget::OnSelectedChanged(DuderoEntity& element) {
    if (SceneObject* selector = _selector.Get()) selector->SetActive(element.isSelected());
}

void RaidCampWidget::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_image, element); }

// Parts are kept as references and resolved with Get() at each use; one that is not set or no
// longer resolves is skipped there. Set them before the first camp arrives, or that redraw passes
// them by.
void RaidCampWidget::SetParts(SceneObject& selector, SceneObject& notCompleted, SceneObject& completed,
                              Platform::Ui::Image& image, Platform::Ui::CanvasGroup& group) {
    _selector = selector.GetRef();
    _notCompleted = notCompleted.GetRef();
    _completed = completed.GetRef();
    _image = RefTo(image);
    _group = RefTo(group);
}

// The difficulty needs two parts: one behaviour takes the localization key for the text, the label
// takes the color.
void RaidCampWidget::SetLabels(Zelk::Localization::LocalizationBehaviour& raidName,
                               Zelk::Localization::LocalizationBehaviour& difficulty,
                               Platform::Ui::Label& difficultyColor, Platform::Ui::Label& fuelCount) {
    _raidName = RefTo(raidName);
    _difficulty = RefTo(difficulty);
    _difficultyColor = RefTo(difficultyColor);
    _fuelCount = RefTo(fuelCount);
}

// ---- The panel ----

namespace {

// The panel's element by its suffix, or by the format with the panel's name and an index.
DuderoEntity* Part(DuderoContext& context, const std::string& panel, std::string_view suffix) {
    // For a panel named P, the suffix ".AttackButton" looks up "P.AttackButton"; the suffix brings
    // its own dot.
    return DuderoContextExtensions::Find(context, panel + std::string(suffix));
}

// Here the dot after the panel's name is added: for a panel named P, "CampButton.Camp" with index
// 2 gives "P.CampButton.Camp2", and "ToolIcon." with 0 gives "P.ToolIcon.0".
DuderoEntity* Slot(DuderoContext& context, const std::string& panel, std::string_view part, std::int32_t index) {
    return DuderoContextExtensions::Find(context, panel + "." + std::string(part) + std::to_string(index));
}

// Subscribes without the immediate call: the element follows the next change.
template <typename T, typename F>
void Follow(Dudero::MutableProperty<T>& property, const RaidPanel& key, F&& apply) {
    property.Subscribe(Dudero::Delegate<void(const T&)>::Of(key, std::forward<F>(apply)), false);
}

} // namespace

// An empty name means the views were not bound yet. Later calls look the element up by the name
// BindViews stored and reuse it; if the lookup finds nothing, the panel is built again.
DuderoEntity* RaidPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = _panelName.empty() ? nullptr : DuderoContextExtensions::Find(context, _panelName);
    if (element == nullptr) {
        _context = &context;
        element = APanelBuilder::BuildHierarchy(context, parent);
    }
    // Fired for a new and a reused element alike, so the model's OnOpen runs on each build. It has
    // to come after the build, since Follow does not replay values set before the binding.
    _presenter.OnOpen.Fire();
    return element;
}

void RaidPanel::Open(StructureEntity& station) { _presenter.StationId.Value(station.id().Value); }

void RaidPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    // Each lookup below starts with this element's name, so nothing can be bound without it.
    if (panel == nullptr) throw Platform::Exception("[RaidPanel] Views bound before the panel's element exists");
    _panelName = panel->name().Value;
    const std::string name = _panelName;
    // The handlers outlive this call: they copy the name but hold the context by pointer, so the
    // context must live as long as the subscriptions.
    DuderoContext* live = &context;
    Ecs::Raids::RaidPanelPresenter& presenter = _presenter;

    // The outer lambda may capture locals by reference because it runs only within this method;
    // the stored click handler keeps just the presenter's event. A missing button is logged and
    // the remaining ones are still bound.
    const auto click = [&](std::string_view suffix, Platform::Event<>& event) {
        if (DuderoEntity* button = Part(context, name, suffix))
            DuderoContextExtensions::SubscribeOnClick(*button, [&event](DuderoEntity&) { event.Fire(); });
        else
            D::Error("[RaidPanel] The panel has no element \"" + name + std::string(suffix) + "\"");
    };
    click(".AttackButton", presenter.OnEnter);
    click(".RefillButton", presenter.OnRefill);
    click(".UpdateButton", presenter.OnUpdate);

    for (std::int32_t i = 0; i < Camps; ++i) {
        if (DuderoEntity* button = Slot(context, name, "CampButton.Camp", i)) {
            DuderoContextExtensions::SubscribeOnClick(*button, [&presenter, i](DuderoEntity&) {
                const std::vector<RaidEntity*>& camps = presenter.Elements.Value();
                // A slot beyond the raid's camps shows nothing, so its click does nothing.
                if (static_cast<std::size_t>(i) >= camps.size()) return;
                // The camp goes first: the model's OnSelected hears of it before the index moves
                // the highlight.
                presenter.Selected.Value(camps[static_cast<std::size_t>(i)]);
                presenter.SelectedIndex.Value(i);
            });
        }
    }

    // Looks the element up at each change instead of keeping a pointer, so one that is gone is
    // passed over. Unlike a missing button above, this is not logged.
    const auto set = [live, name](std::string_view suffix, auto&& apply) {
        if (DuderoEntity* element = Part(*live, name, suffix)) apply(*element);
    };

    // The attack and refill buttons swap places: one shows exactly when the other is hidden.
    Follow(presenter.CanAttack, *this, [set](const bool& can) {
        set(".AttackButton", [can](DuderoEntity& e) { e.isVisible(can); });
        set(".RefillButton", [can](DuderoEntity& e) { e.isVisible(!can); });
    });
    Follow(presenter.Elements, *this, [live, name](const std::vector<RaidEntity*>& camps) {
        for (std::int32_t i = 0; i < Camps; ++i) {
            // With two camps, slots 0 and 1 are filled and any later ones are hidden, button and
            // information alike.
            const bool filled = static_cast<std::size_t>(i) < camps.size();
            if (DuderoEntity* button = Slot(*live, name, "CampButton.Camp", i)) button->isVisible(filled);
            DuderoEntity* info = Slot(*live, name, "CampInformation.Camp", i);
            if (info == nullptr) continue;
            info->isVisible(filled);
            if (!filled) continue;
            RaidEntity* camp = camps[static_cast<std::size_t>(i)];
            // An icon id of "Forest" becomes "Location.Forest.Icon".
            info->ReplaceIconId("Location." + (camp->hasIconId() ? camp->iconId().Value : std::string()) + ".Icon");
            // The widget takes the camp and clears it again; nothing owns the entity through it.
            info->ReplaceGenericObject(AnyObject::Of(std::shared_ptr<RaidEntity>(camp, [](RaidEntity*) {})));
        }
    });
    Follow(presenter.SelectedIndex, *this, [live, name](const std::int32_t& index) {
        // Goes through all slots so that the one selected before is switched off; an index outside
        // the slots leaves none selected.
        for (std::int32_t i = 0; i < Camps; ++i)
            if (DuderoEntity* info = Slot(*live, name, "CampInformation.Camp", i)) info->isSelected(i == index);
    });
    Follow(presenter.TimeRemain, *this, [set](const double& time) {
        set(".TimerValue", [time](DuderoEntity& e) { DuderoContextExtensions::SetTimer(e, time); });
    });
    // The handler keeps the suffix as a string_view after this call ends, so pass string literals
    // or text that lives as long as the subscription.
    const auto level = [this, set](Dudero::MutableProperty<std::int32_t>& property, std::string_view suffix) {
        Follow(property, *this, [set, suffix](const std::int32_t& value) {
            set(suffix, [value](DuderoEntity& e) { e.ReplaceLevel(value); });
        });
    };
    level(presenter.EnemyPower, ".EnemyStrengthCountLabel");
    level(presenter.Monsters, ".MutantsCampCountLabel");
    level(presenter.Danger, ".DangerCounter");
    level(presenter.AttackPrice, ".AttackButtonPrice");
    level(presenter.SearchPrice, ".FindButtonPrice");
    Follow(presenter.Tools, *this, [live, name](const std::vector<Zelk::Storekeeper::ItemId>& tools) {
        for (std::int32_t i = 0; i < ToolIcons; ++i) {
            DuderoEntity* icon = Slot(*live, name, "ToolIcon.", i);
            if (icon == nullptr) continue;
            const bool shown = static_cast<std::size_t>(i) < tools.size();
            icon->isVisible(shown);
            // A hidden slot keeps its old icon, since there is no tool to read one from.
            if (shown) icon->ReplaceIconId(tools[static_cast<std::size_t>(i)].Value());
        }
    });
    Follow(presenter.Rewards, *this, [set](const std::vector<Dudero::RewardItem>& rewards) {
        set(".RewardsPreview", [&rewards](DuderoEntity& e) {
            // The element gets its own copy of the list, so a later change in the presenter does
            // not alter or free what it holds.
            e.ReplaceGenericObject(AnyObject::Of(std::make_shared<std::vector<Dudero::RewardItem>>(rewards)));
        });
    });
    // The host name is used as a localization key, not as finished text.
    Follow(presenter.HostName, *this, [set](const std::string& host) {
        set(".HostNameLabel", [&host](DuderoEntity& e) { e.ReplaceLocalizationKey(host); });
    });
    Follow(presenter.RefillPrice, *this, [set](const std::int32_t& price) {
        set(".RefillButtonPrice", [price](DuderoEntity& e) {
            // A price of 25 reads "(25)".
            e.ReplaceLabel(Zelk::Extensions::StringExtensions::FormatFrom("({0})", price));
        });
    });
    // Fuel 30 of 120 fills the bar to 0.25. The casts keep the fraction, which integer division
    // would cut to 0, and the lower bound of 1 avoids dividing by zero when the maximum is 0.
    const auto fill = [set, &presenter] {
        const float share =
            static_cast<float>(presenter.Fuel.Value()) / static_cast<float>(std::max(presenter.MaxFuel.Value(), 1));
        set(".ProgressBarFill", [share](DuderoEntity& e) { e.ReplaceFloat(share); });
    };
    Follow(presenter.Fuel, *this, [fill, set](const std::int32_t& fuel) {
        fill();
        set(".FuelCount", [fuel](DuderoEntity& e) { e.ReplaceLevel(fuel); });
    });
    // The share depends on both numbers, so a new maximum redraws the bar too; the fuel count
    // itself stays as it is.
    Follow(presenter.MaxFuel, *this, [fill](const std::int32_t&) { fill(); });
    Ecs::Analytics::RaidAnalytics& analytics = _analytics;
    Follow(presenter.IsCompleted, *this, [set, &presenter, &analytics](const bool& completed) {
        set(".RightPanelDefaultState", [completed](DuderoEntity& e) { e.isVisible(!completed); });
        set(".RightPanelSearchState", [completed](DuderoEntity& e) { e.isVisible(completed); });
        // The flag lives in the presenter and is set before the report, so further completions do
        // not report again while it stays true.
        if (completed && !presenter.RaidsOffAnalyticsSended.Value()) {
            presenter.RaidsOffAnalyticsSended.Value(true);
            analytics.TimerShow();
        }
    });
}

void RaidPanel::BindModels() {
    RaidPanelModel& model = _model;
    IRaidProcessor& processor = _processor;
    Ecs::Raids::RaidPanelPresenter& presenter = _presenter;
    // Pairs each subscription with its removal in _disposable. The removal refers to the
    // presenter's event, which must therefore still exist when _disposable runs it.
    const auto token = [this](Platform::Event<>& event, std::function<void()> handler) {
        const Platform::Event<>::Token id = event.Subscribe(std::move(handler));
        _disposable.Add([&event, id] { event.Unsubscribe(id); });
    };
    token(presenter.OnOpen, [&model] { model.OnOpen(); });
    token(presenter.OnFuel, [&model] { model.RefreshFuel(); });
    token(presenter.OnEnter, [&model] { model.OnEnter(); });
    token(presenter.OnRefill, [&model] { model.OnRefill(); });
    // The update goes to the processor first; the model's OnUpdate is handed over as a callback,
    // so it runs when the processor calls it and not directly on the click.
    token(presenter.OnUpdate, [&model, &processor] { processor.Update([&model] { model.OnUpdate(); }); });
    // Selected is a property and not an event, so it is followed under the panel's key instead of
    // through a token.
    Follow(presenter.Selected, *this, [&model](RaidEntity* const& camp) { model.OnSelected(camp); });
}

void RaidPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    // Fuel is refreshed before the panel is marked active, so whatever reacts to IsActive comes
    // after that refresh.
    _presenter.OnFuel.Fire();
    _presenter.IsActive.Value(true);
}

void RaidPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    _presenter.IsActive.Value(false);
}

// ---- The window and its opener ----

void RaidWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    // Two of the panels are remembered: this one receives the station when the window opens, the
    // top label receives the title.
    _panel = &AddController<RaidPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void RaidWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
}

// The overload that receives the opener's argument. It needs AddControllers to have run, since the
// station is passed on through _panel; a null station or a missing panel throws before anything is
// stored.
void RaidWindow::Open(StructureEntity* const& station) {
    if (station == nullptr) throw Platform::Exception("[RaidWindow] opened with no station");
    if (_panel == nullptr) {
        throw Platform::Exception("[RaidWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _panel->Open(*station);
}

void RaidOpener::Open(StructureEntity& vehicle) {
    // The explicit StructureEntity* argument type matches the window's Open overload that takes a
    // station; the vehicle itself serves as that station.
    _windows.OpenWindow<RaidWindow, StructureEntity*>(&vehicle, Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ui::Raid
