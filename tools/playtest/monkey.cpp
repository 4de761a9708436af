/*
 * Plays at random to provoke errors. The frames are split into visits, each a fresh run of the
 * game dropped into the next scene in turn, where random actions follow one another until the
 * visit's share is used up or the game quits. The log is checked after each visit. All choices
 * come from one seeded stream, so their order is part of what makes a run repeatable.
 */
#include "platform/gfx/display.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "playtest/commands.h"

namespace {

class Monkey {
 public:
  explicit Monkey(const EngineOptions& options) : player_(options), random_(options.seed) {}

  void Run(int frames) {
    constexpr int kFramesToAVisit = 3000;
    for (int visit = 0; frames > 0; ++visit) {
      const int64_t start = Begin(visit);
      // 20000 frames make about seven visits. An action may run past the end of its visit, so the
      // frames really played are subtracted. Those spent in Begin are not counted.
      const int64_t end = start + std::min(frames, kFramesToAVisit);
      while (Time::FrameNumber() < end && !player_.Running().IsQuitting()) Act();
      frames -= static_cast<int>(Time::FrameNumber() - start);
      player_.ExpectCleanLog();
    }
  }

 private:
  // Each visit is a new run that passes the start-up and then drops into the next scene.
  int64_t Begin(int visit) {
    // Every visit gets a different seed, yet the whole series follows from the one given.
    player_.options.seed = random_.Bits();
    player_.Restart();
    player_.Running().LoadFirstScene();
    player_.Pass(10);
    const std::vector<int> scenes = Scenes::I().Indexes();
    // The visits wrap around: with 5 scenes, visit 7 goes to the third.
    player_.GoToScene(scenes[static_cast<size_t>(visit) % scenes.size()]);
    return Time::FrameNumber();
  }

  template <class Items>
  auto AnyOf(const Items& items) {
    return std::data(items)[random_.Range(0, static_cast<int>(std::size(items)))];
  }

  Vec2 AnyPoint() {
    const Rect view = Service<Display>().View();
    return {random_.Range(view.min.x, view.max.x), random_.Range(view.min.y, view.max.y)};
  }

  // Taps at random places would seldom find a button.
  Vec2 AnyTarget() {
    constexpr int kTries = 12;
    const std::vector<PointerHandler*> handlers = World::I().FindAll<PointerHandler>();
    // Some handlers offer no point to tap, so a few are tried before settling for any point. The
    // test for emptiness keeps AnyOf from choosing out of nothing.
    for (int i = 0; i < kTries && !handlers.empty(); ++i) {
      if (const auto point =
              PointerDispatcher::TapPointOf(dynamic_cast<Component*>(AnyOf(handlers))->Object())) {
        return *point;
      }
    }
    return AnyPoint();
  }

  void Pinch() {
    using Kind = InputEvent::Kind;
    for (const Kind kind : {Kind::PointerDown, Kind::PointerMove, Kind::PointerMove, Kind::PointerUp}) {
      for (const int finger : {0, 1}) player_.Post({kind, AnyPoint(), finger});
    }
  }

  void Minimise() {
    player_.Post({InputEvent::Kind::Background});
    player_.Frames(random_.Range(0, 30));
    player_.Post({InputEvent::Kind::Foreground});
  }

  void Act() {
    constexpr std::array kKeys = {Key::Escape, Key::Enter, Key::Backspace, Key::Space, Key::Left};
    constexpr std::array kTexts = {"a", "Юля", " ", "../x", "<b>", "7"};
    constexpr std::array kSizes = {"1024x768", "1920x1080", "2340x1080", "600x800"};
    // The limits are cumulative and must stay in ascending order: rolls from 45 to 54, for
    // instance, tap anywhere. Those from 71 up just let time pass.
    const int roll = random_.Range(0, 100);
    if (roll < 45) return player_.TapAt(AnyTarget());
    if (roll < 55) return player_.TapAt(AnyPoint());
    if (roll < 60) return player_.Drag(AnyTarget(), AnyPoint());
    if (roll < 62) return Pinch();
    if (roll < 64)
      return player_.Post({.kind = InputEvent::Kind::Wheel, .wheel = random_.Range(-3.0f, 3.0f)});
    if (roll < 66) return player_.Press(AnyOf(kKeys));
    if (roll < 69) return player_.Type(AnyOf(kTexts));
    if (roll < 70) return player_.Resize(AnyOf(kSizes));
    if (roll < 71) return Minimise();
    player_.Frames(random_.Range(1, 60));
  }

  Player player_;
  RandomStream random_;
};

}  // namespace

void RunMonkey(const EngineOptions& options, int frames) { Monkey(options).Run(frames); }
