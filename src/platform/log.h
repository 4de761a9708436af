#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// The game's log. An error is something that should never happen with sound data, and fails a playtest.
namespace Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, std::string_view message);
// Messages below this severity are not printed.
void SetThreshold(Severity severity);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Keeps what is logged while it lives, for tests and tools.
class Recorder {
 public:
  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Removes the errors that contain `part`, and tells whether there was one.
  bool TakeError(std::string_view part);
  // Whether a message of any severity contains `part`.
  bool Saw(std::string_view part) const;

  std::vector<std::string> errors;
  std::vector<std::string> messages;
};

}  // namespace Log
