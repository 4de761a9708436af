/*
 * Cuts, compares and parses text. Trimming, splitting and dropping the mark return views into the
 * caller's text, which must outlive them, while Replace and MinutesAndSeconds build new strings.
 * The number parsers share Parse, which trims and then insists that everything left belongs to the
 * number.
 */
#include "foundation/strings.h"

#include <charconv>
#include <cmath>

#include <utf8.h>

#include "platform/names.h"

namespace Strings {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and is thus refused, not read as
  // -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // "12px" stops before the end, and a number too large for the type sets the error; both give
  // nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && LowerCase(a) == LowerCase(b);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

bool IsUnicodeSpace(char32_t c) {
  // Unicode's White_Space property.
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool BreaksLine(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

std::string_view TrimUnicodeSpace(std::string_view text) {
  // Damaged UTF-8 stays, for the caller to refuse.
  if (!utf8::is_valid(text.begin(), text.end())) return Trim(text);
  auto begin = text.begin(), end = text.end();
  // Reading a character moves `at` past it, but `begin` follows only once that character proves
  // blank, so the first visible one is kept. The loop below does the same from the back.
  for (auto at = begin; at != end && IsUnicodeSpace(utf8::next(at, end));) begin = at;
  for (auto at = end; at != begin && IsUnicodeSpace(utf8::prior(at, begin));) end = at;
  return {begin, end};
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  // An empty separator would match at 0 forever. It skips the loop, so the text stays whole and
  // Replace returns it unchanged.
  while (!separator.empty()) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.push_back(text);
  return parts;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  const std::vector<std::string_view> parts = Split(text, from);
  std::string result(parts.front());
  for (size_t i = 1; i < parts.size(); ++i) result.append(to).append(parts[i]);
  return result;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> number = Parse<float>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

// Minutes run on past the hour: 3725 gives "62:05".
std::string MinutesAndSeconds(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace Strings
