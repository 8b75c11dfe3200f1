/*
 * Turns indirect values on an element into the ones its widgets show. Text runs through a chain: a
 * known key becomes a localization id, and the id becomes a localization value, while an unknown
 * key and a format write the value directly. Colour and icon ids are looked up in one step. Each
 * reaction tests its component again, because it may have gone between the change and the run.
 * OnLocalizationChanged repeats the id step for the whole group when the texts change.
 */
#include "ui/elements/listeners/ResolverSystems.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "platform/core/Exception.h"
#include "services/logging/LogText.h"
#include "ui/elements/GroupSnapshot.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Ecs::Duderos {

using Platform::Ecs::GroupEvent;

// Localization keys --------------------------------------------------------------------------------

OnLocalizationKeyChangedDuderoSystem::OnLocalizationKeyChangedDuderoSystem(
    const OnLocalizationKeyChangedDuderoSystemNeeds& needs, DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::LocalizationKey(), GroupEvent::Added)), Keeps(needs) {}

// The collector already watches just this component, so there is nothing more to sort out; React
// skips elements that have lost it.
bool OnLocalizationKeyChangedDuderoSystem::Filter(DuderoEntity*) { return true; }

void OnLocalizationKeyChangedDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->hasLocalizationKey()) continue;
        const std::string& key = element->localizationKey().Value;
        if (_provider.Has(key)) {
            // Storing the id instead of the text puts the element in the group that
            // OnLocalizationChanged walks, so its text follows later changes.
            element->ReplaceLocalizationId(_provider.GetId(key));
        } else {
            // A key the texts lack is shown as itself.
            element->ReplaceLocalizationValue(key);
        }
    }
}

// Localization ids ---------------------------------------------------------------------------------

OnLocalizationIdChangedDuderoSystem::OnLocalizationIdChangedDuderoSystem(
    const OnLocalizationIdChangedDuderoSystemNeeds& needs)
    : AReactiveSystem(needs._context.CreateCollector(DuderoMatcher::LocalizationId(), GroupEvent::Added)), Keeps(needs),
      _group(needs._context.GetGroup(DuderoMatcher::LocalizationId())) {}

bool OnLocalizationIdChangedDuderoSystem::Filter(DuderoEntity*) { return true; }

void OnLocalizationIdChangedDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->hasLocalizationId()) continue;
        element->ReplaceLocalizationValue(_provider.Get(element->localizationId().Value).Str());
    }
}

// Writes the value again for every element with an id, since the ids stay the same and the
// collector would report nothing.
void OnLocalizationIdChangedDuderoSystem::OnLocalizationChanged() {
    // Copied first: a text's listeners may add or take ids while the texts change.
    for (DuderoEntity* element : GroupSnapshot(_group, _buffer)) {
        // By the time the walk gets here, a listener called for an earlier element may have
        // destroyed this one or taken its id.
        if (!element->isEnabled() || !element->hasLocalizationId()) continue;
        element->ReplaceLocalizationValue(_provider.Get(element->localizationId().Value).Str());
    }
}

// Formatted texts ----------------------------------------------------------------------------------

namespace {

// The text form of a format argument; null is the empty text.
void AppendArgument(std::string& out, const AnyObject& argument, std::size_t index, const std::string& key) {
    // Nothing is appended for null, so its place in the text stays empty while the later arguments
    // keep their positions.
    if (!argument) return;
    if (auto text = argument.As<std::string>()) {
        out += *text;
    } else if (auto i32 = argument.As<std::int32_t>()) {
        Logging::AppendText(out, *i32);
    } else if (auto i64 = argument.As<std::int64_t>()) {
        Logging::AppendText(out, *i64);
    } else if (auto f = argument.As<float>()) {
        Logging::AppendText(out, *f);
    } else if (auto d = argument.As<double>()) {
        Logging::AppendText(out, *d);
    } else if (auto b = argument.As<bool>()) {
        out += *b ? "True" : "False";
    } else {
        // The index counts from zero, so the third argument is reported as 2. The exception leaves
        // React, and the elements after this one are not resolved in that run.
        throw Platform::Exception("[OnLocalizationFormatChangedDuderoSystem] Argument " + std::to_string(index) +
                                  " of '" + key + "' has no text form");
    }
}

} // namespace

OnLocalizationFormatChangedDuderoSystem::OnLocalizationFormatChangedDuderoSystem(
    const OnLocalizationFormatChangedDuderoSystemNeeds& needs, DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::LocalizationFormat(), GroupEvent::Added)), Keeps(needs) {}

bool OnLocalizationFormatChangedDuderoSystem::Filter(DuderoEntity*) { return true; }

void OnLocalizationFormatChangedDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->hasLocalizationFormat()) continue;
        const LocalizationFormatComponent& format = element->localizationFormat();
        // A format without a parameter list counts as one with no arguments.
        const std::size_t count = format.Params ? format.Params->size() : 0;
        _arguments.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            // The strings are reused between elements and AppendArgument only adds to them.
            // Without the clear, a 7 following an earlier 12 would read "127".
            _arguments[i].clear();
            AppendArgument(_arguments[i], (*format.Params)[i], i, format.Value);
        }
        // Held in a local so that the view handed to the formatter has its text for the whole
        // call.
        const Zelk::Localization::LocalizedText text = _localization.Find(format.Value);
        std::string result;
        try {
            result = Zelk::Extensions::StringExtensions::Detail::Format(
                text.View(), std::span<const std::string>(_arguments.data(), count));
        } catch (const Platform::Exception& error) {
            // Adds the key and the argument count to the formatter's own message, so the text at
            // fault can be found.
            throw Platform::Exception("[OnLocalizationFormatChangedDuderoSystem] The text of '" + format.Value +
                                      "' does not fit its " + std::to_string(count) + " arguments: " + error.what());
        }
        // Reached only when formatting succeeded; after a failure the element keeps the value it
        // had.
        element->ReplaceLocalizationValue(result);
    }
}

// Colours and icons --------------------------------------------------------------------------------

OnColorIdChangedDuderoSystem::OnColorIdChangedDuderoSystem(const OnColorIdChangedDuderoSystemNeeds& needs,
                                                           DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::ColorId(), GroupEvent::Added)), Keeps(needs) {}

bool OnColorIdChangedDuderoSystem::Filter(DuderoEntity*) { return true; }

void OnColorIdChangedDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->hasColorId()) continue;
        // The id names a label style of the window style, and only the colour of that style is
        // used.
        element->ReplaceColor(_styles.WindowStyle.GetLabelStyle(element->colorId().Value).Color);
    }
}

OnIconIdChangedDuderoSystem::OnIconIdChangedDuderoSystem(const OnIconIdChangedDuderoSystemNeeds& needs,
                                                         DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::IconId(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

// The collector reports removals as well, but an element without an id does not pass, so losing
// the id leaves the icon as it was.
bool OnIconIdChangedDuderoSystem::Filter(DuderoEntity* entity) { return entity->hasIconId(); }

void OnIconIdChangedDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->hasIconId()) continue;
        const std::string& id = element->iconId().Value;
        if (_icons.Has(id)) {
            element->ReplaceIcon(_icons.Find(id));
        } else {
            // An unknown id writes an empty sprite, so the picture of the previous id does not
            // stay on the element.
            element->ReplaceIcon(SpriteRef());
        }
    }
}

} // namespace Ecs::Duderos
