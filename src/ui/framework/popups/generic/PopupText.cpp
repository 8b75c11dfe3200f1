// The fill records' texts as the popups show them. Defined here, below the popups built from
// blocks, so both the parts and the records' setters reach it.

#include "services/localization/ILocalization.h"
#include "ui/framework/popups/keys/PopupFillData.h"

namespace Ui::Windows {

std::string PopupText::GetLocalized(const Zelk::Localization::ILocalization& localization) const {
    if (Text.empty()) return {};
    if (IsValue) return Text;
    return localization.Find(Text).Str();
}

} // namespace Ui::Windows
