#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

class Fonts;

// One character of a text and what its tags say about it.
struct Letter {
  char32_t code = 0;
  bool bold = false;
  std::optional<Color> color;
  int link = -1;      // An index into RichText::links.
  float advance = 0;  // In ems.
};

// A text with its <b>, <color=#rrggbb> and <link=id> tags resolved. Anything else in angle brackets is
// ordinary text, and bytes that are not UTF-8 become replacement marks.
struct RichText {
  static RichText Parse(std::string_view source, bool bold, bool tags, Fonts& fonts);

  std::vector<Letter> letters;
  std::vector<std::string> links;
};

// The letters from `begin` up to `end`, `width` ems long.
struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
};

struct TextLines {
  std::vector<TextLine> lines;
  float width = 0;         // Of the longest line, in ems.
  bool splitWord = false;  // A word was too long for a line of its own.
};

// Breaks at line feeds, and after spaces and hyphens where a line would grow longer than `limit` ems.
TextLines BreakLines(const std::vector<Letter>& letters, float limit);
