/*
 * Builds the localization key for a level task from the key of its action, and joins the
 * translated text with a count into one line of rich text. Nothing is stored, and both task keys
 * get their prefix from KeyOfAction.
 */
#include "hud/task_captions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/level/task.h"
#include "data/text/localization_manager.h"

namespace TaskCaptions {

std::string KeyOfAction(std::string_view action) {
  // With no underscore, find gives npos, which min cuts to the length, so the tail is empty and
  // the result is plain "task".
  return fmt::format("task{}", action.substr(std::min(action.find('_'), action.size())));
}

std::string Key(const Task& task) { return KeyOfAction(task.IsVariant() ? task.NotFormatedKey : task.Key); }

std::string ShortKey(const Task& task) {
  constexpr size_t kSizeDigits = 2;
  constexpr std::array<std::string_view, 5> kGathering = {"act_take_food", "act_take_wood", "act_take_stone",
                                                          "act_take_gold", "act_take_tooth"};
  const std::string& whole = task.NotFormatedKey;
  for (const std::string_view action : kGathering) {
    // Exactly two characters may follow the action: "act_take_wood02" gives "task_take_wood",
    // while a longer tail falls through to Key.
    if (whole.starts_with(action) && whole.size() == action.size() + kSizeDigits) return KeyOfAction(action);
  }
  return Key(task);
}

std::string Line(std::string_view key, std::string_view count) {
  // The count keeps to the last word of the name: a line that must wrap never leaves it alone.
  constexpr std::string_view kNoBreakSpace = "\u00a0";
  return fmt::format("{}{}<color=#011960FF>({})</color>", LocalizationManager::GetLocalizedString(key),
                     kNoBreakSpace, count);
}

}  // namespace TaskCaptions
