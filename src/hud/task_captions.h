#pragma once

#include <string>
#include <string_view>

struct Task;

// How the tasks of a level are worded.
namespace TaskCaptions {

// "act_take_wood" gives "task_take_wood".
std::string KeyOfAction(std::string_view action);
// The key of its text, which for a variant is a text of its own.
std::string Key(const Task& task);
// The same without the size of the pile, if the task is to gather piles.
std::string ShortKey(const Task& task);
// The text of the key with the target filled in for its "{0}", and then the count in brackets. A text that
// names its target, such as the level of an upgrade, needs no bare target after it: `count` empty leaves the
// brackets out.
std::string Line(std::string_view key, int target, std::string_view count);
// Whether the text of the key says the target itself.
bool NamesTarget(std::string_view key);

}  // namespace TaskCaptions
