/*
 * Prints messages to stderr through one shared spdlog logger, and copies them to the recorders
 * that are alive. The threshold limits only what is printed: a Recorder gets the Info messages
 * too. The mutex guards the list of recorders and the copying in Write().
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace Log {
namespace {

std::mutex recordersMutex;
// Not owned: a Recorder enters itself when it is made and leaves when it is destroyed.
std::vector<Recorder*> recorders;

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("hearthroad", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%^%l%$: %v");
    // Info messages stay unprinted until SetThreshold() lowers this.
    made.set_level(spdlog::level::warn);
    return made;
  }();
  return logger;
}

spdlog::level::level_enum LevelOf(Severity severity) {
  if (severity == Severity::Info) return spdlog::level::info;
  return severity == Severity::Warning ? spdlog::level::warn : spdlog::level::err;
}

auto Containing(std::string_view part) {
  return [part](const std::string& message) { return message.find(part) != std::string::npos; };
}

}  // namespace

void Write(Severity severity, std::string_view message) {
  Logger().log(LevelOf(severity), message);
  const std::scoped_lock lock(recordersMutex);
  for (Recorder* recorder : recorders) {
    recorder->messages.emplace_back(message);
    if (severity == Severity::Error) recorder->errors.emplace_back(message);
  }
}

void SetThreshold(Severity severity) { Logger().set_level(LevelOf(severity)); }

Recorder::Recorder() {
  const std::scoped_lock lock(recordersMutex);
  recorders.push_back(this);
}

Recorder::~Recorder() {
  const std::scoped_lock lock(recordersMutex);
  std::erase(recorders, this);
}

// Only `errors` shrinks. The text stays in `messages`, so Saw() still finds it. An empty `part`
// matches every error.
bool Recorder::TakeError(std::string_view part) { return std::erase_if(errors, Containing(part)) > 0; }

bool Recorder::Saw(std::string_view part) const { return std::ranges::any_of(messages, Containing(part)); }

}  // namespace Log
