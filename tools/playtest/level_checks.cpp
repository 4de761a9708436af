#include "playtest/level_checks.h"

#include <typeindex>

#include <ranges>

#include "data/user_data.h"
#include "foundation/windows/window_manager.h"
#include "hud/icon_available_upgrade.h"
#include "hud/popups.h"
#include "level/game_manager.h"
#include "level/overseer_controller.h"
#include "level_source/road_map.h"
#include "objects/buildings/portal_object.h"
#include "objects/character_home_object.h"
#include "objects/creatures/enemy_object.h"
#include "objects/trade/credence_object.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/gfx/stage.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "playtest/hint_watcher.h"
#include "playtest/level_commands.h"
#include "playtest/level_player.h"
#include "shell/dialogs/dialogs.h"

namespace {

constexpr size_t kCampaignLength = 60;
// The corners of a box around a picture are mostly empty, so boxes may share a little.
constexpr float kMostOverlap = 0.25f, kMostHidden = 0.1f;

float Area(Rect rect) {
  return std::max(rect.max.x - rect.min.x, 0.0f) * std::max(rect.max.y - rect.min.y, 0.0f);
}

float Overlap(Rect a, Rect b) {
  return Area({glm::max(a.min, b.min), glm::min(a.max, b.max)}) / std::min(Area(a), Area(b));
}

// A drop point counts by the heap that will lie on it.
Rect TapArea(const BaseInObject& object) {
  constexpr Vec2 kHeap{100, 80};
  const auto* shape = object.Object().GetBelow<HitShape>();
  return shape ? Stage::ToScreen(shape->Object()) * shape->Bounds() : Rect::Around(object.Position(), kHeap);
}

using Areas = std::vector<std::pair<std::string, Rect>>;

// The box around all that a panel shows, such as the stars that hang below the clock.
Rect Shown(const SceneObject& panel) {
  Rect shown = Stage::ToScreen(panel) * panel.LocalRect();
  for (const Image* part : panel.GetAllBelow<Image>()) {
    // A glow lets the level show through.
    const SceneObject& drawn = part->Object();
    if (!drawn.IsActive() || part->material == Material::Additive || Area(drawn.LocalRect()) == 0) continue;
    const Rect area = Stage::ToScreen(drawn) * drawn.LocalRect();
    shown = {glm::min(shown.min, area.min), glm::max(shown.max, area.max)};
  }
  return shown;
}

// The things to tap, as the window shows them, and when asked the arrows over buildings that tell of an
// upgrade.
Areas Tappable(const levels::Source& source, bool arrows) {
  Areas tappable;
  for (const auto& [id, placed] : GameManager::I().ObjectsOnID) {
    const BaseInObject& object = *GameManager::I().GetObject(placed->node);
    const std::string where = fmt::format("{}:{}: {} at {:.0f},{:.0f}", source.file, source.Find(id)->line,
                                          id, object.Position().x, object.Position().y);
    tappable.emplace_back(where, TapArea(object));
    if (!arrows) continue;
    for (const IconAvailableUpgrade* arrow : object.Object().GetAllBelow<IconAvailableUpgrade>()) {
      const SceneObject& shown = arrow->Object();
      tappable.emplace_back(where + "'s upgrade arrow",
                            Stage::ToScreen(shown) * shown.Require<SpriteRenderer>().Bounds());
    }
  }
  return tappable;
}

void CheckUnderHud(const Areas& tappable, std::string_view size) {
  for (const auto& [where, area] : tappable)
    for (const auto& [panel, covered] : HudPanels())
      if (const float share = Overlap(area, covered); share > kMostHidden)
        Log::Error("{} lies under the HUD's {} by {:.0f}% in a {} window", where, panel, share * 100, size);
}

void CheckTapAreas(const levels::Source& source) {
  // What the lower strip of the HUD leaves free of a 4:3 window, with every bonus bar and booster shown.
  constexpr Rect kFree{{-1024, -630}, {1024, 768}};
  const Areas tappable = Tappable(source, false);
  for (size_t i = 0; i < tappable.size(); ++i) {
    const auto& [where, area] = tappable[i];
    if (Overlap(area, kFree) < 1 - kMostHidden)
      Log::Error("{} reaches out of a 4:3 window or under its lower strip", where);
    for (size_t j = 0; j < i; ++j)
      if (const float share = Overlap(area, tappable[j].second); share > kMostOverlap)
        Log::Error("{} overlaps {} by {:.0f}%", where, tappable[j].first, share * 100);
  }
}

// The share of one level's roads that lies on the other's, mirrored as given.
float SharedRoad(const levels::RoadMap& a, const levels::RoadMap& b, Vec2 mirror) {
  constexpr float kSameRoad = 50;
  const auto shared = std::ranges::count_if(a.points, [&](Vec2 point) {
    return std::ranges::any_of(b.points,
                               [&](Vec2 other) { return glm::distance(point * mirror, other) < kSameRoad; });
  });
  return static_cast<float>(shared) / static_cast<float>(a.points.size());
}

void CheckRoadsDiffer(const std::map<int, levels::Source>& sources) {
  constexpr float kMostShared = 0.75f;
  std::map<int, levels::RoadMap> maps;
  for (const auto& [number, source] : sources) {
    const levels::RoadMap map = levels::LayOut(source);
    for (const auto& [other, earlier] : maps)
      for (const Vec2 mirror : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)})
        if (SharedRoad(map, earlier, mirror) > kMostShared && SharedRoad(earlier, map, mirror) > kMostShared)
          Log::Error("levels {} and {} share their road layout", other, number);
    maps.emplace(number, map);
  }
}

// Templates count as one kind when they have the same class and, for enemies and shrines, the same type.
void CheckEveryKindIsUsed(const std::map<int, levels::Source>& sources) {
  std::set<std::string> placed;
  for (const auto& [number, source] : sources)
    for (const levels::Thing& thing : source.things) placed.insert("objects/" + thing.name);
  std::map<std::pair<std::type_index, std::string>, std::vector<std::string>> kinds;
  for (const Template& each : Template::All()) {
    if (!each.Name().starts_with("objects/") || std::ranges::count(each.Name(), '/') > 1) continue;
    SceneObject& sample = each.InstantiateInactive();
    if (BaseInObject* object = sample.Get<BaseInObject>();
        object && !dynamic_cast<CharacterHomeObject*>(object)) {
      std::string type = dynamic_cast<EnemyObject*>(object) ? object->KeyAction : "";
      if (const auto* shrine = dynamic_cast<CredenceObject*>(object)) type = EnumName(shrine->CredenceType);
      kinds[{typeid(*object), type}].push_back(each.Name());
    }
    sample.Destroy();
  }
  for (const auto& [kind, names] : kinds)
    if (std::ranges::none_of(names, [&](const std::string& name) { return placed.contains(name); }))
      Log::Error("no level uses {}", fmt::join(names, " or "));
}

// What lies over the level and is to keep off all else of its kind: the hint, the panels beside objects, and
// the rising pop-ups, each with the box of what it shows.
Areas NoticesShown() {
  Areas shown;
  if (const ZMT_BaseWindow* hint = ZMT_WindowManager::I().GetWindow("PanelHint");
      hint && hint->Object().IsActive())
    shown.emplace_back("the hint", Stage::ToScreen(hint->Object()) * hint->Object().LocalRect());
  for (const char* panel : {"ActionInfo", "NoResources", "NeedCredence", "PathBlocked"})
    for (const SceneObject* each : Player::FindAll("CanvasUI/" + std::string(panel)))
      shown.emplace_back(panel, Stage::ToScreen(*each) * each->LocalRect());
  for (const RisingPopup* popup : World::I().FindAll<RisingPopup>())
    if (popup->Object().IsActive() && popup->RiseLeft() > 0)
      shown.emplace_back(fmt::format("the pop-up \"{}\"", popup->Object().GetBelow<Text>()->text),
                         popup->Shown());
  return shown;
}

// The things of the level that a tap now would be refused for that reason, nearest to the camp first.
std::vector<BaseInObject*> Judged(OverseerController::Verdict verdict) {
  std::vector<BaseInObject*> found;
  for (const auto& [id, placed] : GameManager::I().ObjectsOnID)
    if (BaseInObject* object = LevelPlayer::Find(id); object &&
                                                      OverseerController::I().Judge(object) == verdict &&
                                                      PointerDispatcher::TapPointOf(object->Object()))
      found.push_back(object);
  return found;
}

}  // namespace

// What the HUD covers in the window as it is: its panels, and those that a strip along an edge holds.
std::vector<std::pair<std::string, Rect>> HudPanels() {
  std::vector<std::pair<std::string, Rect>> panels;
  const auto add = [&](const SceneObject& panel) {
    if (panel.IsActive() && Area(panel.LocalRect()) > 0) panels.emplace_back(panel.Name(), Shown(panel));
  };
  for (const SceneObject* panel : Player::FindAll("CanvasUI/Safe").at(0)->Children()) {
    add(*panel);
    if (panel->IsActive() && Area(panel->LocalRect()) == 0)
      for (const SceneObject* part : panel->Children()) add(*part);
  }
  return panels;
}

void CheckLevelInPlay(Player& player, const levels::Source& source) {
  // The narrowest window, and the widest, with the view of the start.
  for (const char* size : {"1024x768", "2560x1080"}) {
    player.Resize(size);
    player.Pass(1);
    CheckUnderHud(Tappable(source, true), size);
  }
  player.Resize("1024x768");
  player.Pass(1);
  CheckTapAreas(source);
}

void CheckNoticesApart(Player& player, int number, const levels::Source& source,
                       const std::function<void(std::string_view)>& picture) {
  // Boxes drawn side by side may share the line between them.
  constexpr float kTouch = 1;
  constexpr float kQuickTaps = 0.1f, kAfterwards = 3;
  constexpr int kCrowds = 3;
  if (HintWatcher::HintsOf(number).empty()) return;
  LevelPlayer::Enter(player, number, UserData::kNormalMode, true);
  LevelPlayer level(player);
  player.Resize("1024x768");

  std::set<std::string> faults;
  size_t most = 0;
  const auto look = [&] {
    const Areas shown = NoticesShown();
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = 0; j < i; ++j)
        if (shown[i].second.Grown(-kTouch).Overlaps(shown[j].second))
          faults.insert(fmt::format("{} lies over {}", shown[i].first, shown[j].first));
    most = std::max(most, shown.size());
  };
  const auto tap = [&](const BaseInObject* object) {
    if (const auto point = Alive(object) ? PointerDispatcher::TapPointOf(object->Object()) : std::nullopt) {
      player.TapAt(*point);
      player.Pass(kQuickTaps);
    }
  };
  const auto point = [&](const BaseInObject* object) {
    if (const auto at = PointerDispatcher::TapPointOf(object->Object()))
      player.Post({InputEvent::Kind::PointerMove, *at});
    player.Frames(2);
  };
  // While a hint shows: a tooltip, taps on blocked things, and orders close together among them.
  int crowds = 0;
  const auto crowd = [&] {
    using enum OverseerController::Verdict;
    const std::vector<BaseInObject*> open = Judged(Order), blocked = Judged(PathBlocked),
                                     dear = Judged(TooDear);
    if (!open.empty()) point(open.back());
    for (const auto* each : blocked | std::views::take(2)) tap(each);
    for (const auto* each : open | std::views::take(3)) tap(each);
    for (const auto* each : dear | std::views::take(1)) tap(each);
    for (const auto* each : blocked | std::views::take(1)) tap(each);
    if (open.size() > 1) point(open.front());
    picture(fmt::format("crowded_{}", ++crowds));
    player.Pass(kAfterwards);
  };
  // Each of the first hints brings a crowd, whenever it comes.
  std::string crowded;
  bool crowding = false;
  player.afterFrame = [&] {
    look();
    const auto& panel = ZMT_WindowManager::I().Panel<PanelHint>();
    const std::string hint = panel.Object().IsActive() ? panel.Key() : "";
    if (crowding || crowds == kCrowds || hint.empty() || hint == crowded) return;
    crowding = true;
    crowded = hint;
    crowd();
    crowding = false;
  };
  // The walkthrough at a patient pace, which lets the hints come, as far as it still goes after the orders of
  // each crowd.
  constexpr float kLull = 1;
  level.Begin();
  for (const std::string& step : source.walkthrough) {
    if (crowds == kCrowds) break;
    if (player.PassUntil([] { return LevelPlayer::AllIdle() && OverseerController::I().Queue().empty(); }))
      player.Pass(kLull);
    // A crowd may have ordered it already, or spent what it needs.
    (void)level.TryTake(step);
  }
  player.afterFrame = nullptr;
  if (crowds == 0) throw PlaytestFailure("no hint shows");
  for (const std::string& fault : faults) Log::Error("level {}: {} at 1024x768", number, fault);
  fmt::print(R"({{"level": {}, "crowds": {}, "mostShown": {}, "overlaps": {}}})"
             "\n",
             number, crowds, most, faults.size());
}

void CheckPortalPairs() {
  for (const PortalObject* portal : GameManager::I().Portals()) {
    if (const std::optional<std::string> fault = portal->PairingFault()) Log::Error("{}", *fault);
  }
}

void CheckCampaign(const EngineOptions& options) {
  Player player(options);
  std::map<int, levels::Source> sources;
  for (const auto& [number, file] : LevelSources()) sources.emplace(number, levels::Load(file));
  CheckRoadsDiffer(sources);
  if (sources.size() >= kCampaignLength) CheckEveryKindIsUsed(sources);
  player.ExpectCleanLog();
}
