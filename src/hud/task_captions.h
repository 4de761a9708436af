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
// The text of the key, and then the count in brackets.
std::string Line(std::string_view key, std::string_view count);

}  // namespace TaskCaptions
