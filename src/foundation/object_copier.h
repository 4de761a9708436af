#pragma once

#include <concepts>
#include <type_traits>

namespace ObjectCopier {

// A copy that the caller may change freely. Records are plain values, so copying one is already deep.
template <std::copyable T>
  requires(!std::is_pointer_v<T>)
T Clone(const T& source) {
  return source;
}

}  // namespace ObjectCopier
