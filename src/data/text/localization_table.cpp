/*
 * Turns the text of a localization file into a map, and fills numbered placeholders in a text
 * taken from such a map.
 */
#include "data/text/localization_table.h"

#include "foundation/strings.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

std::string Unescaped(std::string value) {
  // Must go before the quotes: the last character is removed as the closing quote, and in a file
  // with CRLF line ends that would be the carriage return.
  if (const size_t carriageReturn = value.find('\r'); carriageReturn != kNone) value.erase(carriageReturn, 1);
  if (const size_t quote = value.find('"'); quote != kNone) {
    value.erase(0, quote + 1);
    if (!value.empty()) value.pop_back();
  }
  return Strings::Replace(Strings::Replace(value, "\"\"", "\""), "<br>", "\n");
}

}  // namespace

LocalizationTable ParseLocalizationTable(std::string_view file) {
  LocalizationTable table;
  for (const std::string_view line : Strings::Split(file, "\n")) {
    const size_t comma = line.find(',');
    if (comma == kNone || comma == 0) continue;
    // Only the first comma separates, so "hi,Well, hello" gives the text "Well, hello".
    table.emplace(line.substr(0, comma), Unescaped(std::string(line.substr(comma + 1))));
  }
  return table;
}

std::string FormatText(std::string_view text, std::initializer_list<std::string> arguments) {
  const std::vector<std::string_view> parts = Strings::Split(text, "{");
  std::string result(parts.front());
  for (size_t i = 1; i < parts.size(); ++i) {
    const size_t close = parts[i].find('}');
    const std::vector<std::string_view> field = Strings::Split(parts[i].substr(0, close), ":");
    const int index = Strings::ParseInt(field.front()).value_or(-1);
    if (close == kNone || index < 0 || index >= std::ssize(arguments)) {
      // Puts back the brace that the split removed, so "{name}" comes out unchanged.
      result.append("{").append(parts[i]);
      continue;
    }
    const std::string& argument = arguments.begin()[index];
    // Only a run of zeros sets a width: "{0:00}" turns "7" into "07" and leaves "123" alone.
    const size_t width = field.size() > 1 && field[1].find_first_not_of('0') == kNone ? field[1].size() : 0;
    if (width > argument.size()) result.append(width - argument.size(), '0');
    result.append(argument).append(parts[i].substr(close + 1));
  }
  return result;
}
