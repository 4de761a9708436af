#include "platform/io/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/io/files.h"
#include "platform/io/save_watch.h"
#include "platform/log.h"
#include "platform/scene/data.h"

namespace {
constexpr const char* kFile = "preferences.json";
// In bytes. The file holds a handful of short values, about a hundred bytes.
constexpr size_t kMostBytes = size_t{64} << 10;
}  // namespace

Preferences::Preferences() {
  try {
    const std::optional<std::string> text = Files::ReadSave(kFile, kMostBytes);
    if (!text) return;
    for (const auto& [key, value] : Data::Parse(*text, kFile).Members()) {
      values_[key] = value.IsText() ? Value(value.Text()) : Value(value.Int());
    }
  } catch (const std::exception& error) {
    // Set aside whatever the fault, or it would meet the game again at every start.
    Log::Error("{} cannot be used: {}", kFile, error.what());
    Owner().Guarded([] { Files::MoveSaveAside(kFile); });
  }
}

void Preferences::Set(const std::string& key, Value value) {
  if (Has(key) && values_.at(key) == value) return;
  values_[key] = std::move(value);
  Save();
}

void Preferences::Remove(const std::string& key) {
  if (values_.erase(key) > 0) Save();
}

void Preferences::Save() const {
  nlohmann::json record = nlohmann::json::object();
  for (const auto& entry : values_)
    std::visit([&](const auto& value) { record[entry.first] = value; }, entry.second);
  try {
    const std::string text = record.dump(2);
    SaveWatch::I().Write(kFile, [&] { Files::WriteSave(kFile, text); }, [] { I().Save(); });
  } catch (const std::exception& error) {
    Log::Error("The preferences were not saved: {}", error.what());
  }
}
