#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Lower-cases the ASCII letters, which is all that names of assets and objects use.
inline std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

namespace detail {

// The compiler spells a template's argument at the end of a function's signature: "... [T = A::B]".
constexpr std::string_view LastName(std::string_view signature) {
  signature.remove_suffix(1);
  return signature.substr(signature.find_last_of(": )") + 1);
}

template <auto Value>
constexpr std::string_view ValueName() {
  const std::string_view name = LastName(__PRETTY_FUNCTION__);
  return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

inline constexpr int kNamedEnumValues = 48;

template <class E>
inline constexpr auto kEnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
  return std::array{ValueName<static_cast<E>(Index)>()...};
}(std::make_integer_sequence<int, kNamedEnumValues>());

}  // namespace detail

// The name of a class, without its namespace.
template <class T>
constexpr std::string_view TypeName() {
  return detail::LastName(__PRETTY_FUNCTION__);
}

// The name of a value (0 to 47) of an `enum class`, as the code spells it; empty when it has none.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<size_t>(value);
  return index < detail::kNamedEnumValues ? detail::kEnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  const auto found = std::ranges::find(detail::kEnumNames<E>, name);
  if (name.empty() || found == detail::kEnumNames<E>.end()) return std::nullopt;
  return static_cast<E>(found - detail::kEnumNames<E>.begin());
}
