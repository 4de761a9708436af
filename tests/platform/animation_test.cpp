/*
 * Plays curves, tweens, animator states and particles on simulated time and checks what they did
 * to their objects. The curve cases are plain evaluation. The other tests build an object in code
 * or from a JSON template, move the clock on with Pass or Frames, then read the object back. Each
 * expected value depends on the time passed so far, so the steps of a test cannot be reordered.
 */
#include "platform/anim/animator.h"
#include "platform/anim/particles.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_components.h"
#include "platform/gfx/stage.h"
#include "platform/scene/template.h"
#include "support/test_run.h"

namespace {

using AnimationTest = EngineTest;

TEST(CurveTest, EachWayOfWritingOne) {
  // A plain list spreads its keys evenly from 0 to 1 and holds the last value afterwards. A looped
  // one keeps its last stretch for the way back: [-35, 35] reaches 35 at 0.5 and is back to 0 at
  // 0.75. InQuad halfway gives 0.5 * 0.5 * 40 = 10.
  const struct {
    const char* json;
    bool looped;
    float time, value;
  } cases[] = {{"12", false, 5, 12},
               {"[0, 30, 0]", false, 0.5f, 30},
               {"[0, 30, 0]", false, 2, 0},
               {"[-35, 35]", true, 0.5f, 35},
               {"[-35, 35]", true, 0.75f, 0},
               {R"([[0, 0], [2, 40, "InQuad"]])", false, 1, 10},
               {"[[0, 0, 0, 1], [1, 1, 1, 0]]", false, 0.25f, 0.25f},
               {R"("InOutCubic")", false, 0.75f, 0.9375f}};
  for (const auto& [json, looped, time, value] : cases) {
    EXPECT_NEAR(Curve::From(Data::Parse(json, "curve"), looped).Evaluate(time), value, 1e-4) << json;
  }
  // Keys whose times run backwards are refused.
  EXPECT_THROW(Data::Parse("[[1, 0], [0, 1]]", "curve").As<Curve>(), DataError);
}

TEST_F(AnimationTest, AChainRunsThereAndBackAndEndsWithItsObject) {
  SceneObject& box = SceneObject::Create("Box");
  int completed = 0;
  Tweens::MoveX(box, 100, 1)
      .SetEase(Ease::Linear)
      .Then(Tweens::MoveY(box, 50, 1).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++completed; });
  // X takes the first second and y the next, so 1.5 seconds stand at (100, 25). The second loop
  // runs the whole chain backwards and ends at 4 seconds.
  Pass(1.5f);
  EXPECT_LT(glm::distance(box.Position(), Vec2(100, 25)), 0.1f);
  Pass(3);
  EXPECT_EQ(box.Position(), Vec2(0));
  Tweens::Fade(box, 0, 1).OnComplete([&] { ++completed; });
  // The fade dies with its object and its callback never runs, so the count stays at 1.
  box.Destroy();
  Pass(2);
  EXPECT_EQ(completed, 1);
}

TEST_F(AnimationTest, ATweenComponentTurnsRoundWhereItStands) {
  auto& tween = Template::Define("a", R"({"TweenRotation": {"from": 0, "to": 90}})").Make<TweenRotation>();
  Pass(0.5f);
  // Half a second has turned it to 45 degrees; a quarter second back leaves 22.5, with no jump to
  // either end.
  tween.PlayReverse();
  Pass(0.25f);
  EXPECT_NEAR(tween.Object().Rotation(), 22.5f, 0.1f);
  Pass(1);
  EXPECT_FALSE(tween.IsEnabled());
}

TEST_F(AnimationTest, FlagsChooseStatesWhoseEventsComeDrawnOrNot) {
  PutData("Animations/a.json", R"({"blend": 0, "transitions": [{"when": "Cut", "to": "Cut"}, {"to": "Idle"}],
      "states": {"Idle": {}, "Cut": {"events": [[0.5, "Blow"]], "parts": {"Arm": {"y": [0, 10], "visible": true}}}}})");
  auto& animator = Template::Define("a", R"({"Animator": {"animation": "a"},
      "children": [{"name": "Arm", "active": false, "position": [0, 5]}]})")
                       .Make<Animator>();
  const SceneObject& arm = *animator.Object().Find("Arm");
  int blows = 0;
  animator.OnEvent.Subscribe(&animator, [&](const std::string&) { ++blows; });
  animator.SetBool("Cut", true);
  // Blow falls at 0.5, 1.5 and 2.5 seconds. At 3.25 the looped y curve gives 5, which is added to
  // the arm's own 5.
  Pass(3.25f);
  EXPECT_EQ(blows, 3);
  Stage::I().OnBeforeDraw();
  EXPECT_NEAR(arm.Position().y, 10, 0.1f);
  EXPECT_TRUE(arm.IsActive());
  animator.SetBool("Cut", false);
  // Idle names no parts, so the arm returns to the height and hidden state of its template.
  Stage::I().OnBeforeDraw();
  EXPECT_EQ(arm.Position().y, 5);
  EXPECT_FALSE(arm.IsActive());
}

TEST_F(AnimationTest, ADetachedEffectOutlivesItsParentAndLeavesTheRulesRandomnessAlone) {
  SceneObject& parent = SceneObject::Create("Parent");
  auto& effect =
      Template::Define("a", R"({"Particles": {"burst": 5, "loop": true}})").Make<Particles>(&parent);
  Frames();
  effect.Detach();
  parent.Destroy();
  Pass(0.5f);
  EXPECT_EQ(effect.Living().size(), 5u);
  Pass(1);
  EXPECT_FALSE(Alive(&effect));
  // Matches the first draw of a fresh stream with the same seed, so the particles took nothing
  // from Random.
  EXPECT_EQ(Random::Bits(), RandomStream(options.seed).Bits());
}

}  // namespace
