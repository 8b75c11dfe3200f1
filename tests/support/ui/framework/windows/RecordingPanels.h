#pragma once

// The panel scene's recording parts: a view, panel builders and windows that write every call into
// the scene's one log, so a test compares the exact order of calls.

#include "platform/di/Injection.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <functional>
#include <string>

namespace Support::Windows {

// A panel view that records its shows, hides and reorders, and can fail its show or hide.
class RecordingView : public Tarvesk::Windows::PanelView {
public:
    RecordingView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler,
                  CallRecorder& log, std::string name);

    Platform::Tasks::Task<> Show() override;
    Platform::Tasks::Task<> Hide() override;
    void SetAsLastSibling() override;

    bool failHide = false;

private:
    CallRecorder& _log;
    std::string _name;
};

// A panel builder that records its loads, element builds, hooks, shows and hides.
class RecordingPanel : public Tarvesk::Windows::APanelBuilder {
public:
    explicit RecordingPanel(CallRecorder& log) : _log(log) {}

    Platform::Tasks::Task<> LoadPanel() override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    Platform::Tasks::Task<> Show() override;
    Platform::Tasks::Task<> Hide() override;

protected:
    void BindViews(DuderoContext&) override;
    void BindModels() override;
    void Activate() override;
    void OnShowBegin() override;
    void OnShow() override;
    void OnHideBegin() override;
    void OnHide() override;

private:
    void Write(const std::string& call);
    CallRecorder& _log;
};

#define SUPPORT_RECORDING_PANEL(Name)                                                                                  \
    class Name final : public RecordingPanel {                                                                         \
    public:                                                                                                            \
        using RecordingPanel::RecordingPanel;                                                                          \
    }
SUPPORT_RECORDING_PANEL(TitlePanel);
SUPPORT_RECORDING_PANEL(CurrencyPanel);
SUPPORT_RECORDING_PANEL(StashPanel);
#undef SUPPORT_RECORDING_PANEL

// A window that records its hooks; its panels are given as a list of adders.
class RecordingWindow : public Tarvesk::Windows::AWindow {
public:
    RecordingWindow(CallRecorder& log, std::string name);

    const std::string& Name() const override;

    std::function<void(RecordingWindow&)> addControllers;

    template <typename TBuilder>
    TBuilder& Add() {
        return AddController<TBuilder>();
    }
    Platform::Tasks::Task<> LoadAll();

protected:
    void AddControllers() override;
    void Open() override;
    void BeforeHide() override;
    void Hide() override;
    void Back(bool isOpenedAsMain, bool isCurrentPopup) override;

private:
    CallRecorder& _log;
    std::string _name;
};

// What PrebuiltWindow keeps.
struct PrebuiltWindowNeeds {
    CallRecorder& _log;
};

class PrebuiltWindow : public Tarvesk::Windows::APrebuildWindow, private Platform::Di::Keeps<PrebuiltWindowNeeds> {
public:
    using Keeps::Keeps;
    const std::string& Name() const override;
    std::function<void(PrebuiltWindow&)> addControllers;
    template <typename TBuilder>
    TBuilder& Add() {
        return AddController<TBuilder>();
    }

protected:
    void AddControllers() override;
    void Open() override;

private:
    std::string _name = "Prebuilt";
};

} // namespace Support::Windows
