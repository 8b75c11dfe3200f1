#pragma once

// The HUD's and the map's download button: the background download's progress and speed on its
// elements under "<window>.DownloadButton", and a tap that opens the download window.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "services/localization/ILocalization.h"
#include "startup/remotecontent/keys/EDownloadStatus.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <string>

class DuderoContext;
class DuderoEntity;
class SharedContext;

namespace Shared {
class SharedContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Download {

class DownloadButtonPresenter;

// What DownloadButtonModel keeps.
struct DownloadButtonModelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    DownloadButtonPresenter& _presenter;
    const Zelk::Localization::ILocalization& _localization;
};

// The button's derived values: the speed between two progress samples in the localized unit, and the
// status's caption key.
class DownloadButtonModel final : public Zelk::Localization::IOnLocalizationChangedListener,
                                  private Platform::Di::Keeps<DownloadButtonModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Localization::IOnLocalizationChangedListener>;

    static constexpr const char* SpeedUnitKey = "Ui.Download.Kbps";

    DownloadButtonModel(const DownloadButtonModelNeeds& needs, ::Shared::SharedContextProvider& shared);

    // The unit word again, and the speed text with it.
    void OnLocalizationChanged() override;
    // Reads the Shared download entity when there is one; without it nothing changes.
    void OnRefresh();
    void OnClick();
    void OnStatus(Ecs::RemoteContent::EDownloadStatus status);
    void OnProgress(float value);
    void OnSpeed(float value);
    // A new download counts from zero.
    void OnReset();

    static std::string CaptionOf(Ecs::RemoteContent::EDownloadStatus status);

private:
    void UpdateSpeedText();

    float _speed = 0.0f;
    std::string _localizationSpeedValue;
    SharedContext& _shared;
};

// What DownloadButtonPanel keeps.
struct DownloadButtonPanelNeeds {
    DownloadButtonPresenter& _presenter;
    DownloadButtonModel& _model;
};

// Builds its element once, under the first window that holds it; every build asks the model to read
// the download again, since the windows build their panels on every showing.
class DownloadButtonPanel final : public Tarvesk::Windows::APanelBuilder,
                                  public Platform::Di::IDisposable,
                                  private Platform::Di::Keeps<DownloadButtonPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    using Keeps::Keeps;

    std::string PanelName() const override { return "DownloadButton"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    // The element name of the built panel; empty before the first build.
    const std::string& BuiltName() const { return _panelName; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;

private:
    std::string _panelName;
    Platform::CompositeDisposable _disposable;
};

} // namespace Ui::Download
