// Small pieces of text handling that the box, command-line and page-address
// readers share: blanks, words, and quoting what a user typed in a message.
// Everything is judged byte by byte on ASCII, so that no locale changes an
// answer and no byte of any value can cause harm.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lab {

// A space or one of the codes 9 to 13 (tab, line feed, vertical tab, form
// feed, carriage return).
bool IsBlank(char8_t c);

std::u8string_view TrimBlanks(std::u8string_view text);

// Whether the text, blanks around it aside, is the word (lower-case ASCII) in
// any mix of cases.
bool IsWord(std::u8string_view text, std::string_view word);

// The same bytes, as UTF-8 text.
std::u8string AsUtf8(std::string_view bytes);

// What the user gave, to be shown inside a message: bytes outside printable
// ASCII become "?", and a text longer than nMaxLength is cut with "...", so
// that a message stays one short, valid line whatever came in.
std::u8string QuoteText(std::u8string_view text, std::size_t nMaxLength = 40);

}  // namespace lab
