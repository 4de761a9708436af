/*
 * Turns settings and profiles into a graph of nodes, from which nrbf::Write makes the bytes.
 * Shapes describes the classes with the member names that the decoder looks up, and Encoder joins
 * them with values given in the order of the members. For each stored value, a visit picks the
 * Encode overload for its type, and the overloads call one another for what is nested. The nodes
 * belong to the Encoder, so it must live until Write has returned.
 */
#include <bit>

#include "data/saves/foreign_value.h"
#include "data/saves/save_format.h"

namespace {

using nrbf::Class;
using nrbf::Node;
using nrbf::PrimitiveType;
using nrbf::Type;
using nrbf::Value;
using Kind = nrbf::Type::Kind;
using BonusType = GameBonus::GameBonusTypes;

constexpr const char* kLibrary = "Hearthroad, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

Type Plain(PrimitiveType primitive) { return {.kind = Kind::Primitive, .primitive = primitive}; }

// The suffix changes the name and not the kind: with "[]", GameBonus gives a type of the kind
// Class named GameBonus[].
Type TypeOf(const Class& type, const char* suffix = "") {
  return {.kind = type.isSystem ? Kind::SystemClass : Kind::Class, .className = type.name + suffix};
}

// How a type is spelled between the brackets of a generic class.
std::string Argument(const std::string& name, const char* library) {
  return "[" + name + ", " + library + "]";
}

std::string Collection(const char* name, const std::string& arguments) {
  // These brackets surround those from Argument, so a list of GameBonus begins with
  // System.Collections.Generic.List`1[[GameBonus, as the decoder expects.
  return std::string("System.Collections.Generic.") + name + "[" + arguments + "]";
}

// What it takes to write a list: the type of the items for its storage array, the class of the
// list itself, and the argument, from which BagOf spells the name of its own class.
struct ListShape {
  Type item;
  std::string argument;
  Class list;
};

ListShape ListOf(Type item, Type array, const std::string& argument) {
  const Type number = Plain(PrimitiveType::Int32);
  return {std::move(item),
          argument,
          {Collection("List`1", argument),
           true,
           {{"_items", std::move(array)}, {"_size", number}, {"_version", number}}}};
}

ListShape ListOf(const Class& item) {
  return ListOf(TypeOf(item), TypeOf(item, "[]"), Argument(item.name, kLibrary));
}

Class BagOf(const ListShape& shape) {
  return {"RandomBlock`1[" + shape.argument + "]",
          false,
          {{"TemplateItems", TypeOf(shape.list)},
           {"Items", TypeOf(shape.list)},
           {"LevelNumber", Plain(PrimitiveType::Int32)}}};
}

// Every class that a save file holds. Their names, members and member types are the file format.
struct Shapes {
  // Members are initialised in the order of their declaration, and the later ones read the
  // earlier. Moving one above something it uses would read an object that does not exist yet.
  Type number = Plain(PrimitiveType::Int32);
  Type text{.kind = Kind::String};
  std::string textArgument = Argument("System.String", kSystemLibrary);
  std::string pairArguments = textArgument + "," + Argument("System.Object", kSystemLibrary);

  Class comparer{Collection("GenericEqualityComparer`1", textArgument), true, {}};
  Class pair{Collection("KeyValuePair`2", pairArguments), true, {{"key", text}, {"value", Type{}}}};
  // Has the name of the full dictionary but no pairs member. It needs a Class of its own, because
  // the writer describes the members from the Class and not from the values given.
  Class emptyDictionary{Collection("Dictionary`2", pairArguments),
                        true,
                        {{"Version", number}, {"Comparer", TypeOf(comparer)}, {"HashSize", number}}};
  Class dictionary{emptyDictionary.name,
                   true,
                   {{"Version", number},
                    {"Comparer", TypeOf(comparer)},
                    {"HashSize", number},
                    {"KeyValuePairs", TypeOf(pair, "[]")}}};
  Class settings{"SettingsData", false, {{"values", TypeOf(dictionary)}}};
  Class profile{"ProfileData", false, {{"values", TypeOf(dictionary)}, {"name", text}}};

  Class bonusType{"GameBonus+GameBonusTypes", false, {{"value__", number}}};
  Class bonus{"GameBonus",
              false,
              {{"BonusType", TypeOf(bonusType)},
               {"UsedTime", Plain(PrimitiveType::DateTime)},
               {"TimeDown", number},
               {"Duration", number}}};
  Class slot{"GameBonusInventorySlot",
             false,
             {{"<Amount>k__BackingField", number}, {"<Type>k__BackingField", TypeOf(bonusType)}}};

  ListShape bonuses = ListOf(bonus);
  ListShape slots = ListOf(slot);
  ListShape bonusTypes = ListOf(bonusType);
  // A bool is a primitive, so its array is told by kind and primitive type, where a class would
  // need an array name.
  ListShape flags = ListOf(Plain(PrimitiveType::Boolean),
                           {.kind = Kind::PrimitiveArray, .primitive = PrimitiveType::Boolean},
                           Argument("System.Boolean", kSystemLibrary));
  Class prizeBag = BagOf(bonusTypes);
  Class chestBag = BagOf(flags);
};

const Shapes& Shape() {
  // Built once, at the first use, and kept in place from then on. Nodes point at these classes,
  // and the writer knows a class by its address, so a copy would be described anew.
  static const Shapes shapes;
  return shapes;
}

// Turns stored values into nodes, which it owns.
class Encoder {
 public:
  // The members must come in the order in which the class lists them, as the writer matches the
  // two by position.
  const Node* Instance(const Class& type, std::vector<Value> members, bool isEmbedded = false) {
    return Add({.kind = Node::Kind::Instance,
                .type = &type,
                .isEmbedded = isEmbedded,
                .values = std::move(members)});
  }

  // Each call makes a new node. The writer compares nodes by address, so two equal texts are both
  // written out.
  Value Encode(const std::string& text) { return Add({.text = text}); }

  Value Encode(const PersistentObject& object) {
    // One number fills both Version and HashSize. For an empty object it is 0, and a HashSize of 0
    // without pairs is what the decoder accepts as an empty dictionary.
    const Value count = Encode(static_cast<int>(object.Values.size()));
    const Value comparer = Instance(Shape().comparer, {});
    if (object.Values.empty()) return Instance(Shape().emptyDictionary, {count, comparer, count});

    std::vector<Value> pairs;
    for (const auto& [key, stored] : object.Values) {
      // The type held picks the overload, so a new alternative in StoredValue needs an Encode of
      // its own.
      Value value = std::visit([this](const auto& held) { return this->Encode(held); }, stored);
      // Pairs are embedded, so they stand inside the array itself and not behind references.
      pairs.emplace_back(Instance(Shape().pair, {Encode(key), std::move(value)}, /*isEmbedded=*/true));
    }
    return Instance(Shape().dictionary,
                    {count, comparer, count, Array(TypeOf(Shape().pair), std::move(pairs))});
  }

 private:
  // Other nodes keep the address returned here, so the container of the nodes must not move its
  // elements as it grows.
  const Node* Add(Node node) { return &graph_.nodes.emplace_back(std::move(node)); }

  Value Array(Type itemType, std::vector<Value> items) {
    return Add({.kind = Node::Kind::Array, .itemType = std::move(itemType), .values = std::move(items)});
  }

  template <class Bits>
  static Value LittleEndian(PrimitiveType type, Bits bits) {
    nrbf::Primitive primitive{type, {}};
    // The width of Bits sets the number of bytes, so the argument must be as wide as the
    // primitive: a flag is passed as one byte, an int as four. The int -2 becomes FE FF FF FF.
    for (size_t i = 0; i < sizeof(Bits); ++i) primitive.bytes += static_cast<char>(bits >> (8 * i));
    return primitive;
  }

  template <class T>
  Value ArrayOf(const Type& itemType, const std::vector<T>& items) {
    std::vector<Value> values;
    values.reserve(items.size());
    for (const T& item : items) values.push_back(Encode(item));
    return Array(itemType, std::move(values));
  }

  template <class T>
  Value List(const ListShape& shape, const std::vector<T>& items) {
    const Value count = Encode(static_cast<int>(items.size()));
    // The count stands for _size and then for _version. The storage holds exactly that many items,
    // which satisfies the decoder's check of _size.
    return Instance(shape.list, {ArrayOf(shape.item, items), count, count});
  }

  template <class T>
  Value Bag(const Class& type, const ListShape& shape, const RandomBlock<T>& bag) {
    return Instance(type, {List(shape, bag.TemplateItems), List(shape, bag.Items), Encode(bag.LevelNumber)});
  }

  static Value Encode(std::monostate) { return {}; }
  static Value Encode(bool flag) { return LittleEndian(PrimitiveType::Boolean, std::uint8_t{flag}); }
  static Value Encode(int number) { return LittleEndian(PrimitiveType::Int32, number); }
  static Value Encode(float number) {
    // Shifting needs an integer, so the bits of the float are taken over unchanged: 0.5 is
    // 0x3F000000 and is stored as 00 00 00 3F.
    return LittleEndian(PrimitiveType::Single, std::bit_cast<std::uint32_t>(number));
  }
  // The nodes are not copied: the value points into the graph it was read with. The ForeignValue
  // shares that graph, so the object being saved must keep it until the writing is done.
  static Value Encode(const std::shared_ptr<const ForeignValue>& foreign) { return foreign->value; }

  Value Encode(BonusType type) {
    // Embedded like the pairs, while bonuses and slots are nodes that the writer refers to by id.
    return Instance(Shape().bonusType, {Encode(static_cast<int>(type))}, /*isEmbedded=*/true);
  }
  Value Encode(const GameBonus& bonus) {
    return Instance(Shape().bonus,
                    {Encode(bonus.BonusType), LittleEndian(PrimitiveType::DateTime, bonus.UsedTime),
                     Encode(bonus.TimeDown), Encode(bonus.Duration)});
  }
  Value Encode(const GameBonusInventorySlot& slot) {
    return Instance(Shape().slot, {Encode(slot.Amount), Encode(slot.Type)});
  }
  // Texts become a bare array, not a List like the vectors below, since the decoder makes a vector
  // of strings from an array of strings.
  Value Encode(const std::vector<std::string>& texts) { return ArrayOf(Shape().text, texts); }
  Value Encode(const std::vector<GameBonus>& bonuses) { return List(Shape().bonuses, bonuses); }
  Value Encode(const std::vector<GameBonusInventorySlot>& slots) { return List(Shape().slots, slots); }
  // The shape must be the one that the class of the bag was built from, or the lists would not be
  // of the type its members declare.
  Value Encode(const RandomBlock<BonusType>& bag) { return Bag(Shape().prizeBag, Shape().bonusTypes, bag); }
  Value Encode(const RandomBlock<bool>& bag) { return Bag(Shape().chestBag, Shape().flags, bag); }

  nrbf::Graph graph_;
};

}  // namespace

std::string SaveFormat::Encode(const SettingsData& settings) {
  Encoder encoder;
  return nrbf::Write(*encoder.Instance(Shape().settings, {encoder.Encode(settings)}), kLibrary);
}

std::string SaveFormat::Encode(const ProfileData& profile) {
  Encoder encoder;
  return nrbf::Write(
      *encoder.Instance(Shape().profile, {encoder.Encode(profile), encoder.Encode(profile.Name)}), kLibrary);
}
