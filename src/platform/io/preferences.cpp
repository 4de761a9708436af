#include "platform/io/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/io/files.h"
#include "platform/log.h"
#include "platform/scene/data.h"

namespace {
constexpr const char* kFile = "preferences.json";
}

Preferences::Preferences() {
  if (!Files::SaveExists(kFile)) return;
  try {
    for (const auto& [key, value] : Data::Parse(Files::ReadSave(kFile).value_or(""), kFile).Members()) {
      values_[key] = value.IsText() ? Value(value.Text()) : Value(value.Int());
    }
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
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
    Files::WriteSave(kFile, record.dump(2));
  } catch (const std::exception& error) {
    Log::Error("The preferences were not saved: {}", error.what());
  }
}
