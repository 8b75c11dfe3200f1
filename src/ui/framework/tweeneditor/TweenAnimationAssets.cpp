/*
 * Turns the JSON text of the tween animations into linked animation objects, found by name. Load
 * and Parse both lead to Read, which works in passes: build the animation of each row, check that
 * the ids named by nested steps exist, walk them for loops, and then set the pointers between
 * animations. The order matters, because a nested step may name a row that comes later, and the
 * loop walk relies on the names having been checked. Until the last pass, a nested step has no
 * animation, and a pending list shared by the whole document remembers what to fill in.
 */
#include "ui/framework/tweeneditor/TweenAnimationAssets.h"

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"
#include "ui/framework/styles/ContentCurve.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace Zelk::TweenEditor {

namespace TweenAnimationAssetsRead {

using Databases::Content::Fields;
using Platform::Tween::EEase;

// One row of a table that pairs an enum value with its spelling in the content. The tables are
// handed to the field reader, so a value left out of its table has no spelling there.
template <class E>
struct Member {
    E value;
    const char* name;
};

constexpr Member<TweenLinkRequest::EType> LinkKinds[] = {
    {TweenLinkRequest::EType::Transform, "Transform"}, {TweenLinkRequest::EType::RectTransform, "RectTransform"},
    {TweenLinkRequest::EType::Image, "Image"},         {TweenLinkRequest::EType::CanvasGroup, "CanvasGroup"},
    {TweenLinkRequest::EType::Graphic, "Graphic"},     {TweenLinkRequest::EType::TweenAnimation, "TweenAnimation"},
};

constexpr Member<Platform::Tween::ELoopType> LoopTypes[] = {
    {Platform::Tween::ELoopType::Restart, "Restart"},
    {Platform::Tween::ELoopType::Yoyo, "Yoyo"},
    {Platform::Tween::ELoopType::Incremental, "Incremental"},
};

constexpr Member<EAppendType> AppendTypes[] = {{EAppendType::Append, "Append"}, {EAppendType::Join, "Join"}};

// Unset is listed too, so content may name it explicitly; that still creates an ease parameter,
// unlike leaving the field out.
constexpr Member<EEase> Eases[] = {
    {EEase::Unset, "Unset"},           {EEase::Linear, "Linear"},
    {EEase::InSine, "InSine"},         {EEase::OutSine, "OutSine"},
    {EEase::InOutSine, "InOutSine"},   {EEase::InQuad, "InQuad"},
    {EEase::OutQuad, "OutQuad"},       {EEase::InOutQuad, "InOutQuad"},
    {EEase::InCubic, "InCubic"},       {EEase::OutCubic, "OutCubic"},
    {EEase::InOutCubic, "InOutCubic"}, {EEase::InQuart, "InQuart"},
    {EEase::OutQuart, "OutQuart"},     {EEase::InOutQuart, "InOutQuart"},
    {EEase::InQuint, "InQuint"},       {EEase::OutQuint, "OutQuint"},
    {EEase::InOutQuint, "InOutQuint"}, {EEase::InExpo, "InExpo"},
    {EEase::OutExpo, "OutExpo"},       {EEase::InOutExpo, "InOutExpo"},
    {EEase::InCirc, "InCirc"},         {EEase::OutCirc, "OutCirc"},
    {EEase::InOutCirc, "InOutCirc"},   {EEase::InElastic, "InElastic"},
    {EEase::OutElastic, "OutElastic"}, {EEase::InOutElastic, "InOutElastic"},
    {EEase::InBack, "InBack"},         {EEase::OutBack, "OutBack"},
    {EEase::InOutBack, "InOutBack"},   {EEase::InBounce, "InBounce"},
    {EEase::OutBounce, "OutBounce"},   {EEase::InOutBounce, "InOutBounce"},
    {EEase::Flash, "Flash"},           {EEase::InFlash, "InFlash"},
    {EEase::OutFlash, "OutFlash"},     {EEase::InOutFlash, "InOutFlash"},
};

// The comparison is written so that NaN is refused as well: NaN >= 0 is false. A value of 0
// passes.
Platform::Result<> NotNegative(const float& value) {
    if (value >= 0.0f) return {};
    return Platform::Fail("expected at least 0, found " + Databases::Content::NumberText(value));
}

// -1 is the lowest count accepted, so -2 yields "expected at least -1, found -2".
Platform::Result<> LoopCount(const std::int32_t& value) {
    if (value >= -1) return {};
    return Platform::Fail("expected at least -1, found " + std::to_string(value));
}

// An absent field leaves out as it was, so the step's own default stands: a scale step without
// FromScale starts from (1, 1, 1).
void ReadVector(Fields& fields, std::string_view name, Platform::Vector3& out) {
    if (!fields.Has(name)) return;
    std::vector<float> xyz;
    fields.Read(name, xyz);
    // Refuse must not return here, since the next line indexes three numbers; a list of two would
    // be read past its end.
    if (xyz.size() != 3) fields.Refuse(name, "expected [x, y, z], found " + std::to_string(xyz.size()) + " numbers");
    out = Platform::Vector3(xyz[0], xyz[1], xyz[2]);
}

// Reads what the single-tween steps share, ahead of the fields of the concrete class. With neither
// ease field present, step.Ease stays null.
void ReadSingle(Fields& fields, ASingleTweenAnimationStep& step) {
    if (fields.Has("Ease") && fields.Has("EaseCurve"))
        fields.Refuse("EaseCurve", "a step eases by a named kind or by a curve, not both");
    if (fields.Has("Ease")) {
        // Filled while still mutable, then moved into the step, which holds it as const.
        auto ease = std::make_shared<TweenEaseParameter>();
        fields.Enum("Ease", ease->Ease, Eases, "ease");
        step.Ease = std::move(ease);
    } else if (fields.Has("EaseCurve")) {
        auto ease = std::make_shared<TweenEaseCurveParameter>();
        Ui::Styles::ReadCurve(fields, "EaseCurve", ease->Curve);
        step.Ease = std::move(ease);
    }
    fields.Read("IsRelative", step.IsRelative);
    // Duration has to be given and is range checked; Delay may be missing, keeps 0 then, and gets
    // no range check here.
    fields.Required("Duration", step.Duration, NotNegative);
    fields.Read("Delay", step.Delay);
}

// Makes a step of the concrete class and reads the shared fields and its target. TStep needs a
// Target member of its own, because the base class has none.
template <class TStep>
std::unique_ptr<TStep> Single(Fields& fields) {
    auto step = std::make_unique<TStep>();
    ReadSingle(fields, *step);
    fields.Required("Target", step->Target);
    return step;
}

template <class TStep>
std::unique_ptr<TStep> Alpha(Fields& fields) {
    auto step = Single<TStep>(fields);
    fields.Read("From", step->From);
    fields.Read("To", step->To);
    return step;
}

// A move or a turn: in local space or the world's, from one vector to another.
template <class TStep>
std::unique_ptr<TStep> Local(Fields& fields, std::string_view from, Platform::Vector3 TStep::*fromField,
                             std::string_view to, Platform::Vector3 TStep::*toField) {
    // The member pointers let one body fill FromPosition and ToPosition for a move, or FromAngle
    // and ToAngle for a turn, while the field names passed beside them say where to read. Each
    // name has to be paired with its own member.
    auto step = Single<TStep>(fields);
    fields.Read("IsLocal", step->IsLocal);
    ReadVector(fields, from, (*step).*fromField);
    ReadVector(fields, to, (*step).*toField);
    return step;
}

// A nested step waits for its animation, named by id, until every row is read.
struct PendingNest {
    // Not owned. The step lives on the heap in its animation's Steps, so the pointer survives both
    // the moves of its unique_ptr and the growth of that vector.
    NestedTweenAnimationStep* step = nullptr;
    std::string id;
    std::string where;
};

// Picks the class by the text of the Step field, reads that class's fields, and then reads the two
// that every kind has. A new step class needs a branch here, or its rows are refused as unknown.
std::unique_ptr<ATweenAnimationStep> ReadStep(Fields& fields, std::vector<PendingNest>& nests) {
    std::string kind;
    fields.Required("Step", kind);
    std::unique_ptr<ATweenAnimationStep> step;
    if (kind == "CanvasGroupAlphaTweenAnimationStep") {
        step = Alpha<CanvasGroupAlphaTweenAnimationStep>(fields);
    } else if (kind == "GraphicAlphaTweenAnimationStep") {
        step = Alpha<GraphicAlphaTweenAnimationStep>(fields);
    } else if (kind == "MoveTweenAnimationStep") {
        step = Local(fields, "FromPosition", &MoveTweenAnimationStep::FromPosition, "ToPosition",
                     &MoveTweenAnimationStep::ToPosition);
    } else if (kind == "RotateTweenAnimationStep") {
        step = Local(fields, "FromAngle", &RotateTweenAnimationStep::FromAngle, "ToAngle",
                     &RotateTweenAnimationStep::ToAngle);
    } else if (kind == "ScaleTweenAnimationStep") {
        auto scale = Single<ScaleTweenAnimationStep>(fields);
        ReadVector(fields, "FromScale", scale->FromScale);
        ReadVector(fields, "ToScale", scale->ToScale);
        step = std::move(scale);
    } else if (kind == "NestedTweenAnimationStep") {
        auto nested = std::make_unique<NestedTweenAnimationStep>();
        PendingNest pending;
        fields.Required("Tween", pending.id);
        pending.step = nested.get();
        // The place is written down now because the name is checked after the rows are read, when
        // this Fields object is no longer at hand for the message.
        pending.where = fields.Where() + ", field \"" + fields.Path("Tween") + "\"";
        nests.push_back(std::move(pending));
        step = std::move(nested);
    } else {
        fields.Refuse("Step", "unknown step " + Databases::Content::Quoted(kind));
    }
    // Reached with a step set, provided Refuse above does not return; step would be null
    // otherwise.
    fields.Enum("AppendType", step->AppendType, AppendTypes, "append type");
    fields.Read("IsResetBeforePlay", step->IsResetBeforePlay);
    return step;
}

// An animation under construction, with its outgoing nests kept as ids so that loops can be found
// before pointers exist.
struct Row {
    std::shared_ptr<TweenAnimation> animation;
    // The ids this row's nested steps name, in step order.
    std::vector<std::string> nested;
};

// Depth-first over the nested ids: an id met again on the way down is a loop the game would play
// without end.
class LoopCheck {
public:
    LoopCheck(const std::map<std::string, Row, std::less<>>& rows, std::string fileName)
        : _rows(rows), _fileName(std::move(fileName)) {}

    // _open holds the path from the starting id down to the current one, and _done the ids whose
    // nests were fully walked. If A nests B and B nests A, the path is A, B when A comes up again,
    // and the error names A. Two steps nesting the same animation side by side are fine: it has
    // left _open by the second visit and is found in _done.
    void Visit(const std::string& id) {
        if (_done.count(id) != 0) return;
        for (const std::string& open : _open) {
            if (open == id)
                throw Platform::DataException(_fileName + ": tween animation " + Databases::Content::Quoted(id) +
                                              " contains itself");
        }
        _open.push_back(id);
        // Every nest names a row: the reader checked them before the walk.
        const auto row = _rows.find(id);
        VARNHOLT_ASSERT(row != _rows.end(), "a nest names a row");
        for (const std::string& inner : row->second.nested) Visit(inner);
        _open.pop_back();
        _done.insert(id);
    }

private:
    const std::map<std::string, Row, std::less<>>& _rows;
    std::string _fileName;
    std::vector<std::string> _open;
    std::set<std::string, std::less<>> _done;
};

} // namespace TweenAnimationAssetsRead

TweenAnimationAssets TweenAnimationAssets::Load(const std::filesystem::path& file) {
    return Read(Databases::Content::ReadFile(file), file.generic_string());
}

TweenAnimationAssets TweenAnimationAssets::Parse(std::string_view text, const std::string& fileName) {
    return Read(Databases::Content::ParseText(text, fileName), fileName);
}

TweenAnimationAssets TweenAnimationAssets::Read(const nlohmann::json& document, const std::string& fileName) {
    using namespace TweenAnimationAssetsRead;
    // Collects the nested steps of the whole document, not of one row.
    std::vector<PendingNest> nests;
    std::map<std::string, Row, std::less<>> rows;
    // The ids in reading order, as the map sorts them by name; with several loops, the one
    // reported follows the content's order.
    std::vector<std::string> order;
    Databases::Content::ReadRows<int>(document, fileName, "Id", true, [&](Fields& fields, int&, const std::string& id) {
        auto animation = std::make_shared<TweenAnimation>();
        animation->Name = id;
        fields.Objects("LinkRequests", [&](Fields& request) {
            TweenLinkRequest& added = animation->LinkRequests.emplace_back();
            request.Required("Name", added.Name);
            // Required, so a request without a kind doesn't silently pass as Transform, the
            // member's default.
            request.RequiredEnum("Type", added.Type, LinkKinds, "link kind");
        });
        fields.Read("Loops", animation->Loops, LoopCount);
        fields.Enum("LoopType", animation->LoopType, LoopTypes, "loop type");
        // Marks where this row's nests begin in the shared list: with 3 entries from earlier rows
        // and 2 added here, the loop below copies the ids at 3 and 4.
        const std::size_t firstNest = nests.size();
        fields.Objects("Steps", [&](Fields& step) { animation->Steps.push_back(ReadStep(step, nests)); });
        // A nest may name a row further down: the names are checked once every row is in.
        Row row{animation, {}};
        for (std::size_t i = firstNest; i < nests.size(); ++i) row.nested.push_back(nests[i].id);
        rows.emplace(id, std::move(row));
        order.push_back(id);
    });
    // Has to come before the loop walk and the linking, which both look these ids up and expect to
    // find them.
    for (const PendingNest& nest : nests) {
        if (rows.count(nest.id) == 0)
            throw Platform::DataException(nest.where + ": unknown tween animation " +
                                          Databases::Content::Quoted(nest.id));
    }
    LoopCheck check(rows, fileName);
    for (const std::string& id : order) check.Visit(id);
    // Linking waits until loops are ruled out: animations that held each other by shared_ptr would
    // never be freed.
    for (const PendingNest& nest : nests) nest.step->Tween = rows.find(nest.id)->second.animation; // checked above

    TweenAnimationAssets assets;
    // The pointers become const on the way in, so callers can't alter a shared asset. Nested steps
    // hold shared pointers too, so an animation keeps those inside it alive even after this
    // collection is gone.
    for (auto& [id, row] : rows) assets._animations.emplace(id, std::move(row.animation));
    return assets;
}

std::shared_ptr<const TweenAnimation> TweenAnimationAssets::Find(std::string_view name) const {
    auto found = _animations.find(name);
    return found == _animations.end() ? nullptr : found->second;
}

std::shared_ptr<const TweenAnimation> TweenAnimationAssets::Get(std::string_view name) const {
    std::shared_ptr<const TweenAnimation> animation = Find(name);
    if (animation == nullptr)
        throw Platform::Exception("The content has no tween animation '" + std::string(name) + "'");
    return animation;
}

} // namespace Zelk::TweenEditor
