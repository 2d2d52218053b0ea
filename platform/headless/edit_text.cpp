#include "platform/headless/edit_text.h"

#include <algorithm>

#include "platform/core/utf8.h"

namespace platform::headless {
namespace {

std::u32string Decode(std::string_view utf8) {
    std::u32string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        text += DecodeUtf8(utf8, at);
    }
    return text;
}

bool IsLineBreak(char32_t c) {
    return c == U'\r' || c == U'\n' || c == U'\u2028' || c == U'\u2029';
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string EditText::Utf8() const {
    std::string out;
    out.reserve(text_.size());
    for (char32_t c : text_) {
        AppendUtf8(out, c);
    }
    return out;
}

void EditText::Set(std::string_view utf8) {
    text_ = Decode(utf8);
    caret_ = anchor_ = text_.size();
    ++changes_;
}

void EditText::Paste(std::string_view utf8) {
    const std::u32string text = Decode(utf8);
    const auto end = std::find_if(text.begin(), text.end(), IsLineBreak);
    Replace(std::u32string_view(text.data(), static_cast<std::size_t>(end - text.begin())));
}

void EditText::Type(char32_t c) {
    if (!IsControl(c)) {
        Replace(std::u32string_view(&c, 1));
    }
}

void EditText::Backspace() {
    if (!HasSelection() && caret_ > 0) {
        anchor_ = caret_ - 1;
    }
    Replace({});
}

void EditText::Delete() {
    if (!HasSelection() && caret_ < text_.size()) {
        anchor_ = caret_ + 1;
    }
    Replace({});
}

void EditText::MoveTo(std::size_t position, bool extend) {
    caret_ = std::min(position, text_.size());
    if (!extend) {
        anchor_ = caret_;
    }
}

// Without Shift, Left and Right collapse a selection to its edge.
void EditText::Left(bool extend) {
    if (!extend && HasSelection()) {
        MoveTo(std::min(caret_, anchor_), false);
    } else {
        MoveTo(caret_ == 0 ? 0 : caret_ - 1, extend);
    }
}

void EditText::Right(bool extend) {
    if (!extend && HasSelection()) {
        MoveTo(std::max(caret_, anchor_), false);
    } else {
        MoveTo(caret_ + 1, extend);
    }
}

void EditText::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

std::size_t EditText::Utf16Index(std::size_t position) const {
    std::size_t units = 0;
    for (std::size_t i = 0; i < position && i < text_.size(); ++i) {
        units += text_[i] > 0xFFFF ? 2 : 1;
    }
    return units;
}

std::size_t EditText::CharacterIndex(std::size_t utf16) const {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < text_.size() && units + (text_[i] > 0xFFFF ? 2 : 1) <= utf16) {
        units += text_[i] > 0xFFFF ? 2 : 1;
        ++i;
    }
    return i;
}

void EditText::SelectUtf16(std::size_t anchor, std::size_t caret) {
    anchor_ = CharacterIndex(anchor);
    caret_ = CharacterIndex(caret);
}

void EditText::Replace(std::u32string_view with) {
    const std::size_t start = std::min(caret_, anchor_);
    const std::size_t end = std::max(caret_, anchor_);
    if (start != end || !with.empty()) {
        ++changes_;
    }
    text_.replace(start, end - start, with);
    caret_ = anchor_ = start + with.size();
}

}  // namespace platform::headless
