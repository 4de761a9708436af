/*
 * Taps at random through a long game and checks that no one gets stuck and no stock falls below
 * zero. Each round boots the same level, taps for a set number of frames, lets the crew settle and
 * then looks for leftovers. The random stream runs on from round to round, so the rounds differ,
 * while its fixed seed makes the whole run repeatable.
 */
#include <sstream>

#include "objects/buildings/camp_object.h"
#include "objects/object_fixture.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/scene/random.h"

namespace {

class RandomTapsTest : public ObjectTest {
 protected:
  // Most taps go to things that would take an order; the others cancel, repeat or hit what is out of reach.
  void TapSomething() {
    std::vector<std::string> ids = LevelPlayer::OpenSteps();
    if (ids.empty() || random_.Range(0, 3) == 0) {
      ids.clear();
      for (const auto& [id, object] : Rules().ObjectsOnID) ids.push_back(id);
      // Sorted so that a seed picks the same things whatever order the map yields them in.
      std::ranges::sort(ids);
    }
    const std::string id = ids[random_.Range(0, static_cast<int>(ids.size()))];
    if (id.starts_with('+')) return level->Tap(id);
    const BaseInObject* object = LevelPlayer::Find(id);
    const auto point = object ? PointerDispatcher::TapPointOf(object->Object()) : std::nullopt;
    for (int taps = random_.Range(0, 5) == 0 ? 2 : 1; point && taps > 0; --taps) {
      player.TapAt(*point);
      player.Frames(random_.Range(1, 30));
    }
  }

  RandomStream random_{1};
};

TEST_F(RandomTapsTest, StrandNobodyOnALevelWithEveryKind) {
  constexpr int kRounds = 4, kFramesToARound = 25'000;
  std::stringstream source;
  source << std::ifstream(HEARTHROAD_FIXTURES "/every_kind.level").rdbuf();
  for (int round = 0; round < kRounds; ++round) {
    Boot(source.str());
    // Measured by the frame counter, because the taps pass a varying number of frames themselves.
    for (const int64_t end = Time::FrameNumber() + kFramesToARound; Time::FrameNumber() < end;) {
      TapSomething();
      player.Frames(random_.Range(1, 20));
      for (const Resource& entry : GameResourceManager::I().Resources) ASSERT_GE(entry.Count, 0);
    }
    Settle();
    ASSERT_TRUE(EverybodyComesHome());
    // Used up by now, which shows that the taps opened the whole road.
    EXPECT_FALSE(Thing("water_lily01").CanBeUsed()) << "the taps never got to the far end";
    EXPECT_EQ(Rules().campObject()->FreeCapacity(), Rules().campObject()->MaxCharacters());
    for (BaseInObject* object : Rules().GetAllObjects()) {
      EXPECT_FALSE(OverseerController::I().ObjectInOrder(object)) << object->Object().Name();
      // A thing that can't be used any more must not go on glowing.
      EXPECT_TRUE(object->CanBeUsed() || !object->IsPinging()) << object->Object().Name();
    }
  }
}

}  // namespace
