/*
 * Gives typed access to the current profile's values by string key. Reads go through Find, which
 * discards values of the wrong type; writes go through Set, which changes the profile in memory
 * and then saves it, or only notes that a save is due while a OneSave lives. Level results and
 * awards take one more step, as JSON inside a string value. The profile is looked up anew on each
 * access, so no pointer to it outlives a profile switch here.
 */
#include "data/user_data.h"

#include <nlohmann/json.hpp>

#include "data/saves/player_profile_manager.h"
#include "foundation/numbers.h"

namespace {

using Json = nlohmann::json;

// Added to what a tool already has, so 20 becomes 1019.
constexpr int kCheatPoints = 999;

ProfileData* Profile() { return PlayerProfileManager::I().GetCurrentProfile(); }

// One damaged value costs only itself: it is reported once and then counts as absent.
void DropDamaged(std::string_view key) {
  // Profile() is used unchecked, so call this only after a lookup that found a profile.
  Log::Error("{}: the value of \"{}\" is damaged", PlayerProfileManager::ProfilePath(Profile()->Name), key);
  // Goes to the profile directly, not through Set, so a mere read doesn't write the file. The
  // removal is saved along with the next change.
  Profile()->SetValue(key, {});
}

template <class T>
T* Find(std::string_view key) {
  ProfileData* profile = Profile();
  if (!profile) return nullptr;
  T* found = profile->Find<T>(key);
  // The typed lookup fails both for an absent key and for a value of another type. The untyped one
  // tells them apart, and only the second case is reported.
  if (!found && profile->GetValue(key)) DropDamaged(key);
  return found;
}

template <class T>
T Get(std::string_view key, T def = T()) {
  const T* found = Find<T>(key);
  return found ? *found : def;
}

template <class T>
std::vector<T>& GetList(std::string_view key, std::vector<T>& standIn) {
  if (auto* stored = Find<std::vector<T>>(key)) return *stored;
  standIn.clear();
  return standIn;
}

template <class Number>
Number NumberIn(const Json& record, const char* name) {
  // Clamps as a double before the cast, because converting an out-of-range double to int is
  // undefined: 1e12 becomes 2147483647. An absent field reads as 0, and one that is not a number
  // throws a Json exception for GetRecord to catch.
  return static_cast<Number>(std::clamp<double>(
      record.value(name, 0.0), std::numeric_limits<Number>::lowest(), std::numeric_limits<Number>::max()));
}

// Level results and awards are stored as JSON texts.
template <class Record, class Convert>
std::optional<Record> GetRecord(std::string_view key, Convert convert) {
  const std::string* text = Find<std::string>(key);
  if (!text || text->empty()) return std::nullopt;
  try {
    // The conversion stands inside the try as well, so valid JSON with a field of the wrong type
    // is dropped just like text that does not parse.
    return convert(Json::parse(*text));
  } catch (const Json::exception&) {
    DropDamaged(key);
    return std::nullopt;
  }
}

// Padded to two digits, unlike the keys below: level 7 is "level_dump_07" but "level_3_stars_7".
// Saved profiles hold these names, so a changed format would lose their values.
std::string LevelDumpKey(int number) { return fmt::format("level_dump_{:02}", number); }
std::string ThreeStarsKey(int number) { return fmt::format("level_3_stars_{}", number); }
std::string ComicsKey(int number) { return fmt::format("comics_{}", number); }
std::string ComicsReadKey(int number) { return fmt::format("comics_read_status_{}", number); }

}  // namespace

void UserData::Set(std::string_view key, StoredValue value) {
  ProfileData* profile = Profile();
  if (!profile) return;
  profile->SetValue(key, std::move(value));
  I().Write();
}

void UserData::Write() {
  // Under a OneSave this only marks the save as due; otherwise it clears the mark and saves now.
  unwritten_ = oneSaves_ > 0;
  // A full disk must not break off whatever has earned the value, such as the finish of a level.
  if (!unwritten_) Guarded([] { PlayerProfileManager::I().SaveCurrentProfile(); });
}

UserData::OneSave::~OneSave() {
  UserData& data = I();
  // OneSaves may nest, and only the outermost one writes, if a setter ran. The count must drop
  // first, since Write would otherwise just set the mark again.
  if (--data.oneSaves_ == 0 && data.unwritten_) data.Write();
}

std::optional<LevelDumpData> UserData::GetLevelDump(int levelNumber) const {
  return GetRecord<LevelDumpData>(LevelDumpKey(levelNumber), [](const Json& json) {
    // Stored stars are held to 0 to 3, so a 7 in the file reads as 3.
    constexpr int kMostStars = 3;
    return LevelDumpData{NumberIn<float>(json, "BestTime"), json.value("Passed", false),
                         std::clamp(NumberIn<int>(json, "EarnedStars"), 0, kMostStars),
                         NumberIn<int>(json, "BestScore")};
  });
}

void UserData::SaveLevelDump(int levelNumber, float time, bool passed, int earnedStars, int score) {
  const LevelDumpData before = GetLevelDump(levelNumber).value_or(LevelDumpData());
  // The earlier time competes only if it belongs to a passed play: after a passed 40, a 55 keeps
  // 40; after a failed 40, the 55 is stored.
  Set(LevelDumpKey(levelNumber),
      fmt::format(R"({{"BestTime":{},"Passed":{},"EarnedStars":{},"BestScore":{}}})",
                  before.Passed ? std::min(time, before.BestTime) : time, passed, earnedStars,
                  std::max(score, before.BestScore)));
}

int UserData::GetLastLevelPassed() const {
  int last = 0;
  // Level 1 has no predecessor, so it is treated as if one had been passed.
  bool previousPassed = true;
  for (int level = 1; level <= COUNT_LEVELS_IN_GAME; ++level) {
    const bool passed = GetLevelDump(level).value_or(LevelDumpData()).Passed;
    // A level counts only together with the one before it: with 1, 2 and 4 passed the result is 3,
    // and with 5 passed too it is 6.
    if (passed && previousPassed) last = level;
    previousPassed = passed;
  }
  return last + 1;
}

bool UserData::GetLevel3StarsStatus(int number) const { return Get<bool>(ThreeStarsKey(number)); }
void UserData::SaveLevel3StarsStatus(int number, bool is3Stars) { Set(ThreeStarsKey(number), is3Stars); }

int UserData::GameMode() const { return Get("game_mode", kNormalMode); }
void UserData::SetGameMode(int mode) {
  Set("game_mode", mode);
  // Raised after the store, so a listener that calls GameMode() reads the new mode.
  OnGameModeChanged(mode);
}

float UserData::GetMapCameraPos() const {
  return Get("map_camera_pos", std::numeric_limits<float>::lowest());
}
void UserData::SaveMapCameraPos(float posX) {
  // A NaN or infinite position is ignored, and the last good one stays.
  if (std::isfinite(posX)) Set("map_camera_pos", posX);
}

int UserData::GetMapLastPassedLevel() const { return Get<int>("map_last_passed_level"); }
void UserData::SaveMapLastPassedLevel(int number) { Set("map_last_passed_level", number); }

bool UserData::ComicsIsShown(int number) const { return Get<bool>(ComicsKey(number)); }
void UserData::SetComicsStatus(int number, bool isShown) { Set(ComicsKey(number), isShown); }

bool UserData::GetComicsReadStatus(int number) const { return Get<bool>(ComicsReadKey(number)); }
void UserData::SaveComicsReadStatus(int number, bool isRead) { Set(ComicsReadKey(number), isRead); }

bool UserData::GameModePanelShown() const { return Get<bool>("game_mode_shown"); }
void UserData::SetGameModePanelShown(bool shown) { Set("game_mode_shown", shown); }

bool UserData::OpenEquipmentPanelShown() const { return Get<bool>("open_equipment_shown"); }
void UserData::SetOpenEquipmentPanelShown(bool shown) { Set("open_equipment_shown", shown); }

bool UserData::SlotsHintPanelShown() const { return Get<bool>("slots_hint_shown"); }
void UserData::SetSlotsHintPanelShown(bool shown) { Set("slots_hint_shown", shown); }

bool UserData::IsRateUsPanelShowed() const { return Get<bool>("is_rate_us_panel_showed"); }
void UserData::SetIsRateUsPanelShowed(bool showed) { Set("is_rate_us_panel_showed", showed); }

bool UserData::TakePrizeHintShowed() const { return Get<bool>("take_prize_hint_showed"); }
void UserData::SetTakePrizeHintStatus(bool showed) { Set("take_prize_hint_showed", showed); }

bool UserData::BonusAppearHintShowed() const { return Get<bool>("bonus_appear_hint_showed"); }
void UserData::SetBonusAppearHintStatus(bool showed) { Set("bonus_appear_hint_showed", showed); }

Award UserData::GetAward(const std::string& key) const {
  // An absent or damaged award has the value 0. The key comes from the argument, not from the
  // stored record.
  return {key,
          GetRecord<int>(key, [](const Json& json) { return NumberIn<int>(json, "Value"); }).value_or(0)};
}
void UserData::SaveAward(const Award& award) {
  // The award's key is used as the profile key unchanged, so it must differ from the other keys in
  // use here.
  Set(award.Key, Json{{"Key", award.Key}, {"Value", award.Value}}.dump());
}

int UserData::GetEarnedStars() const { return Get<int>("earned_stars"); }
void UserData::SetEarnedStars(int value) { Set("earned_stars", value); }

// A value of its own for the booster chest, apart from "map_last_passed_level" and from the result
// of GetLastLevelPassed.
int UserData::GetBonusLastLevelPassed() const { return Get<int>("last_level_passed"); }
void UserData::SetBonusLastLevelPassed(int value) { Set("last_level_passed", value); }

std::vector<GameBonus>& UserData::GetGameBonuses() { return GetList("game_bonuses", unstoredBonuses_); }
void UserData::SetGameBonuses(std::vector<GameBonus> bonuses) { Set("game_bonuses", std::move(bonuses)); }

std::vector<GameBonusInventorySlot>& UserData::GetGameBonusesInvertorySlots() {
  return GetList("game_bonuses_inventory_slots", unstoredSlots_);
}
void UserData::SetGameBonusesInvertorySlots(std::vector<GameBonusInventorySlot> slots) {
  Set("game_bonuses_inventory_slots", std::move(slots));
}

RandomBlock<GameBonus::GameBonusTypes>* UserData::GetPrizeRandomBlock() {
  return Find<RandomBlock<GameBonus::GameBonusTypes>>("prize_random_block");
}
void UserData::SetPrizeRandomBlock(RandomBlock<GameBonus::GameBonusTypes> bag) {
  Set("prize_random_block", std::move(bag));
}

RandomBlock<bool>* UserData::GetChestRandomBlock() { return Find<RandomBlock<bool>>("chest_random_block"); }
void UserData::SetChestRandomBlock(RandomBlock<bool> bag) { Set("chest_random_block", std::move(bag)); }

// Defaults to true, so a profile that has stored nothing still has its first spin ahead.
bool UserData::FirstSlotsSpin() const { return Get("first_slots_spin", true); }
void UserData::SetFirstSlotsSpin(bool first) { Set("first_slots_spin", first); }

// The enumerator's name is the key, so renaming one would cut saved profiles off from its count.
int UserData::GetSlotPrizeValue(SlotPrizeType type) const { return Get<int>(EnumName(type)); }
void UserData::SetSlotPrizeValue(SlotPrizeType type, int value) { Set(EnumName(type), value); }

void UserData::AddSlotPrizeValue(SlotPrizeType type, int value) {
  SetSlotPrizeValue(type, SaturatingAdd(GetSlotPrizeValue(type), value));
}

void UserData::SubtractSlotPrizeValue(SlotPrizeType type, int value) {
  // Widened before the negation, because the lowest int has no positive counterpart in int.
  SetSlotPrizeValue(type, SaturatingAdd(GetSlotPrizeValue(type), -std::int64_t{value}));
}

void UserData::UpgradeAllSlotPrizes() {
  using enum SlotPrizeType;
  // Gem is left out, so gems don't change. Each tool is a save of its own unless the caller holds
  // a OneSave.
  for (const SlotPrizeType tool : {Axe, Boots, Hammer, Pickaxe, Shovel, Sword}) {
    AddSlotPrizeValue(tool, kCheatPoints);
  }
}
