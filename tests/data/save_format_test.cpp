/*
 * Checks the save codec against fixture files on two levels: SaveFormat turns bytes into settings
 * or profiles and back, and nrbf::Read parses the record graph beneath. Valid files must keep
 * their shape when rewritten, while cut, mistyped or oversized input must end in a FormatError.
 */
#include "data/saves/save_format.h"

#include "data/saves/foreign_value.h"
#include "platform/io/files.h"

namespace {

std::string Fixture(const std::string& name) {
  return Files::ReadFile(HEARTHROAD_FIXTURES "/saves/" + name).value();
}

// Changes the first occurrence only. The text has to be present, since replace throws out_of_range
// when find fails. Strings in this format carry their length, so the new text must be as long as
// the old: StrangeKind and RandomBlock both have 11 letters.
std::string Replaced(std::string bytes, std::string_view from, std::string_view to) {
  return bytes.replace(bytes.find(from), from.size(), to);
}

// Keyed by name, so that two files compare equal even if their classes come in a different order.
std::map<std::string, nrbf::Class> ClassesIn(const std::string& bytes) {
  nrbf::Graph graph;
  nrbf::Read(bytes, graph);
  std::map<std::string, nrbf::Class> classes;
  for (const nrbf::Class& type : graph.classes) classes[type.name] = type;
  return classes;
}

TEST(SaveFormat, WritesTheRecordShapesOfAnIndependentSerializer) {
  const std::string player = Fixture("Profiles/Player.profile");
  const std::string guest = Fixture("Profiles/Guest.profile");
  const std::string settings = Fixture("save.settings");
  // Guest must match byte for byte; the two richer files are compared only by the classes they
  // declare.
  EXPECT_EQ(SaveFormat::Encode(SaveFormat::DecodeProfile(guest)), guest);
  EXPECT_EQ(ClassesIn(SaveFormat::Encode(SaveFormat::DecodeProfile(player))), ClassesIn(player));
  EXPECT_EQ(ClassesIn(SaveFormat::Encode(SaveFormat::DecodeSettings(settings))), ClassesIn(settings));
}

TEST(SaveFormat, RefusesEveryTruncationAndTheWrongRecord) {
  for (const char* name : {"save.settings", "Profiles/Player.profile", "Profiles/Guest.profile"}) {
    const std::string bytes = Fixture(name);
    // Tries every shorter length, from no bytes at all to one byte missing.
    for (size_t length = 0; length < bytes.size(); ++length) {
      nrbf::Graph graph;
      ASSERT_THROW(nrbf::Read(bytes.substr(0, length), graph), nrbf::FormatError) << name << " " << length;
    }
  }
  EXPECT_THROW(SaveFormat::DecodeProfile(Fixture("save.settings")), nrbf::FormatError);
  SettingsData settings;
  // The encoder accepts a text as the volume; it is the decoder that checks the type.
  settings.SetValue(SettingsData::SOUND_VOLUME_ID, std::string("loud"));
  EXPECT_THROW(SaveFormat::DecodeSettings(SaveFormat::Encode(settings)), nrbf::FormatError);
}

TEST(SaveFormat, BoundsCountsAndDepth) {
  using namespace std::string_literals;
  const std::string header = Fixture("save.settings").substr(0, 17);
  // The s suffix keeps the zero bytes, at which a plain literal would end when turned into a
  // string.
  const std::string hugeArray = "\x10\1\0\0\0\xFF\xFF\xFF\x7F\x0E\xFF\xFF\xFF\x7F\x0B"s;
  std::string nested;
  // Builds 99 arrays, with ids 1 to 99, each the only element of the one before.
  for (char id = 1; id < 100; ++id) nested += "\x10"s + id + "\0\0\0\1\0\0\0"s;
  for (const std::string& body : {hugeArray, nested + "\x0A\x0B"}) {
    nrbf::Graph graph;
    EXPECT_THROW(nrbf::Read(header + body, graph), nrbf::FormatError);
  }
}

TEST(SaveFormat, IgnoresLibraryNamesAndKeepsForeignValuesUnbuilt) {
  std::string bytes =
      Replaced(Fixture("Profiles/Player.profile"), "[[GameBonus, Hearthroad", "[[GameBonus, OtherPlace");
  bytes = Replaced(bytes, "RandomBlock`1[[System.Boolean", "StrangeKind`1[[System.Boolean");
  const std::string rewritten = SaveFormat::Encode(SaveFormat::DecodeProfile(bytes));
  EXPECT_EQ(SaveFormat::DecodeProfile(rewritten).GetValue<std::vector<GameBonus>>("game_bonuses").size(), 2);
  EXPECT_THROW(SaveFormat::DecodeProfile(rewritten).GetValue<RandomBlock<bool>>("chest_random_block"),
               PersistentObject::InvalidCast);
  // Putting the old name back makes the value readable again, which proves that the unknown kind
  // was carried through the rewrite whole.
  const ProfileData restored = SaveFormat::DecodeProfile(Replaced(rewritten, "StrangeKind", "RandomBlock"));
  EXPECT_EQ(restored.GetValue<RandomBlock<bool>>("chest_random_block").TemplateItems, std::vector{true});
}

}  // namespace
