/*
 * Gives the object tests a small level described in text, and short ways to work its things and
 * read the outcome. BootWith comes first, since Gained measures against the stock that it sets.
 * Work then orders a thing and waits for the crew to rest, after which stock, task and awards can
 * be compared.
 */
#pragma once

#include "level/base_character.h"
#include "level/level_task_controller.h"
#include "level/overseer_controller.h"
#include "objects/base_in_object.h"
#include "platform/audio/audio.h"
#include "platform/gfx/sprite_renderer.h"
#include "progress/award_handler.h"
#include "support/level_fixture.h"

// A level with one straight road, a camp of three at its left end and plenty in stock.
class ObjectTest : public LevelTest {
 protected:
  using enum Resource::Types;
  static constexpr int kPlenty = 30;
  static constexpr const char* kHeroes = "by jason -860,-110\nby vozer -720,-110\n";

  // The task is out of reach, so that it counts the work without ending the level.
  void BootWith(const std::string& task, const std::string& things, int roadEnd = 900) {
    Boot(
        fmt::format("task {0} 9\nstock food {1} wood {1} stone {1} gold {1} gem {1}\n"
                    "road -900,0 {2},0\nby tent03 -800,180\n{3}",
                    task, kPlenty, roadEnd, things));
    EXPECT_TRUE(player.PassUntil([] { return !LevelPlayer::OpenSteps().empty(); }));
  }

  // Throws if the thing is gone, and std::bad_cast if it is not a T. Don't keep the reference past
  // the thing's removal or the next boot.
  template <class T = BaseInObject>
  static T& Thing(const std::string& id) {
    BaseInObject* object = LevelPlayer::Find(id);
    if (!object) throw PlaytestFailure(id + " is gone");
    return dynamic_cast<T&>(*object);
  }
  static std::string Picture(const std::string& id) {
    return Thing(id).Object().Require<SpriteRenderer>().sprite.Name();
  }
  static bool Open(const std::string& id) { return LevelPlayer::Hindrance(id).empty(); }
  // Narrower than a failed Open, which any hindrance causes: here the road itself must be blocked.
  static bool CutOff(const std::string& id) {
    return OverseerController::I().Judge(&Thing(id)) == OverseerController::Verdict::PathBlocked;
  }
  // The net change, costs included: a gain of 3 after paying 5 reads as -2.
  static int Gained(Resource::Types type) { return Stock(type) - kPlenty; }
  static int Progress() { return LevelTaskController::I().Tasks().at(0).Value; }
  static int AwardCount(const std::string& key) { return AwardHandler::I().GetAward(key).Value; }

  [[nodiscard]] bool Hears(const std::string& sound) {
    return player.PassUntil(
        [&] {
          return std::ranges::any_of(Audio::I().Channels(), [&](const AudioChannel* channel) {
            return channel->IsPlaying() && channel->Clip().Name().ends_with(sound);
          });
        },
        60);
  }

  // Until every order is done and every load is home.
  void Settle() {
    // An empty queue is not enough, as the last worker may still be carrying a load.
    const auto settled = [] { return OverseerController::I().Queue().empty() && LevelPlayer::AllIdle(); };
    if (!player.PassUntil(settled, 90)) throw PlaytestFailure("the crew never comes to rest");
  }
  void Work(const std::string& id) {
    level->Take(id);
    Settle();
  }
};
