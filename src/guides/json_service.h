#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/loose_record.h"
#include "platform/io/files.h"
#include "platform/log.h"

// Reads and writes the small JSON files of the video guides.
namespace JsonService {

// A file of the game data folder. Every failure is logged and gives nothing, but only a file that holds no
// value at all calls `onFail`.
template <class T>
RoutineOf<std::optional<T>> LoadAsync(std::string path, std::function<void()> onFail = nullptr) {
  const std::optional<std::string> text = co_await Files::ReadDataLater(path);
  if (!text) {
    Log::Error("Failed to load file from path: {}, error: it cannot be read", path);
    co_return std::nullopt;
  }
  try {
    const Data data = Data::Parse(Strings::Trim(*text).empty() ? "null" : *text, path);
    if (!data.IsNull()) co_return T::From(LooseRecord(data));
  } catch (const DataError& error) {
    Log::Error("Failed to deserialize JSON: {}", error.what());
    co_return std::nullopt;
  }
  Log::Error("Error loading JSON: The JSON data does not match the expected class structure.");
  if (onFail) onFail();
  co_return std::nullopt;
}

// Replaces a file of the save folder, since the game data folder is read-only.
template <class T>
void Create(std::string_view path, const T& data) {
  Files::WriteSave(path, data.ToJson());
}

}  // namespace JsonService
