/*
 * Rebuilds settings and profiles from the bytes of an NRBF stream. A Decoder has the bytes parsed
 * into a graph, checks the class of the root and walks its dictionary, choosing the stored type of
 * each value by its primitive type or class name. A value of another type is kept as it is,
 * together with a share in the graph. A missing member or a wrong type throws FormatError, so the
 * caller gets no half-filled record.
 */
#include <bit>
#include <cmath>
#include <span>

#include "data/saves/foreign_value.h"
#include "data/saves/save_format.h"

namespace {

using nrbf::FormatError;
using nrbf::Node;
using nrbf::PrimitiveType;
using nrbf::Value;
using BonusType = GameBonus::GameBonusTypes;

const Node& NodeOf(const Value& value, Node::Kind kind) {
  const auto* node = std::get_if<const Node*>(&value);
  // A null or a primitive is no node, so it throws here too.
  if (!node || (*node)->kind != kind) throw FormatError("a value has the wrong type");
  return **node;
}

// Whether the instance is of the class. A generic class is given up to the comma after its first
// argument, which leaves the library names out.
bool IsA(const Node& instance, std::string_view name) {
  return name.ends_with(',') ? instance.type->name.starts_with(name) : instance.type->name == name;
}

const Node& InstanceOf(const Value& value, std::string_view name) {
  const Node& instance = NodeOf(value, Node::Kind::Instance);
  if (!IsA(instance, name)) throw FormatError("expected a record of the class " + std::string(name));
  return instance;
}

const Value* FindMember(const Node& instance, std::string_view name) {
  // Values and members run in parallel, so the position of the name is that of the value. The
  // result is null for a missing member, while a member that holds null gives a pointer to an
  // empty value.
  for (size_t i = 0; i < instance.values.size(); ++i) {
    if (instance.type->members[i].name == name) return &instance.values[i];
  }
  return nullptr;
}

const Value& Member(const Node& instance, std::string_view name) {
  if (const Value* value = FindMember(instance, name)) return *value;
  throw FormatError("a record lacks the member " + std::string(name));
}

std::uint64_t Bits(const Value& value, PrimitiveType type) {
  const auto* primitive = std::get_if<nrbf::Primitive>(&value);
  if (!primitive || primitive->type != type) throw FormatError("a number has the wrong type");
  std::uint64_t bits = 0;
  for (size_t i = 0; i < primitive->bytes.size(); ++i) {
    // Lowest byte first, so 2C 01 00 00 gives 300. Without the cast to unsigned, a byte from 0x80
    // up could be extended with ones and spoil the higher bits.
    bits |= std::uint64_t{static_cast<std::uint8_t>(primitive->bytes[i])} << (8 * i);
  }
  return bits;
}

int ToInt(const Value& value) { return static_cast<int>(Bits(value, PrimitiveType::Int32)); }
bool ToBool(const Value& value) { return Bits(value, PrimitiveType::Boolean) != 0; }

float ToFloat(const Value& value) {
  const auto number = std::bit_cast<float>(static_cast<std::uint32_t>(Bits(value, PrimitiveType::Single)));
  if (!std::isfinite(number)) throw FormatError("a number is not finite");
  return number;
}

BonusType ToBonusType(const Value& value) {
  // An enum is stored as an instance with its number in value__. The range is checked before the
  // cast, so that no number outside 0 to kTypeCount - 1 becomes a BonusType.
  const int number = ToInt(Member(InstanceOf(value, "GameBonus+GameBonusTypes"), "value__"));
  if (number < 0 || number >= GameBonus::kTypeCount) throw FormatError("unknown kind of booster");
  return static_cast<BonusType>(number);
}

GameBonus ToBonus(const Value& value) {
  const Node& record = InstanceOf(value, "GameBonus");
  GameBonus bonus(ToBonusType(Member(record, "BonusType")));
  // The bits of the date are taken over as they stand; the encoder writes them back the same way.
  bonus.UsedTime = Bits(Member(record, "UsedTime"), PrimitiveType::DateTime);
  bonus.TimeDown = ToInt(Member(record, "TimeDown"));
  bonus.Duration = ToInt(Member(record, "Duration"));
  return bonus;
}

GameBonusInventorySlot ToSlot(const Value& value) {
  const Node& record = InstanceOf(value, "GameBonusInventorySlot");
  return {ToInt(Member(record, "<Amount>k__BackingField")),
          ToBonusType(Member(record, "<Type>k__BackingField"))};
}

// Builds the game's own records, and no others, from the nodes of one file.
class Decoder {
 public:
  Decoder(std::string_view bytes, std::string_view rootClass)
      : root_(InstanceOf(&nrbf::Read(bytes, *graph_), rootClass)) {}

  std::string Name() { return ToText(Member(root_, "name")); }

  void ReadValuesInto(PersistentObject& object) {
    // New settings come with defaults. Clearing them means that a key missing from the file stays
    // absent instead of taking its default.
    object.Values.clear();
    const Node& dictionary =
        InstanceOf(Member(root_, "values"), "System.Collections.Generic.Dictionary`2[[System.String,");
    // An empty dictionary has no buckets, and no pairs member either.
    if (!FindMember(dictionary, "KeyValuePairs") && ToInt(Member(dictionary, "HashSize")) == 0) return;
    for (const Value& item : NodeOf(Member(dictionary, "KeyValuePairs"), Node::Kind::Array).values) {
      const Node& pair = NodeOf(item, Node::Kind::Instance);
      Spend(pair.values.size());
      // When a key occurs twice, the later pair wins. A null value is stored as an empty one,
      // which GetValue treats like an absent key.
      object.SetValue(ToText(Member(pair, "key")), ToStored(Member(pair, "value")));
    }
  }

 private:
  // One node may be referred to many times, so a small file could otherwise unfold into a huge record.
  void Spend(size_t size) {
    // The comparison must come before the subtraction, since the budget is unsigned and would wrap
    // round to a huge number.
    if (size > budget_) throw FormatError("the values are too large");
    budget_ -= size;
  }

  std::string ToText(const Value& value) {
    const std::string& text = NodeOf(value, Node::Kind::String).text;
    // The extra one makes empty texts cost something too, however often they are referred to.
    Spend(text.size() + 1);
    return text;
  }

  template <class T>
  std::vector<T> ToList(const Value& value, T (*toItem)(const Value&)) {
    const Node& list = NodeOf(value, Node::Kind::Instance);
    const std::vector<Value>& storage = NodeOf(Member(list, "_items"), Node::Kind::Array).values;
    const int size = ToInt(Member(list, "_size"));
    // The storage may be larger than the list: with four items in _items and a _size of 3, the
    // first three are read and the fourth is ignored.
    if (size < 0 || size > std::ssize(storage)) throw FormatError("a list is longer than its storage");
    Spend(list.values.size());
    std::vector<T> items;
    for (const Value& item : std::span(storage).first(size)) {
      const auto* record = std::get_if<const Node*>(&item);
      // A record costs as much as it has members, anything else costs one. This is paid for each
      // use, even when several items refer to the same node.
      Spend(record ? (*record)->values.size() : 1);
      items.push_back(toItem(item));
    }
    return items;
  }

  template <class T>
  RandomBlock<T> ToBag(const Node& record, T (*toItem)(const Value&)) {
    RandomBlock<T> bag;
    bag.TemplateItems = ToList(Member(record, "TemplateItems"), toItem);
    bag.Items = ToList(Member(record, "Items"), toItem);
    bag.LevelNumber = ToInt(Member(record, "LevelNumber"));
    return bag;
  }

  StoredValue ToStored(const Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    if (const auto* primitive = std::get_if<nrbf::Primitive>(&value)) {
      if (primitive->type == PrimitiveType::Boolean) return ToBool(value);
      if (primitive->type == PrimitiveType::Int32) return ToInt(value);
      if (primitive->type == PrimitiveType::Single) return ToFloat(value);
      return Keep(value);
    }
    const Node& node = *std::get<const Node*>(value);
    if (node.kind == Node::Kind::String) return ToText(value);
    if (node.kind == Node::Kind::Array) {
      // Only an array of strings has a stored type of its own. A null among its items makes ToText
      // throw.
      if (node.itemType.kind != nrbf::Type::Kind::String) return Keep(value);
      std::vector<std::string> texts;
      for (const Value& item : node.values) texts.push_back(ToText(item));
      return texts;
    }
    // Strings and arrays have returned by now, so the node is an instance and has the type that
    // IsA reads. The comma ends the argument's name; without it, GameBonus would match a list of
    // GameBonusInventorySlot as well.
    if (IsA(node, "System.Collections.Generic.List`1[[GameBonus,")) return ToList(value, ToBonus);
    if (IsA(node, "System.Collections.Generic.List`1[[GameBonusInventorySlot,")) return ToList(value, ToSlot);
    if (IsA(node, "RandomBlock`1[[GameBonus+GameBonusTypes,")) return ToBag(node, ToBonusType);
    if (IsA(node, "RandomBlock`1[[System.Boolean,")) return ToBag(node, ToBool);
    return Keep(value);
  }

  StoredValue Keep(const Value& value) const {
    return std::make_shared<const ForeignValue>(ForeignValue{graph_, value});
  }

  // Declared before root_, whose initialiser reads the file into it. Ownership is shared so that a
  // ForeignValue can use the nodes after the Decoder is gone.
  std::shared_ptr<nrbf::Graph> graph_ = std::make_shared<nrbf::Graph>();
  const Node& root_;
  size_t budget_ = nrbf::kMaxBytes;
};

// The game reads these keys without a second look, so a file that has one in another type is refused.
void CheckTypes(const SettingsData& settings) {
  // The samples are the defaults plus the two profile keys, which the constructor does not set.
  // Comparing the indices compares the types: a MusicVolume stored as an int has index 2 where the
  // float has 3, and is refused. An absent or empty value passes.
  SettingsData expected;
  expected.SetCurrentProfileName({});
  expected.SetProfilesNames({});
  for (const auto& [key, sample] : expected.Values) {
    const StoredValue* stored = settings.GetValue(key);
    if (stored && stored->index() != sample.index()) throw FormatError(key + " has the wrong type");
  }
}

}  // namespace

SettingsData SaveFormat::DecodeSettings(std::string_view bytes) {
  SettingsData settings;
  Decoder(bytes, "SettingsData").ReadValuesInto(settings);
  CheckTypes(settings);
  return settings;
}

ProfileData SaveFormat::DecodeProfile(std::string_view bytes) {
  Decoder decoder(bytes, "ProfileData");
  ProfileData profile(decoder.Name());
  decoder.ReadValuesInto(profile);
  return profile;
}
