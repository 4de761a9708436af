/*
 * Turns a source string into letters with their style, and letters into lines. Parse() resolves
 * tags by keeping the set that is open and stamping it on each letter it adds, with the advance
 * from the font. BreakLines() then needs only the letters and a limit in ems, so the same letters
 * can be broken again for another size or box.
 */
#include "platform/ui/text_layout.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

#include "platform/gfx/fonts.h"

namespace {

std::optional<Color> ParseTagColor(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kNames{
      {{"white", "#ffffff"},
       {"black", "#000000"},
       {"red", "#ff0000"},
       {"green", "#008000"},
       {"blue", "#0000ff"},
       {"yellow", "#ffff00"},
       {"orange", "#ffa500"}}};
  for (const auto& [name, digits] : kNames) {
    // A name is swapped for its digits, so both spellings take the path below.
    if (text == name) text = digits;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Parsing has to use up the whole text, so "#12x456" is refused at the x.
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
  // Six digits get full opacity: ff0000 becomes ff0000ff.
  if (text.size() == 7) rgba = rgba << 8 | 0xff;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

// The tags that are open at some point of a text.
struct OpenTags {
  // False when `tag` is not one of ours.
  bool Apply(std::string_view tag, std::vector<std::string>& links) {
    const std::size_t equals = std::min(tag.find('='), tag.size());
    const std::string_view name = tag.substr(0, equals);
    // Without an equals sign the value is empty; the minimum keeps the start inside the tag.
    std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);

    if (tag == "b") {
      // Bold and colours nest, and a closing tag too many does nothing. Links do not nest: a new
      // one replaces the open one, and the closing tag leaves none.
      ++bold;
    } else if (tag == "/b") {
      bold = std::max(0, bold - 1);
    } else if (const auto color = ParseTagColor(value); color && name == "color") {
      colors.push_back(*color);
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (name == "link") {
      link = static_cast<int>(links.size());
      links.emplace_back(value);
    } else if (tag == "/link") {
      link = -1;
    } else {
      return false;
    }
    return true;
  }

  int bold = 0;
  std::vector<Color> colors;
  int link = -1;
};

}  // namespace

RichText RichText::Parse(std::string_view source, bool bold, bool tags, Fonts& fonts) {
  std::string valid;
  // Done first because utf8::next() throws on malformed bytes.
  utf8::replace_invalid(source.begin(), source.end(), std::back_inserter(valid));
  RichText text;
  OpenTags open;
  for (auto at = valid.cbegin(); at != valid.cend();) {
    if (tags && *at == '<') {
      const auto close = std::find(at, valid.cend(), '>');
      // An unknown tag is not skipped: its "<" becomes a letter, and reading goes on right behind
      // it.
      if (close != valid.cend() && open.Apply({at + 1, close}, text.links)) {
        at = close + 1;
        continue;
      }
    }
    Letter letter{
        .code = utf8::next(at, valid.cend()), .bold = bold || open.bold > 0, .color = {}, .link = open.link};
    if (letter.code == '\t') letter.code = ' ';
    // This drops the carriage return of a Windows line end and leaves its line feed.
    if (letter.code < ' ' && letter.code != '\n') continue;
    if (!open.colors.empty()) letter.color = open.colors.back();
    if (letter.code != '\n') letter.advance = fonts.Advance(letter.code, letter.bold);
    text.letters.push_back(letter);
  }
  return text;
}

// Keeps two candidates for each line and falls back to the last whole word when a letter does not
// fit. With letters and spaces 1 em wide and a limit of 4, "AB CD" overflows at D, finishes "AB"
// with width 2, skips the space and starts again at C.
TextLines BreakLines(const std::vector<Letter>& letters, float limit) {
  TextLines result;
  const auto finish = [&](const TextLine& line) {
    result.lines.push_back(line);
    result.width = std::max(result.width, line.width);
  };
  TextLine line;   // Up to its last letter that is not a space.
  TextLine whole;  // Up to its last whole word.
  float pen = 0;
  for (std::size_t at = 0; at < letters.size();) {
    const Letter& letter = letters[at];
    // Spaces may hang over the limit. A line takes its first letter however wide it is, or the
    // loop would never move on.
    const bool full = letter.code != ' ' && line.end > line.begin && pen + letter.advance > limit;
    if (letter.code == '\n') {
      finish(line);
      ++at;
    } else if (full) {
      const bool atWord = whole.end > whole.begin;
      result.splitWord |= !atWord;
      finish(atWord ? whole : line);
      at = result.lines.back().end;
      while (at < letters.size() && letters[at].code == ' ') ++at;
    } else {
      pen += letter.advance;
      ++at;
      // A hyphen allows a break only straight after a letter, so the sign in "-5" stays with its
      // number.
      const bool hyphen = letter.code == '-' && line.end == at - 1 && line.end > line.begin;
      if (letter.code != ' ') line = {line.begin, at, pen};
      if (letter.code == ' ' || hyphen) whole = line;
      continue;
    }
    line = whole = {at, at, 0};
    pen = 0;
  }
  // The last line is added even when empty, so an empty text has one line and "a" with a line feed
  // has two.
  finish(line);
  return result;
}
