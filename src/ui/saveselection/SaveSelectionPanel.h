#pragma once

// The save selection window during play, opened after a sign-in found a cloud save for the
// account: its one panel builds only its own element and drives the cards and buttons itself.

#include "persistence/cloud/ServerSaveRecords.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <optional>
#include <string>

namespace Ui::SaveSelectionUi {

class SaveSelectionPanelModel;
class SaveSelectionPanelPresenter;
class SaveSelectionPanelView;

// What SaveSelectionPanel keeps.
struct SaveSelectionPanelNeeds {
    SaveSelectionPanelModel& _model;
    SaveSelectionPanelPresenter& _presenter;
};

class SaveSelectionPanel final : public Tarvesk::Windows::APanelBuilder,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<SaveSelectionPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit SaveSelectionPanel(const SaveSelectionPanelNeeds& needs);
    ~SaveSelectionPanel() override;

    // The panel's element alone, made once; the view's widgets get no elements of their own.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The view's buttons, the model's subscriptions and the cards; an entry already there is
    // passed again so the model sees it.
    void Initialize();
    void BuildView();
    void BuildModel();
    void OnData();
    void Open(const Zelk::ServerSave::OutputDataFromServer& data);
    void Dispose() override;

private:
    SaveSelectionPanelView& View() const;
    void OnDataChanged(const std::optional<Zelk::ServerSave::OutputDataFromServer>& data);

    Platform::CompositeDisposable _subscriptions;
    bool _modelBound = false;
};

// What SaveSelectionPanelWindow keeps: the scene's one panel, also its panel list's.
struct SaveSelectionPanelWindowNeeds {
    SaveSelectionPanel& _panel;
};

// "SaveSelection": opened only with the cloud entry to offer.
class SaveSelectionPanelWindow final : public Tarvesk::Windows::AWindow,
                                       public Tarvesk::Windows::IArgumentWindow,
                                       public Tarvesk::Windows::IOpenWindow<Zelk::ServerSave::OutputDataFromServer>,
                                       private Platform::Di::Keeps<SaveSelectionPanelWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow,
                                               Tarvesk::Windows::IOpenWindow<Zelk::ServerSave::OutputDataFromServer>>;

    static constexpr const char* WindowName = "SaveSelection";

    explicit SaveSelectionPanelWindow(const SaveSelectionPanelWindowNeeds& needs) : Keeps(needs) {}

    const std::string& Name() const override { return _name; }
    void Open(const Zelk::ServerSave::OutputDataFromServer& data) override;

protected:
    void AddControllers() override;

private:
    std::string _name = WindowName;
};

} // namespace Ui::SaveSelectionUi
