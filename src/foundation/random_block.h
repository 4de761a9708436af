#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/scene/random.h"

// A shuffle bag: each draw takes a random item out, and an emptied bag is refilled from its template. So
// over one fill every item comes exactly as often as the template holds it.
template <class T>
struct RandomBlock {
  RandomBlock() = default;
  explicit RandomBlock(std::vector<T> templateItems)
      : TemplateItems(std::move(templateItems)), Items(TemplateItems) {}

  // T's default when the template is empty too.
  T Next() {
    if (IsEmpty()) Fill();
    if (IsEmpty()) return T();
    const auto drawn = Items.begin() + Random::Range(0, static_cast<int>(Items.size()));
    T item = *drawn;
    Items.erase(drawn);
    return item;
  }

  void Fill() { Items = TemplateItems; }
  // Adds copies to the current fill only.
  void AddItem(const T& item, int proportion) { Items.insert(Items.end(), std::max(proportion, 0), item); }
  // Adds copies to the current fill and to every later one.
  void AddTemplateItem(const T& item, int proportion) {
    TemplateItems.insert(TemplateItems.end(), std::max(proportion, 0), item);
    AddItem(item, proportion);
  }
  bool IsEmpty() const { return Items.empty(); }
  bool operator==(const RandomBlock&) const = default;

  std::vector<T> TemplateItems;
  std::vector<T> Items;
  int LevelNumber = 0;  // For the bag's owner; the bag never reads it.
};

namespace EnumerableExtensions {

// One element, picked uniformly. Throws std::out_of_range when there is none.
template <class Sequence>
auto Random(const Sequence& sequence) {
  const auto count = static_cast<int>(std::ranges::distance(sequence));
  if (count == 0) throw std::out_of_range("there is nothing to pick from");
  return *std::ranges::next(std::ranges::begin(sequence), ::Random::Range(0, count));
}

}  // namespace EnumerableExtensions
