// The text, caret and selection of a headless edit box: one line of any text
// of any length, as the classic control edits it. Positions count
// characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::headless {

class EditText {
public:
    std::string Utf8() const;
    // The whole text, as SetWindowText sets it: the caret at the end, nothing
    // selected.
    void Set(std::string_view utf8);
    // Replaces the selection, or inserts at the caret, as a paste does: only
    // the first line of `utf8`.
    void Paste(std::string_view utf8);
    // A typed character takes the selection's place; a control character
    // types nothing.
    void Type(char32_t c);
    void Backspace();
    void Delete();
    // Moves the caret; `extend` keeps the anchor, as Shift does.
    void MoveTo(std::size_t position, bool extend);
    void Left(bool extend);
    void Right(bool extend);
    void SelectAll();
    // The selection with its ends in UTF-16 units, as the program counts
    // them; Select takes ends at character boundaries within the text.
    std::size_t Utf16Anchor() const { return Utf16Index(anchor_); }
    std::size_t Utf16Caret() const { return Utf16Index(caret_); }
    void SelectUtf16(std::size_t anchor, std::size_t caret);

    std::size_t Length() const { return text_.size(); }
    // Counts the changes of the text, for whoever notifies them: every Set,
    // and every edit that changed a character.
    std::uint64_t Changes() const { return changes_; }
    std::size_t Caret() const { return caret_; }
    bool HasSelection() const { return caret_ != anchor_; }

private:
    std::size_t Utf16Index(std::size_t position) const;
    std::size_t CharacterIndex(std::size_t utf16) const;
    void Replace(std::u32string_view with);

    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::uint64_t changes_ = 0;
};

}  // namespace platform::headless
