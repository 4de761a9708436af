#pragma once

#include <string>
#include <string_view>

// A task of a level: so many of one action. A key such as "feast_variantof_act_build_farm02" is the same
// work under another caption.
struct Task {
  static constexpr std::string_view kVariantMark = "_variantof_";

  Task() = default;
  Task(std::string key, int value);

  bool IsVariant() const { return !VariantKey.empty(); }
  bool operator==(const Task&) const = default;

  std::string Key;  // The action.
  int Value = 0;    // The target in a level file, the progress in play.
  std::string VariantKey;
  std::string NotFormatedKey;  // The whole key, with its variant part.
};
