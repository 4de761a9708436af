#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/player_action.h"
#include "platform/scene/routine.h"
#include "platform/service.h"

// The action table: the cost, yield and work time of everything that can be ordered in a level.
class ConfigManager {
 public:
  static constexpr const char* ACTIONS_CONFIG_PATH = "Actions.csv";

  static ConfigManager& Instance() { return Service<ConfigManager>(); }
  static ConfigManager& I() { return Instance(); }

  // Reads the table anew. A missing file gives an empty table; a damaged one throws, naming the file.
  Routine LoadActions();
  // The same from a text. The rows before a damaged one stay.
  void ParseActions(std::string_view csv);

  // A copy of the row, the caller's to change.
  std::optional<PlayerAction> GetPlayerAction(std::string_view key) const;
  // The same once the table is loaded, or after 18 seconds of waiting for that.
  RoutineOf<std::optional<PlayerAction>> GetPlayerActionAsync(std::string key) const;
  // 0 when there is no such row.
  float GetDurationAction(std::string_view key) const;

  // 0 when the text is no such number.
  static int ParseToInt(std::string_view text);
  static float ParseToFloat(std::string_view text);

 private:
  std::map<std::string, PlayerAction, std::less<>> Actions;
  bool _loaded = false;
};
