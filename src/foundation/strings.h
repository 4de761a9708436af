#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for keys, names and table cells. Letter case and white space are those of ASCII unless a name says
// otherwise, and nothing depends on the device's locale.
namespace Strings {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text);
// Drops the mark that some editors put at the start of a UTF-8 file.
std::string_view WithoutByteOrderMark(std::string_view text);
// Keeps empty parts, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The whole text as a number; surrounding white space and a leading plus are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// What a player types is Unicode, and so is its white space: U+3000 is as blank as U+0020.
bool IsUnicodeSpace(char32_t character);
// Line feeds and the separators of lines and paragraphs.
bool BreaksLine(char32_t character);
std::string_view TrimUnicodeSpace(std::string_view text);

// "01:35" for 95.
std::string MinutesAndSeconds(int seconds);

}  // namespace Strings
