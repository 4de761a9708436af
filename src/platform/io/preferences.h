#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/service.h"

// A few integers and texts that belong to the installation rather than to a player. Every change is written
// to the save folder at once; a write that fails is logged and reported to the SaveWatch.
class Preferences {
 public:
  static Preferences& I() { return Service<Preferences>(); }
  Preferences();

  bool Has(const std::string& key) const { return values_.contains(key); }
  int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
  std::string GetText(const std::string& key, std::string fallback = "") const {
    return Get(key, std::move(fallback));
  }
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetText(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void Remove(const std::string& key);
  void Clear() {
    values_.clear();
    Save();
  }

 private:
  using Value = std::variant<int, std::string>;

  template <class T>
  T Get(const std::string& key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }
  void Set(const std::string& key, Value value);
  void Save() const;

  std::map<std::string, Value> values_;
};
