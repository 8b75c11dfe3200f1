/*
 * Holds the logger's shared state and the pieces from which the templates in the header build a
 * line. BeginLine starts it, SenderName rewrites a leading tag in place, and EndLine closes it
 * before it goes to the sink.
 */
#include "services/logging/D.h"

#include "platform/math/Color.h"

#include <cstdio>
#include <utility>

namespace {

unsigned ChannelByte(float channel) {
    // The integer part of channel * 255, kept inside a byte.
    float scaled = channel * 255.0f;
    // Written as a negated test so that NaN also ends here as 0; a channel of 0.5 gives 127.
    if (!(scaled > 0.0f)) return 0;
    if (scaled >= 255.0f) return 255;
    return static_cast<unsigned>(scaled);
}

std::string RandomBrightColour(Platform::IRandom& random) {
    Platform::Color colour = random.ColorHsv(0.0f, 1.0f, 0.8f, 1.0f, 0.8f, 1.0f);
    // Exactly fits a hash sign, six hex digits and the terminator, which holds because ChannelByte
    // stays within 0 to 255.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ChannelByte(colour.r), ChannelByte(colour.g),
                  ChannelByte(colour.b));
    return text;
}

} // namespace

D::State& D::Shared() {
    static State state;
    return state;
}

std::int32_t D::FontSize() { return Shared().fontSize; }

void D::FontSize(std::int32_t size) { Shared().fontSize = size; }

D::ScopedEditorColours::ScopedEditorColours(Platform::IRandom* random)
    : _previous(std::exchange(Shared().editorRandom, random)) {}

// Scopes must end in the reverse order of their start, or an older source would be put back too
// late.
D::ScopedEditorColours::~ScopedEditorColours() { Shared().editorRandom = _previous; }

void D::Reset() {
    State& state = Shared();
    state.fontSize = DEFAULT_SIZE;
    state.editorRandom = nullptr;
    state.coloredName.clear();
    state.builder.clear();
}

bool D::BeginLine(std::string& line) {
    line.clear();
    std::int32_t size = Shared().fontSize;
    if (size == DEFAULT_SIZE) return false;
    line += "<size=";
    line += std::to_string(size);
    line += '>';
    return true;
}

// "[]" counts as a tag, while a lone "[" fails the test of its last character.
bool D::IsTag(std::string_view text) { return !text.empty() && text.front() == '[' && text.back() == ']'; }

void D::SenderName(std::string& line, std::size_t start) {
    State& state = Shared();
    if (!state.editorRandom) {
        // Compose adds no space after a tag, so both paths here must supply it.
        line += ' ';
        return;
    }
    std::string_view tag = std::string_view(line).substr(start);
    auto found = state.coloredName.find(tag);
    if (found == state.coloredName.end()) {
        std::string decorated = "<color=" + RandomBrightColour(*state.editorRandom) + "><b>";
        decorated += tag;
        decorated += "</b></color> ";
        // The tag is a view into line, so it is copied as the key before line is replaced below.
        // The stored text keeps a tag's colour the same until Reset.
        found = state.coloredName.emplace(std::string(tag), std::move(decorated)).first;
    }
    line.replace(start, std::string::npos, found->second);
}

void D::EndLine(std::string& line, bool sized) {
    // Uses the answer BeginLine gave, since the font size may change while the arguments are being
    // written.
    if (sized) line += "</size>";
    line += '\n';
}
