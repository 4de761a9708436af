/*
 * Cuts CSV text into a grid of strings: first into lines, then each line into fields, with doubled
 * quotes reduced last. Because lines are split first, a quoted field cannot contain a line break.
 * Rows may differ in length, and the grid's width is that of the longest.
 */
#include "foundation/csv_parser.h"

#include <algorithm>

#include "foundation/strings.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

// Where the quoted field that opens the text closes; none when it is no quoted field, or an empty one.
size_t ClosingQuote(std::string_view text) {
  if (!text.starts_with('"')) return kNone;
  size_t lastPair = kNone;
  size_t at = text.find('"', 1);
  // Steps over doubled quotes: in "a""b",c the pair after a is skipped and the quote after b
  // closes the field.
  while (at != kNone && text.substr(at + 1).starts_with('"')) {
    lastPair = at;
    at = text.find('"', at + 2);
  }
  // A field that never closes ends at its last doubled quote.
  const size_t closing = at != kNone ? at : lastPair;
  return closing > 1 ? closing : kNone;
}

}  // namespace

CsvGrid::CsvGrid(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {
  for (const auto& row : rows_) width_ = std::max(width_, row.size());
}

const std::string* CsvGrid::Cell(size_t column, size_t row) const {
  return row < rows_.size() && column < rows_[row].size() ? &rows_[row][column] : nullptr;
}

std::string_view CsvGrid::Text(size_t column, size_t row) const {
  // An absent cell and an empty one look alike here; Cell tells them apart.
  const std::string* cell = Cell(column, row);
  return cell ? std::string_view(*cell) : std::string_view();
}

CsvGrid CsvParser::SplitCsvGrid(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string_view line : Strings::Split(text, "\n")) {
    for (std::string& field : rows.emplace_back(SplitCsvLine(line))) {
      // Has to wait until the line is split, since ClosingQuote needs the pairs intact.
      field = Strings::Replace(field, "\"\"", "\"");
    }
  }
  return CsvGrid(std::move(rows));
}

std::vector<std::string> CsvParser::SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  while (!line.empty()) {
    if (const size_t closing = ClosingQuote(line); closing != kNone) {
      fields.emplace_back(line.substr(1, closing - 1));
      line.remove_prefix(closing + 1);
    } else {
      const std::string& field = fields.emplace_back(line.substr(0, line.find_first_of(",\r\n")));
      if (field.empty()) {
        // Skips the separator itself, so "a,,b" gives an empty middle field. Without this the loop
        // would never advance.
        line.remove_prefix(1);
        continue;
      }
      line.remove_prefix(field.size());
    }
    // A comma at the very end adds no field: "a," gives just "a".
    if (line.starts_with(',')) line.remove_prefix(1);
  }
  return fields;
}
