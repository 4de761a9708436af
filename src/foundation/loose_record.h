#pragma once

#include "foundation/strings.h"
#include "platform/scene/data.h"

// A JSON object that someone else wrote: names match in any letter case, unknown members are ignored, and one
// that is missing or null is empty. A value of the wrong kind throws a DataError.
class LooseRecord {
 public:
  explicit LooseRecord(const Data& record) : members_(record.Members()) {}

  std::string Text(std::string_view name) const { return Find(name) ? Find(name)->Text() : ""; }
  bool Bool(std::string_view name) const { return Find(name) && Find(name)->Bool(); }
  std::vector<Data> Items(std::string_view name) const {
    return Find(name) ? Find(name)->Items() : std::vector<Data>();
  }

 private:
  const Data* Find(std::string_view name) const {
    for (const auto& [key, value] : members_) {
      if (Strings::EqualsIgnoringCase(key, name) && !value.IsNull()) return &value;
    }
    return nullptr;
  }

  std::vector<std::pair<std::string, Data>> members_;
};
