#pragma once

#include "platform/di/Injection.h"
#include "services/localization/ILocalization.h"
#include "startup/remotecontent/keys/EDownloadStatus.h"

#include <string>

class SharedContext;

namespace Shared {
class SharedContextProvider;
}

namespace Ui::Download {

class DownloadPanelPresenter;

// What DownloadPanelModel keeps.
struct DownloadPanelModelNeeds {
    DownloadPanelPresenter& _presenter;
    const Zelk::Localization::ILocalization& _localization;
};

// The download window's texts and derived values: the speed between two progress samples, the
// remaining time, the sizes and the status's icon and keys.
class DownloadPanelModel final : public Zelk::Localization::IOnLocalizationChangedListener,
                                 private Platform::Di::Keeps<DownloadPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Localization::IOnLocalizationChangedListener>;

    static constexpr const char* SpeedUnitKey = "Ui.Download.Kbps";
    static constexpr const char* SizeUnitKey = "Ui.Download.Mb";

    DownloadPanelModel(const DownloadPanelModelNeeds& needs, ::Shared::SharedContextProvider& shared);

    // The unit words again, and the speed text with them.
    void OnLocalizationChanged() override;

    // Reads the Shared download entity, which must carry all its values.
    void OnRefresh();
    void OnConnected(Ecs::RemoteContent::EDownloadStatus status);
    void OnProgress(float value);
    void OnSpeed(float value);
    // A new download counts from zero.
    void OnReset();

    static std::string IconOf(Ecs::RemoteContent::EDownloadStatus status);
    static std::string CaptionOf(Ecs::RemoteContent::EDownloadStatus status);
    static std::string DescriptionOf(Ecs::RemoteContent::EDownloadStatus status);

private:
    void ReadUnits();
    void UpdateSpeedText();

    float _speed = 0.0f;
    std::string _localizationSpeedValue;
    std::string _localizationDownloadValue;
    SharedContext& _shared;
};

} // namespace Ui::Download
