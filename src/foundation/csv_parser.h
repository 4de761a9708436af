#pragma once

#include <string>
#include <string_view>
#include <vector>

// The cells of a table. Like a sheet, it has a spare column and row that hold nothing.
class CsvGrid {
 public:
  explicit CsvGrid(std::vector<std::vector<std::string>> rows);

  size_t Columns() const { return width_ + 1; }
  size_t Rows() const { return rows_.size() + 1; }
  // Null where the line has no such field.
  const std::string* Cell(size_t column, size_t row) const;
  // The same, with a missing field read as an empty one.
  std::string_view Text(size_t column, size_t row) const;

 private:
  std::vector<std::vector<std::string>> rows_;
  size_t width_ = 0;
};

// Splits comma-separated tables. A field may be quoted, but never spans lines.
namespace CsvParser {

CsvGrid SplitCsvGrid(std::string_view text);
// Doubled quotes stay doubled here; the grid halves them.
std::vector<std::string> SplitCsvLine(std::string_view line);

}  // namespace CsvParser
