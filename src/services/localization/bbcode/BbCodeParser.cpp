#include "services/localization/bbcode/BbCodeParser.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "services/localization/bbcode/Utf16.h"
#include "services/localization/bbcode/WorkingState.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Orvantis::Languages::BbCode {

namespace Detail {

namespace {
bool& InUse() {
    static bool inUse = false;
    return inUse;
}
} // namespace

BusyScope::BusyScope() {
    if (InUse()) {
        throw Platform::Exception("[BbCode] A text was parsed or formatted from inside a format provider!",
                                  "Format the inner text before or after the outer one.");
    }
    InUse() = true;
}

BusyScope::~BusyScope() { InUse() = false; }

} // namespace Detail

std::string TagPart::ToString() const {
    std::string text = "[" + Name + "(" + Argument + "){" + std::to_string(From) + ":" + std::to_string(To) + "} ";
    text += IsClose ? "Closing" : IsVoid ? "Void" : "Opening";
    text += "]";
    return text;
}

std::string BbTag::ToString() const {
    return std::string("[") + (IsVoid ? "#" : "") + Tag + "(" + Argument + "){" + std::to_string(From) + "[" +
           std::to_string(Length) + "]}]";
}

namespace {

struct Part {
    TagPart Tag;
    std::size_t FromByte = 0;
    std::size_t ToByte = 0;
};

struct OpenPart {
    std::size_t Part;
    std::size_t Slot;
    std::size_t StartByte;
};

// Where a tag lies in the plain text's bytes, until the walk over it turns bytes into positions.
struct TagBytes {
    std::size_t From;
    std::size_t End;
};

struct ParserState {
    std::string Builder;
    std::vector<BbTag> Tags;
    std::vector<Part> Parts;
    std::vector<OpenPart> Open;
    std::vector<TagBytes> Bytes;
    std::vector<std::size_t> Offsets;
    std::vector<std::int32_t> Positions;
    // Raw position (UTF-16 units, and bytes) up to which text has been copied.
    std::int32_t LastIndex = 0;
    std::size_t LastByte = 0;

    void Clear() {
        Builder.clear();
        Tags.clear();
        Parts.clear();
        Open.clear();
        Bytes.clear();
        Offsets.clear();
        Positions.clear();
        LastIndex = 0;
        LastByte = 0;
    }
};

ParserState& State() {
    static ParserState state;
    return state;
}

[[noreturn]] void Fail(EBbCodeError code, const std::string& message) { throw BbCodeParsingException(code, message); }

// The raw text is searched up to position 999, so every position fits 32 bits once past the
// search: the end of a group is checked against the text's own length.
std::int32_t Position(std::int64_t units) {
    if (units > INT32_MAX) throw Platform::DataException("[BbCode] Text too long to be parsed");
    return static_cast<std::int32_t>(units);
}

// Reads the bracket group whose "[" is at byte `from` (UTF-16 position `from16`) into a part.
Part ReadPart(std::string_view raw, std::size_t from, std::int64_t from16) {
    std::size_t close = from + 1;
    std::int64_t close16 = from16 + 1;
    while (true) {
        if (close >= raw.size()) {
            Fail(EBbCodeError::CloseBraceNotFound,
                 "Close brace ']' was not found! Starting at " + std::to_string(from16) + ".");
        }
        if (raw[close] == BbCodeParser::BraceClose) break;
        if (raw[close] == BbCodeParser::BraceOpen) {
            Fail(EBbCodeError::UnexpectedOpenBrace, "Unexpected open brace '[' at " + std::to_string(close16) + "!");
        }
        const Utf16::Step step = Utf16::At(raw, close);
        close += step.Bytes;
        close16 += step.Units;
    }
    const std::string_view group = raw.substr(from + 1, close - from - 1);
    const bool isClose = !group.empty() && group.front() == BbCodeParser::CloseTag;
    const bool isVoid = !group.empty() && group.back() == BbCodeParser::CloseTag;
    if (isClose && isVoid)
        Fail(EBbCodeError::VoidClose, "Void and Close tag are not supported, last / are sufficient!");

    const std::string_view content = group.substr(isClose ? 1 : 0, group.size() - (isClose || isVoid ? 1 : 0));
    Part part;
    part.FromByte = from;
    part.ToByte = close + 1;
    part.Tag.From = Position(from16);
    part.Tag.To = Position(close16 + 1);
    part.Tag.IsClose = isClose;
    part.Tag.IsVoid = isVoid;
    const std::size_t sign = content.find(BbCodeParser::ArgumentSign);
    if (sign == std::string_view::npos) {
        part.Tag.Name = content;
        return part;
    }
    if (sign == 0 || isClose) {
        // The tag as far as its content reaches, counted from its "[".
        const std::string_view rest = raw.substr(from);
        const std::string shown(rest.substr(0, Utf16::PrefixBytes(rest, Utf16::Length(content))));
        const std::string at = std::to_string(from16);
        if (sign == 0) {
            Fail(EBbCodeError::ArgumentWithNoTag,
                 "Can't read tag '" + shown + "' at " + at + "! Argument sign is not in place!");
        }
        Fail(EBbCodeError::ArgumentInCloseTag,
             "Can't read tag '" + shown + "' at " + at + "! Argument sign not allowed in close tag!");
    }
    part.Tag.Name = content.substr(0, sign);
    part.Tag.Argument = content.substr(sign + 1);
    part.Tag.HasArgument = !part.Tag.Argument.empty();
    return part;
}

void CopyUpTo(ParserState& state, std::string_view raw, const Part& part) {
    state.Builder.append(raw, state.LastByte, part.FromByte - state.LastByte);
    state.LastByte = part.ToByte;
    state.LastIndex = part.Tag.To;
}

// The tags' positions, counted over the plain text itself: bytes of a damaged sequence that a tag
// split in the raw text may join into one character once the tag is gone, so counting the raw
// pieces would let a tag reach past the text. An offset inside a character moves to its end.
void PlacePositions(ParserState& state) {
    std::vector<std::size_t>& offsets = state.Offsets;
    for (const TagBytes& bytes : state.Bytes) {
        offsets.push_back(bytes.From);
        offsets.push_back(bytes.End);
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    const std::string_view text = state.Builder;
    std::vector<std::int32_t>& positions = state.Positions;
    positions.resize(offsets.size());
    std::size_t byte = 0;
    std::int64_t units = 0;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        while (byte < offsets[k]) {
            const Utf16::Step step = Utf16::At(text, byte);
            byte += step.Bytes;
            units += step.Units;
        }
        positions[k] = Position(units);
    }
    const auto at = [&](std::size_t offset) {
        return positions[static_cast<std::size_t>(std::lower_bound(offsets.begin(), offsets.end(), offset) -
                                                  offsets.begin())];
    };
    for (std::size_t k = 0; k < state.Tags.size(); ++k) {
        const std::int32_t from = at(state.Bytes[k].From);
        state.Tags[k].From = from;
        state.Tags[k].Length = state.Tags[k].IsVoid ? 0 : at(state.Bytes[k].End) - from;
    }
}

} // namespace

BbCodeText BbCodeParser::Parse(std::string_view raw) {
    BbCodeText code;
    Parse(raw, code);
    return code;
}

void BbCodeParser::Parse(std::string_view raw, BbCodeText& code) {
    Detail::BusyScope busy;
    ParserState& state = State();
    if (!state.Parts.empty() || state.LastIndex != 0) {
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Warning,
                                            "Parser was not cleared! There are some problem with previous string!");
        state.Clear();
    }

    std::int64_t position = 0;
    for (std::size_t i = 0; i < raw.size() && position < SearchLimit;) {
        if (raw[i] == BraceOpen) {
            // A group holds no "[", so the search goes on after its "]".
            state.Parts.push_back(ReadPart(raw, i, position));
            i = state.Parts.back().ToByte;
            position = state.Parts.back().Tag.To;
            continue;
        }
        const Utf16::Step step = Utf16::At(raw, i);
        i += step.Bytes;
        position += step.Units;
    }
    if (state.Parts.empty()) {
        code.Raw.assign(raw);
        code.Text.assign(raw);
        code.Tags.clear();
        return;
    }

    // Containers take their slot when they open, so the tags stay in the order of their "[".
    for (std::size_t index = 0; index < state.Parts.size(); ++index) {
        Part& part = state.Parts[index];
        if (part.Tag.IsClose) {
            if (state.Open.empty()) {
                Fail(EBbCodeError::OpenTagExpected,
                     "Tag " + part.Tag.ToString() + " is close, when open tag is expected!");
            }
            const OpenPart open = state.Open.back();
            TagPart& opening = state.Parts[open.Part].Tag;
            if (opening.Name != part.Tag.Name) {
                Fail(EBbCodeError::Unbalanced, "Tag open/close in unbalanced! Close tag for " + opening.ToString() +
                                                   " was expected, but " + part.Tag.ToString() + " was found!");
            }
            CopyUpTo(state, raw, part);
            state.Tags[open.Slot] = BbTag{std::move(opening.Name), std::move(opening.Argument), 0, 0, false};
            state.Bytes[open.Slot] = TagBytes{open.StartByte, state.Builder.size()};
            state.Open.pop_back();
            continue;
        }
        CopyUpTo(state, raw, part);
        if (part.Tag.IsVoid) {
            state.Tags.push_back(BbTag{std::move(part.Tag.Name), std::move(part.Tag.Argument), 0, 0, true});
        } else {
            state.Open.push_back(OpenPart{index, state.Tags.size(), state.Builder.size()});
            state.Tags.emplace_back();
        }
        state.Bytes.push_back(TagBytes{state.Builder.size(), state.Builder.size()});
    }
    if (!state.Open.empty()) {
        Fail(EBbCodeError::CloseTagNotFound,
             "Close tag for " + state.Parts[state.Open.back().Part].Tag.ToString() + " was not found!");
    }
    state.Builder.append(raw, state.LastByte);
    PlacePositions(state);

    // Copied over what code held, which keeps the storage of its strings and tags.
    code.Raw.assign(raw);
    code.Text.assign(state.Builder);
    code.Tags = state.Tags;
    state.Clear();
}

} // namespace Orvantis::Languages::BbCode
