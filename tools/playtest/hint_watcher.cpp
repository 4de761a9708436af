/*
 * Watches the hint panel after each frame of play and compares what came with a fixed list for the
 * level. `Look` runs as the player's `afterFrame`: it notes newly taken steps, records a hint when
 * the panel's key changes, and has `CheckPlace` examine the box and arrows at that moment. Faults
 * are gathered rather than thrown, so play goes on until the caller asks for the verdict with
 * `ExpectAll`. The steps noted along the way decide which missing hints are excused.
 */
#include "playtest/hint_watcher.h"

#include "data/text/localization_manager.h"
#include "foundation/strings.h"
#include "foundation/windows/window_manager.h"
#include "level/game_manager.h"
#include "objects/base_in_object.h"
#include "platform/anim/tween_components.h"
#include "platform/gfx/stage.h"
#include "platform/ui/text.h"
#include "playtest/level_checks.h"
#include "shell/dialogs/dialogs.h"
#include "tutorial/tutorial_manager.h"

namespace {

// By level number, in the order of appearance; `HintsOf` puts "hint_" before each. A key need not
// carry its level's number, and one listed twice must come twice: level 6 expects hint_3_1,
// hint_6_1, hint_6_1.
const std::map<int, std::string_view> kHints = {{1, "1_1 1_2 1_3 1_4 1_5 1_6"},
                                                {2, "2_1 2_2 2_3 2_4"},
                                                {3, "3_2"},
                                                {4, "4_1 4_2 4_3 4_4"},
                                                {5, "5_1"},
                                                {6, "3_1 6_1 6_1"},
                                                {7, "7_1"},
                                                {8, "8_1"},
                                                {9, "9_1"},
                                                {10, "10_1 10_2 10_3 10_4"},
                                                {13, "13_1"},
                                                {15, "11_2"},
                                                {18, "18_1"},
                                                {25, "25_1"},
                                                {31, "31_1"},
                                                {35, "35_1"}};

// What the hints that come some while after an order ask for, by the ids of the level files. A player may
// have ordered all of it before, and the tutorial then passes over the hint.
const std::map<std::string, std::vector<std::string>, std::less<>> kAsksFor = {
    {"hint_1_2", {"log"}},
    {"hint_1_3", {"stone02", "gold01"}},
    {"hint_1_4", {"thorns", "thorns.2"}},
    {"hint_1_5", {"mill"}},
    {"hint_1_6", {"bog"}},
    {"hint_2_1", {"pit"}},
    {"hint_2_2", {"tent01"}},
    {"hint_2_3", {"mill"}},
    {"hint_2_4", {"boulder"}},
    {"hint_3_2", {"plate", "plate.2"}},
    {"hint_7_1", {"shrine"}},
    {"hint_10_3", {"cyclops"}},
    {"hint_9_1", {"plate", "plate.2"}}};

// The edges of the box and of an arrow are transparent.
constexpr float kSlack = 30;

// The shared area must exceed the slack in both directions. With a slack of 30, an overlap of 40
// by 25 does not count. For rectangles that lie apart, a side of `shared` is negative, so they
// never count.
bool Covers(const Rect& a, const Rect& b, float slack = kSlack) {
  const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  return shared.x > slack && shared.y > slack;
}

// `area` is in the object's own coordinates; both rectangles are brought to the screen before they
// are compared.
bool Covers(const SceneObject& box, const SceneObject& object, const Rect& area) {
  return Covers(Stage::ToScreen(box) * box.LocalRect(), Stage::ToScreen(object) * area);
}

// An arrow may touch a panel of the HUD, but not lie on it.
bool Touches(const Rect& area, const SceneObject& arrow) {
  // Stricter than `kSlack`: an overlap of 20 by 20 passes between a box and an arrow, but is a
  // fault on a panel.
  constexpr float kTouch = 8;
  return Covers(area, Stage::ToScreen(arrow) * arrow.LocalRect(), kTouch);
}

// Where an arrow's pointer ends on the screen; its picture points up.
Vec2 TipOf(const SceneObject& arrow) {
  const SceneObject& pointer = *arrow.Find("Pointer");
  const Rect local = pointer.LocalRect();
  // The tip is taken in the pointer's own coordinates and then transformed, so it is right for a
  // turned arrow too.
  return Stage::ToScreen(pointer) * Vec2(local.Center().x, local.max.y);
}

// How far a point on the screen lies from a thing's picture, and then from its middle.
std::pair<float, float> Apart(Vec2 point, const BaseInObject& thing) {
  // The first distance is 0 for a point inside the picture's bounds. Pairs compare by their first
  // member, so the middle decides only a tie: for a tip inside two pictures, (0, 40) is nearer
  // than (0, 70).
  const Rect shown = Stage::ToScreen(thing.Object()) * thing.Object().Require<HitShape>().Bounds();
  return {glm::distance(point, glm::clamp(point, shown.min, shown.max)),
          glm::distance(point, shown.Center())};
}

}  // namespace

std::vector<std::string> HintWatcher::HintsOf(int level) {
  std::vector<std::string> keys;
  if (kHints.contains(level))
    for (const std::string_view number : Strings::Split(kHints.at(level), " "))
      keys.push_back(fmt::format("hint_{}", number));
  return keys;
}

// Measures from the start of the arrow's tween, which stays put while the arrow moves. Objects
// without a `HitShape` are skipped, and the level must hold at least one that has it. The reach is
// measured to the object's position, not to its edge.
BaseInObject* HintWatcher::TargetOf(const SceneObject& arrow, float reach) {
  const Vec2 from = arrow.Require<TweenPosition>().from;
  const auto near = GameManager::I().GetNearestObjects(from, "");
  BaseInObject* target =
      *std::ranges::find_if(near, [](const BaseInObject* it) { return it->Object().Get<HitShape>(); });
  return glm::distance(target->Object().Position(), from) <= reach ? target : nullptr;
}

// Two arrows at the same thing yield it twice.
std::vector<BaseInObject*> HintWatcher::Targets(float reach) {
  std::vector<BaseInObject*> targets;
  for (const SceneObject* arrow : TutorialManager::I().Arrows())
    if (Alive(arrow) && arrow->IsActive())
      if (BaseInObject* target = TargetOf(*arrow, reach)) targets.push_back(target);
  return targets;
}

// The callback keeps `this`, so the watcher must stay where it was built, and anything else that
// sets `afterFrame` replaces it. `taken` is not copied: it must outlive the watcher, and may grow
// as steps are taken.
HintWatcher::HintWatcher(Player& player, std::filesystem::path pictureFolder,
                         const levels::Walkthrough* taken)
    : player_(player), pictureFolder_(std::move(pictureFolder)), taken_(taken) {
  player_.afterFrame = [this] { Look(); };
}

void HintWatcher::Look() {
  // Steps are noted before the panel is read, so one taken just before a hint appears counts as
  // ordered before it. `try_emplace` keeps the first time a step was taken when it is repeated.
  for (; taken_ && noted_ < taken_->size(); ++noted_)
    orderedBefore_.try_emplace((*taken_)[noted_], seen_.size());
  const auto& panel = ZMT_WindowManager::I().Panel<PanelHint>();
  // A closed panel counts as an empty key. This resets `shown_`, so the same hint opened again is
  // recorded again, as level 6 needs.
  const std::string key = panel.Object().IsActive() ? panel.Key() : "";
  if (key != std::exchange(shown_, key) && !key.empty()) {
    seen_.push_back(key);
    // The key is new, but the label still holds another text.
    if (panel.Object().GetBelow<Text>()->text != LocalizationManager::GetLocalizedString(key))
      faults_.push_back(key + " comes while another is open");
    CheckPlace(panel.Object());
    // Numbered by the hints seen so far, this one included, so a hint that comes twice gets two
    // pictures.
    if (!pictureFolder_.empty())
      player_.SavePicture(pictureFolder_ / fmt::format("level_{:02}_hint_{}.png",
                                                       GameManager::I().LevelNumber(), seen_.size()));
  }
}

// Relies on `shown_` already holding the new key, which names the hint in each fault.
void HintWatcher::CheckPlace(const SceneObject& box) {
  for (const SceneObject* pointer : Player::FindAll("Arrow/Pointer"))
    if (Covers(box, *pointer, pointer->LocalRect())) faults_.push_back(shown_ + " covers an arrow");
  for (const BaseInObject* target : Targets())
    if (Covers(box, target->Object(), target->Object().Require<HitShape>().Bounds()))
      faults_.push_back(shown_ + " covers " + target->Object().Name());
  // Each arrow points nearer to its own thing than to what the others point at.
  std::vector<std::pair<const SceneObject*, BaseInObject*>> aimed;
  for (const SceneObject* arrow : TutorialManager::I().Arrows())
    if (Alive(arrow) && arrow->IsActive())
      if (BaseInObject* target = TargetOf(*arrow)) aimed.emplace_back(arrow, target);
  // Arrows that share a target are not compared, since `thing` is then the arrow's own.
  for (const auto& [arrow, own] : aimed)
    for (const auto& [other, thing] : aimed)
      if (thing != own && Apart(TipOf(*arrow), *thing) < Apart(TipOf(*arrow), *own))
        faults_.push_back(fmt::format("an arrow of {} at {} points nearer to {}", shown_,
                                      own->Object().Name(), thing->Object().Name()));
  // An arrow in the level never lies under the HUD: the clock, the task box, the buttons, the lower strip.
  for (const SceneObject* arrow : TutorialManager::I().Arrows()) {
    if (!Alive(arrow) || !arrow->IsActive()) continue;
    const SceneObject& pointer = *arrow->Find("Pointer");
    for (const auto& [panel, covered] : HudPanels())
      if (Touches(covered, pointer))
        faults_.push_back(fmt::format("an arrow of {} lies under the {}", shown_, panel));
  }
}

// `hintsBefore` is how many recorded hints `ExpectAll` has matched when it misses this one. If
// hint_1_3 follows hint_1_1 directly, hint_1_2 is missed at 1, and is excused if "log" was noted
// at 0 or 1. Noted at 2, it was ordered only after hint_1_3 had come, and the hint should have
// been seen.
bool HintWatcher::PassedOver(const std::string& key, size_t hintsBefore) const {
  const auto asks = kAsksFor.find(key);
  return taken_ && asks != kAsksFor.end() && std::ranges::all_of(asks->second, [&](const std::string& id) {
           const auto ordered = orderedBefore_.find(id);
           return ordered != orderedBefore_.end() && ordered->second <= hintsBefore;
         });
}

void HintWatcher::ExpectAll() const {
  const std::vector<std::string> expected = HintsOf(GameManager::I().LevelNumber());
  // `next` moves on only at a match, so an excused hint leaves the recorded one to be compared
  // with the next key.
  size_t next = 0;
  const bool inOrder = std::ranges::all_of(expected, [&](const std::string& key) {
    if (next == seen_.size() || seen_[next] != key) return PassedOver(key, next);
    ++next;
    return true;
  });
  // Hints left over at the end are a failure too, as is any hint on a level that expects none.
  // Faults of place are reported only once the order is right.
  if (!inOrder || next != seen_.size())
    throw PlaytestFailure(
        fmt::format("the hints were [{}], not [{}]", fmt::join(seen_, " "), fmt::join(expected, " ")));
  if (!faults_.empty()) throw PlaytestFailure(fmt::format("{}", fmt::join(faults_, "; ")));
}
