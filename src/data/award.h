#pragma once

#include <string>

// The progress of one award in one profile.
struct Award {
  std::string Key;
  int Value = 0;

  bool operator==(const Award&) const = default;
};
