/*
 * Switches the font when the language moves to another font group. The group is marked as chosen
 * before the load is awaited, and the font is replaced only if that mark still stands afterwards.
 */
#include "services/localization/LocalizationAtlasProvider.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <any>

namespace Zelk::Localization {

namespace {

bool Serves(const TextAtlasElement& element, Language language) {
    return std::find(element.Languages.begin(), element.Languages.end(), language) != element.Languages.end();
}

} // namespace

Platform::Tasks::Task<> LocalizationAtlasProvider::OnLocalizationChanged(Language language) {
    if (_chosen != nullptr && Serves(*_chosen, language)) co_return;
    // The first group that lists the language wins. The pointers kept to groups point into the
    // configuration's vector, so it must not change while they are in use.
    auto found = std::find_if(_atlases.begin(), _atlases.end(),
                              [&](const TextAtlasElement& element) { return Serves(element, language); });
    if (found == _atlases.end()) {
        throw Platform::Exception("Can't find atlas for '" + LanguageName(language) + "'.");
    }
    const TextAtlasElement* element = &*found;
    // Set before the wait so that a change arriving meanwhile can overwrite it, which the check
    // after the load detects.
    _chosen = element;

    auto load = _assets.LoadAssetAsync(element->Atlas);
    co_await _scheduler.Wait(load);
    Platform::Ui::FontRef font;
    std::string error;
    if (load.Succeeded()) {
        // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
        // asset type joins the common failure path below.
        const auto* held = std::any_cast<Platform::Ui::FontRef>(&load.Result());
        if (held != nullptr && *held) {
            font = *held;
        } else {
            error = "The asset '" + element->Atlas + "' is not a font";
        }
    } else {
        error = load.Error();
    }
    // Released on success and failure alike, once the font reference or the error text has been
    // copied out.
    load.Release();

    if (!font) {
        // The group that was current stays chosen, so its font is not dropped on the next change.
        if (_chosen == element) _chosen = _current;
        throw Platform::Exception("[LocalizationAtlasProvider] Loading the font '" + element->Atlas +
                                  "' failed: " + error);
    }
    if (_chosen != element) co_return; // another group was chosen while this one loaded
    _current = element;
    _font = std::move(font);
}

} // namespace Zelk::Localization
