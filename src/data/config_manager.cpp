/*
 * Turns the action table from CSV text into a map from action key to cost, yield and duration. The
 * header row is read first to learn which column holds what, and the later rows are read by those
 * positions, with the key in the first column. Structural faults throw with the file and line,
 * while an unreadable number counts as 0. Lookups answer at once, except the asynchronous one,
 * which waits for a finished parse.
 */
#include "data/config_manager.h"

#include <fmt/format.h>

#include "foundation/csv_parser.h"
#include "foundation/object_copier.h"
#include "foundation/streaming_assets_loader.h"
#include "foundation/strings.h"
#include "platform/log.h"
#include "platform/names.h"

namespace {

constexpr float kLoadPollInterval = 0.1f;
// Together with the interval this bounds the wait: 180 polls of 0.1 seconds make 18 seconds.
constexpr int kLoadPolls = 180;

std::string TablePath() { return fmt::format("Configs/{}", ConfigManager::ACTIONS_CONFIG_PATH); }

[[noreturn]] void Fail(size_t row, std::string_view fault) {
  throw std::runtime_error(fmt::format("{}, line {}: {}", TablePath(), row + 1, fault));
}

// What the header says of the columns.
struct Columns {
  explicit Columns(const CsvGrid& grid) {
    for (size_t column = 0; column < grid.Columns(); ++column) {
      const std::string_view header = grid.Text(column, 0);
      // A header that names a resource marks a cost column, so the columns after the key may stand
      // in any order.
      if (const auto kind = EnumFromName<Resource::Types>(header)) {
        if (std::ranges::count(costs, *kind, &Cost::kind) > 0)
          Fail(0, fmt::format("{} has two columns", header));
        costs.push_back({*kind, column});
      }
      if (header == "Give_Item") giveItem = column;
      if (header == "Give_Amount") giveAmount = column;
      if (header == "Duration") duration = column;
    }
  }

  struct Cost {
    Resource::Types kind;
    size_t column;
  };

  std::vector<Cost> costs;
  std::optional<size_t> giveItem;
  std::optional<size_t> giveAmount;
  std::optional<size_t> duration;
};

// A kind is given by its name or its number.
Resource::Types KindNamed(std::string_view text, size_t row) {
  if (const auto named = EnumFromName<Resource::Types>(Strings::Trim(text))) return *named;
  // Text that is neither a name nor a number becomes -1, and a number is accepted only if the enum
  // has a name for it.
  const auto numbered = static_cast<Resource::Types>(Strings::ParseInt(text).value_or(-1));
  if (EnumName(numbered).empty()) Fail(row, fmt::format("\"{}\" is no resource", text));
  return numbered;
}

PlayerAction ReadRow(const CsvGrid& grid, const Columns& columns, size_t row) {
  PlayerAction action;
  for (const auto& [kind, column] : columns.costs) {
    const int amount = ConfigManager::ParseToInt(grid.Text(column, row));
    // A blank, unreadable, zero or negative amount means that the action does not need this
    // resource.
    if (amount > 0) action.NeedResources.emplace_back(kind, amount);
  }
  if (columns.giveItem && columns.giveAmount) {
    const std::string_view item = grid.Text(*columns.giveItem, row);
    const std::string_view amount = grid.Text(*columns.giveAmount, row);
    // A yield needs both cells; a half-filled pair is ignored.
    if (!item.empty() && !amount.empty()) {
      action.GetResources.emplace(KindNamed(item, row), ConfigManager::ParseToInt(amount));
    }
  }
  // Checked only when a row is read, so a table without keyed rows passes without this column.
  if (!columns.duration) Fail(0, "there is no Duration column");
  action.Duration = ConfigManager::ParseToFloat(grid.Text(*columns.duration, row));
  return action;
}

}  // namespace

Routine ConfigManager::LoadActions() {
  const std::string csv = co_await StreamingAssetsLoader::GetText(TablePath());
  if (csv.empty()) Log::Error("{} is missing or empty, so no action has a cost", TablePath());
  // An empty text is parsed too, which clears the old rows and marks the table as loaded, so
  // nobody waits for it in vain.
  ParseActions(csv);
}

void ConfigManager::ParseActions(std::string_view csv) {
  Actions.clear();
  const CsvGrid grid = CsvParser::SplitCsvGrid(csv);
  const Columns columns(grid);
  for (size_t row = 1; row < grid.Rows(); ++row) {
    const std::string_view key = grid.Text(0, row);
    // Rows without a key are skipped unread. For a repeated key emplace keeps the first row and
    // the parse fails.
    if (!key.empty() && !Actions.emplace(key, ReadRow(grid, columns, row)).second) {
      Fail(row, fmt::format("{} is listed twice", key));
    }
  }
  // Reached only when every row was good; a parse that throws leaves the flag as it was.
  _loaded = true;
}

std::optional<PlayerAction> ConfigManager::GetPlayerAction(std::string_view key) const {
  const auto row = Actions.find(key);
  if (row == Actions.end()) return std::nullopt;
  return ObjectCopier::Clone(row->second);
}

// The key is taken by value, so that it outlives the waiting. When time runs out, the answer comes
// from whatever the table holds.
RoutineOf<std::optional<PlayerAction>> ConfigManager::GetPlayerActionAsync(std::string key) const {
  for (int poll = 0; poll < kLoadPolls && !_loaded; ++poll) co_await Seconds(kLoadPollInterval);
  co_return GetPlayerAction(key);
}

float ConfigManager::GetDurationAction(std::string_view key) const {
  const auto row = Actions.find(key);
  return row == Actions.end() ? 0 : row->second.Duration;
}

int ConfigManager::ParseToInt(std::string_view text) { return Strings::ParseInt(text).value_or(0); }

float ConfigManager::ParseToFloat(std::string_view text) { return Strings::ParseFloat(text).value_or(0); }
