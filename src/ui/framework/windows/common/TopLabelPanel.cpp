/*
 * Keeps the window title in step with its presenter. Set only stores values there; the handlers
 * made in BindViews copy them into the view, and OnShowBegin sends both out again so that a show
 * starts from the stored title. The unlocalized variant has no presenter and writes into its view
 * at once, so its panel must already be loaded when it is called.
 */
#include "ui/framework/windows/common/TopLabelPanel.h"

#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/windows/common/PanelParts.h"
#include "ui/icons/IIconDatabase.h"

#include <utility>

namespace Ui::Hud {

void TopLabelPanel::Set(const std::string& iconName, const std::string& localizationKey) {
    _presenter.Icon.Value(iconName);
    _presenter.LocalizationKey.Value(localizationKey);
}

// Leaves the icon as it is: after Set("a", "k1") and then Set("k2"), the title has icon "a" with
// key "k2".
void TopLabelPanel::Set(const std::string& localizationKey) { _presenter.LocalizationKey.Value(localizationKey); }

// Runs once, from the first BuildHierarchy, so one handler per value is subscribed for the life of
// the panel.
void TopLabelPanel::BindViews(DuderoContext&) {
    // The view is looked up on each change: it reads as gone once the scene destroyed it.
    _presenter.Icon.Subscribe(Dudero::Delegate<void(const std::string&)>::Of(
                                  *this,
                                  [this](const std::string& name) {
                                      TopLabelPanelView& view = Detail::LoadedView<TopLabelPanelView>(*this);
                                      Detail::Part(view.Icon, *this, "Icon").SetSprite(_icon.Find(name));
                                  }),
                              false);
    _presenter.LocalizationKey.Subscribe(Dudero::Delegate<void(const std::string&)>::Of(
                                             *this,
                                             [this](const std::string& key) {
                                                 TopLabelPanelView& view = Detail::LoadedView<TopLabelPanelView>(*this);
                                                 Detail::Part(view.Label, *this, "Label").SetKey(key);
                                             }),
                                         false);
}

// Showing calls this after it has found the view and before the view's own show starts, so the
// handlers have a view to write to and the title is in place when the panel appears.
void TopLabelPanel::OnShowBegin() {
    _presenter.Icon.Fire();
    _presenter.LocalizationKey.Fire();
}

void TopLabelUnlocalizedPanel::Set(const std::string& iconName, std::string text) {
    TopLabelUnlocalizedPanelView& view = Detail::LoadedView<TopLabelUnlocalizedPanelView>(*this);
    Detail::Part(view.Icon, *this, "Icon").SetSprite(_icon.Find(iconName));
    Detail::Part(view.Text, *this, "Text").Text(std::move(text));
}

void TopLabelUnlocalizedPanel::SetText(std::string text) {
    Detail::Part(Detail::LoadedView<TopLabelUnlocalizedPanelView>(*this).Text, *this, "Text").Text(std::move(text));
}

} // namespace Ui::Hud
