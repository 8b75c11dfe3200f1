/*
 * Keeps labels in step with the current language. Constructing a component asks the factory for a
 * writer, which draws the label once and joins the handler's list. The component owns that writer
 * and the handler only observes it, so a language change reaches just the writers still alive.
 * List entries are emptied in place during a refresh and removed when the outermost one ends.
 */
#include "services/localization/LocalizedBehaviours.h"

#include "services/logging/D.h"

#include <algorithm>

namespace Zelk::Localization {

// A null is ignored. A writer added twice is refreshed twice and needs two removals.
void BehaviourLocalizationHandler::Subscribe(const std::shared_ptr<ILocalizedBehaviour>& behaviour) {
    if (behaviour) _behaviours.push_back(behaviour);
}

void BehaviourLocalizationHandler::Unsubscribe(const ILocalizedBehaviour& behaviour) {
    for (auto& entry : _behaviours) {
        if (entry.lock().get() != &behaviour) continue;
        entry.reset(); // a gap while refreshing, closed afterwards
        break;
    }
    // Closing gaps during a refresh would shift later entries under its index and skip a writer.
    if (_refreshing == 0) Compact();
}

void BehaviourLocalizationHandler::OnLocalizationChanged() {
    // A count, not a flag: a nested refresh goes from 2 back to 1 and leaves the list alone; only
    // the outer one, reaching 0, compacts it. The destructor below does this even when a writer
    // throws.
    ++_refreshing;
    struct Done {
        BehaviourLocalizationHandler& handler;
        ~Done() {
            if (--handler._refreshing == 0) handler.Compact();
        }
    } done{*this};
    // Those subscribed during the pass lie past its end.
    const std::size_t count = _behaviours.size();
    for (std::size_t i = 0; i < count && i < _behaviours.size(); ++i) {
        // The lock keeps the writer alive through its own Refresh, even if its component drops it
        // meanwhile.
        if (auto behaviour = _behaviours[i].lock()) behaviour->Refresh();
    }
}

void BehaviourLocalizationHandler::Dispose() {
    if (_refreshing == 0) {
        _behaviours.clear();
        return;
    }
    // Within a refresh the size stays as it is; the emptied entries are passed over and removed at
    // its end.
    for (auto& entry : _behaviours) entry.reset();
}

std::size_t BehaviourLocalizationHandler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_behaviours.begin(), _behaviours.end(), [](const auto& entry) { return !entry.expired(); }));
}

void BehaviourLocalizationHandler::Compact() {
    std::erase_if(_behaviours, [](const auto& entry) { return entry.expired(); });
}

void RichTextLocalizedBehaviour::Refresh() {
    Platform::Ui::Label* label = _text.Get();
    if (label == nullptr) return;
    label->SetFont(_atlas.Current());
    // Without an id only the font changes and the label keeps its text. A row with no text yet, by
    // contrast, blanks the label.
    if (_id.empty()) return;
    label->Text(std::string(_localization.Get(_id).View()));
}

void RichTextLocalizedBehaviour::Set(std::string id, std::string key) {
    _id = std::move(id);
    _key = std::move(key);
    Refresh();
}

void RichTextLocalizedBehaviour::SetKey(std::string_view domainKey) {
    if (domainKey == _key) return;
    _key = std::string(domainKey);
    // Has is asked first because GetId answers an unknown key with a placeholder rather than an
    // empty id.
    _id = _localization.Has(domainKey) ? _localization.GetId(domainKey) : std::string();
    Refresh();
}

void RichTextLocalizedBehaviour::SetKey(std::string_view domain, std::string_view key) {
    std::string id = _localization.GetId(domain, key);
    // GetId answers a key without a row with "CantFind[" + key + "]".
    constexpr std::string_view Missing = "CantFind[";
    // An unknown "menu" and "play" come back as "CantFind[menu.play]", which becomes an empty id
    // here. The test depends on the wording used in LocalizationProvider::GetId.
    if (id.starts_with(Missing) && id.ends_with(']')) id.clear();
    if (id == _id) return;
    _id = std::move(id);
    // Forgetting the one-part key lets a later call with that same key take effect instead of
    // passing for a repeat.
    _key.clear();
    Refresh();
}

std::shared_ptr<ILocalizedBehaviour> LocalizedBehaviourFactory::Create(LocalizationBehaviour& component, std::string id,
                                                                       std::string key) {
    auto behaviour = std::make_shared<RichTextLocalizedBehaviour>(
        component.Owner().GetBehaviourRef<Platform::Ui::Label>(), _localization, _atlas);
    // Drawn before it is registered, so a writer whose first drawing throws never enters the list.
    behaviour->Set(std::move(id), std::move(key));
    _handler.Subscribe(behaviour);
    return behaviour;
}

void LocalizationBehaviour::Construct(ILocalizedBehaviourFactory& factory) {
    if (_initialized) return;
    _initialized = true;
    _localizedBehaviour = factory.Create(*this, _id, _key);
}

void LocalizationBehaviour::Refresh() {
    if (_localizedBehaviour) _localizedBehaviour->Refresh();
}

void LocalizationBehaviour::SetKey(std::string_view domain, std::string_view key) {
    if (_localizedBehaviour) _localizedBehaviour->SetKey(domain, key);
}

void LocalizationBehaviour::SetKey(std::string_view domainKey) {
    if (_localizedBehaviour) _localizedBehaviour->SetKey(domainKey);
}

void LocalizationBehaviour::OnDestroy() {
    // Dropping the writer takes it out of the handler's reach at once: the handler holds it weakly.
    _localizedBehaviour.reset();
    // Allows a later Construct to make a new writer.
    _initialized = false;
}

namespace {

std::string PathOf(const Platform::Engine::SceneObject& object) {
    // Built from the object up to its root, each parent put in front: Title, Panel/Title,
    // Canvas/Panel/Title.
    std::string path = object.Name();
    for (const Platform::Engine::SceneObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

} // namespace

void LocalizationBehaviour::CheckComponentCount(const Platform::Engine::SceneObject& object) {
    if (object.GetBehaviours<LocalizationBehaviour>().size() <= 1) return;
    D::Error("[LocalizationBehaviour]", "\"" + PathOf(object) + "\" - больше 1 локализатора!");
}

} // namespace Zelk::Localization
