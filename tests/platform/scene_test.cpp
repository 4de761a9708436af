/*
 * Builds small scenes, runs them frame by frame and compares what happened with an expected list
 * of entries. Component hooks, coroutines and event listeners append to one shared trace, so the
 * order of its entries is the order of events. SetUp restarts the engine, registers the probe
 * component and then clears the trace. Scenes come from JSON templates, from scene files, or from
 * bare objects that host routines. A test that writes scene or data files calls Start again
 * afterwards, so that the new run begins with them in place.
 */
#include <gmock/gmock.h>

#include "platform/io/files.h"
#include "platform/scene/random.h"
#include "platform/scene/registry.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "support/test_run.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Global because the routines below are free functions with no fixture to write to. It also
// outlives a run, which lets a test read the hooks that a restart fires.
std::vector<std::string> trace;

// Writes its hooks to the trace, and has one field of each kind.
class Probe : public Component {
 public:
  enum class Mood { Calm, Cross };

  void Describe(Fields& fields) override {
    // The names listed here are the keys the JSON uses and the ones its errors quote. ACTION lets
    // a template put SetSpeed in an onPoked list, with the event's value or with a fixed argument.
    FIELDS(speed, mood, tint, onPoked);
    OPTIONAL_FIELDS(peer);
    ACTION(SetSpeed);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnRemove() override { Note("remove"); }
  void SetSpeed(float value) { speed = value; }
  void Note(const std::string& what) const { trace.push_back(Object().Name() + " " + what); }

  float speed = 1;
  Mood mood = Mood::Calm;
  Color tint;
  Probe* peer = nullptr;
  Event<int> onPoked;
};

// Has no hooks, so a trace made with it holds nothing but what routines and listeners write.
class Idle : public Component {};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override { Start(); }
  void Start() {
    Restart();
    Service<ComponentRegistry>().Add<Probe>();
    // Has to follow Restart: ending the former run can still fire OnRemove, which would otherwise
    // stand at the head of the next test's trace.
    trace.clear();
  }
  static Idle& NewHost() { return SceneObject::Create("Host").Add<Idle>(); }
};

TEST_F(SceneTest, HooksComeInOrderAndOnlyWhileActive) {
  SceneObject& root = Template::Define("a", R"({"Probe": {}, "children": [
      {"name": "b", "active": false, "Probe": {}}]})")
                          .Instantiate();
  // The exchange empties the trace, so the second list begins with the first frame. There is no
  // entry for b, since an object that starts inactive gets no create until it is activated.
  EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a create", "a enable"));
  Frames();
  // Create and enable come at once, inside SetActive, while start and update wait for the next
  // frame. Hence "b enable" stands before "a disable", and "b start" after it.
  root.Find("b")->SetActive(true);
  root.Get<Probe>()->SetEnabled(false);
  Frames();
  // The probe of a is already disabled, so it goes straight to remove. The one of b still gets its
  // disable first, and the removes follow from parent to child.
  root.Destroy();
  Frames();
  EXPECT_THAT(trace, ElementsAre("a start", "a update", "b create", "b enable", "a disable", "b start",
                                 "b update", "b disable", "a remove", "b remove"));
}

TEST_F(SceneTest, TemplatesExtendOverrideAndWire) {
  Template::Define("base",
                   R"j({"Probe": {"speed": 2, "peer": "Arm", "onPoked": ["Arm.SetSpeed", "SetSpeed(9)"]},
      "children": [{"name": "Arm", "Probe": {"tint": "#ff000080"}}]})j");
  // Two names its template in capitals, adds to the base's Probe and moves the inherited Arm.
  // Speed 2 comes from the base and the mood from the instance, so the two sets of fields are
  // merged.
  SceneObject& pair = Template::Define("pair", R"({"children": [{"name": "One", "template": "base"},
      {"name": "Two", "template": "BASE", "Probe": {"mood": "Cross"},
       "override": {"Arm": {"position": [3, 4]}}}]})")
                          .Instantiate(nullptr, {10, 0});
  Probe& two = pair.Find("Two")->Require<Probe>();
  EXPECT_EQ(two.speed, 2);
  EXPECT_EQ(two.mood, Probe::Mood::Cross);
  // One has an Arm too, so the name must be looked up within the object's own instance of the
  // template and not across the whole pair.
  EXPECT_EQ(two.peer->Object().Path(), "pair/Two/Arm");
  // The instance stands at (10, 0) and the override puts Arm at (3, 4), which gives (13, 4).
  EXPECT_EQ(two.peer->Object().WorldPosition(), Vec2(13, 4));
  // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(two.peer->tint.a, 0.5f, 0.01f);
  // The bare action "Arm.SetSpeed" receives the event's 5, while "SetSpeed(9)" keeps its own
  // argument and ignores the 5.
  two.onPoked(5);
  EXPECT_EQ(two.peer->speed, 5);
  EXPECT_EQ(two.speed, 9);
}

TEST_F(SceneTest, BadContentNamesItsPlaceAndLeavesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Prob": {}})", "bad: bad.Prob: unknown component"},
      {R"({"children": [{"name": "X", "Probe": {"sped": 1}}]})", "bad/X.Probe: unknown field \"sped\""},
      {R"({"Probe": {"speed": "fast"}})", "Probe.speed: expected a number"},
      {R"({"Probe": {"mood": "Glad"}})", "\"Glad\" is not one of Mood"},
      {R"({"Probe": {"peer": "Nobody"}})", "there is no Probe named \"Nobody\""},
      {R"({"Probe": {"onPoked": ["Fly"]}})", "there is no action \"Fly\""},
      {R"({"Probe": {"peer": "X"}, "children": [{"name": "X", "Probe": {}}, {"name": "X", "Probe": {}}]})",
       "ambiguous"},
      {R"({"template": "nothing"})", "there is no template \"nothing\""},
      {R"({"postion": [1, 2]})", "postion: unknown property"},
      {"{", "bad: parse error"}};
  for (const auto& [json, message] : cases) {
    // Define stands inside the lambda as well, because text that doesn't parse may fail there
    // before anything is instantiated.
    EXPECT_THAT([&] { Template::Define("bad", json).Instantiate(); },
                testing::ThrowsMessage<DataError>(HasSubstr(message)));
  }
  EXPECT_TRUE(World::I().Roots().empty());
  // Some cases hold valid probes beside the fault, such as the two named X. An empty trace shows
  // that not even their create hooks ran before the error was found.
  EXPECT_TRUE(trace.empty());
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
  SceneObject& panel = Template::Define("panel", R"({"size": [200, 100], "scale": 2, "children": [
      {"name": "Inset", "anchor": "fill", "size": -20, "children": [
        {"name": "Corner", "anchor": "top-right", "pivot": 1, "size": 10}]}]})")
                           .Instantiate();
  // In the panel's own units Inset is 200 - 20 by 100 - 20, so its top right corner lies at (90,
  // 40) from the centre. Corner hangs there by its own top right, covering 80 to 90 by 30 to 40,
  // and the scale of 2 makes that 160 to 180 by 60 to 80. At a width of 400 the corner moves to x
  // = 190, hence 360 to 380.
  EXPECT_EQ(panel.Find("Corner")->WorldRect(), (Rect{{160, 60}, {180, 80}}));
  panel.SetSize({400, 100});
  EXPECT_EQ(panel.Find("Corner")->WorldRect(), (Rect{{360, 60}, {380, 80}}));
}

// Takes the name by value: the coroutine keeps its own copy, whereas a reference to the caller's
// temporary would dangle after the first wait.
Routine Step(std::string name, float seconds) {
  co_await Seconds(seconds);
  trace.push_back(name);
}

// Destroys the object that runs the outer routine. With no further wait in it, this body still
// reaches its last line and returns to the caller.
Routine StopFromInside(Component* host) {
  co_await NextFrame();
  host->Object().Destroy();
  trace.emplace_back("goes on");
}

Routine Outer(Component* host) {
  co_await StopFromInside(host);
  trace.emplace_back("to its next wait");
  co_await Step("never", 0);
}

// Destroying the host doesn't cut running code short. Both bodies go on until Outer awaits Step,
// and there the routine ends, so "never" isn't written.
TEST_F(SceneTest, ARoutineStoppedFromANestedOneEndsAtItsNextWait) {
  Idle& host = NewHost();
  const RoutineHandle handle = host.StartRoutine(Outer(&host));
  Frames(3);
  EXPECT_THAT(trace, ElementsAre("goes on", "to its next wait"));
  EXPECT_FALSE(handle.IsRunning());
}

Routine RealStep() {
  co_await RealSeconds(1);
  trace.emplace_back("real");
}

TEST_F(SceneTest, ScaledWaitsStandStillWhilePausedAndEndWithDeactivation) {
  NewHost().StartRoutine(Step("scaled", 1));
  NewHost().StartRoutine(RealStep());
  Idle& hidden = NewHost();
  hidden.StartRoutine(Step("hidden", 1));
  // Switching the object off ends its routine for good, and switching it on again doesn't revive
  // it. Otherwise "hidden" would turn up beside "scaled".
  hidden.Object().SetActive(false);
  hidden.Object().SetActive(true);
  Time::SetScale(0);
  // Two real seconds at scale 0 are enough for the wait of one real second, but add nothing to the
  // scaled one. That one then needs its full sixty frames: 59 are too few and one more ends it.
  Pass(2);
  Time::SetScale(1);
  Frames(59);
  EXPECT_THAT(trace, ElementsAre("real"));
  Frames();
  EXPECT_THAT(trace, ElementsAre("real", "scaled"));
}

RoutineOf<int> Failing() {
  co_await NextFrame();
  throw std::runtime_error("snapped");
}

// The exception passes through this co_await, so nothing is pushed and the error is logged under
// the name of the host.
Routine AwaitFailing() { trace.push_back(std::to_string(co_await Failing())); }

// One failure must not take its neighbours along: the second routine on the same host and the
// second subscriber of the same event both still run.
TEST_F(SceneTest, AnExceptionEndsOneCallAndNamesItsObject) {
  Idle& host = NewHost();
  host.StartRoutine(AwaitFailing());
  host.StartRoutine(Step("other", 0));
  Event<> event;
  event.Subscribe(&host, [] { throw std::runtime_error("slipped"); });
  event.Subscribe(&host, [] { trace.emplace_back("second"); });
  event();
  Frames();
  EXPECT_THAT(trace, ElementsAre("second", "other"));
  EXPECT_TRUE(log.TakeError("Host: snapped"));
  EXPECT_TRUE(log.TakeError("Host: slipped"));
}

TEST_F(SceneTest, AnObjectCanBeDestroyedInsideItsOwnEvent) {
  Probe& probe = SceneObject::Create("a").Add<Probe>();
  probe.Object().SetPosition({5, 6});
  const Owner listener;
  int heard = 0;
  probe.onPoked.Subscribe(&probe, [&](int) { probe.Object().Destroy(); });
  // Belongs to the probe that the subscriber before it has just destroyed, so it must be skipped
  // within the very same call.
  probe.onPoked.Subscribe(&probe, [&](int) { ADD_FAILURE() << "a subscription outlived its owner"; });
  probe.onPoked.Subscribe(&listener, [&](int value) { heard += value; });
  probe.onPoked(1);
  Frames();
  probe.onPoked(2);
  // The listener has another owner, so it hears the 1 during the destruction and the 2 a frame
  // later. The event and the position can still be read then, although the probe no longer counts
  // as alive.
  EXPECT_EQ(heard, 3);
  EXPECT_FALSE(Alive(&probe));
  EXPECT_EQ(probe.Object().WorldPosition(), Vec2(5, 6));
}

// Holds the asker weakly, so that after the wait it can tell whether the object went with its
// scene.
Routine ReadFor(Weak<SceneObject> asker) {
  const std::optional<std::string> text = co_await Files::ReadDataLater("note.txt");
  trace.push_back(text.value_or("?") + (asker ? " delivered" : " dropped"));
}

TEST_F(SceneTest, ASceneEndsWhileAnAwaitedReadIsPending) {
  PutData("note.txt", "hello");
  PutData("Scenes/90_empty.json", R"({"name": "Empty", "objects": []})");
  Start();
  Idle& keeper = NewHost();
  keeper.Object().KeepAcrossScenes();
  Idle& asker = NewHost();
  keeper.StartRoutine(ReadFor(&asker.Object()));
  asker.StartRoutine(ReadFor(&asker.Object()));
  Scenes::I().Load(90);
  Frames(2);
  // The keeper survives the change of scene, gets its text and finds the asker gone. The asker's
  // own routine ended with the scene, so there is one entry and not two.
  EXPECT_THAT(trace, ElementsAre("hello dropped"));
}

TEST_F(SceneTest, ABackgroundLoadWaitsForItsActivation) {
  PutData("Scenes/90_two.json", R"({"name": "Two", "objects": [{"name": "a", "Probe": {"peer": "b"}},
      {"name": "b", "Probe": {}}]})");
  Start();
  const auto load = Scenes::I().LoadInBackground(90);
  load->allowActivation = false;
  Frames(5);
  EXPECT_EQ(load->Progress(), SceneLoad::kReady);
  // A load that is ready has not yet created its objects: no hook runs until activation is
  // allowed.
  EXPECT_TRUE(trace.empty());
  load->allowActivation = true;
  Frames();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(Scenes::I().CurrentName(), "Two");
}

TEST_F(SceneTest, ASecondRunStartsAfreshAndRepeatsItsSeed) {
  SceneObject::Create("a").Add<Probe>().Object().KeepAcrossScenes();
  const uint64_t first = Random::Bits();
  Time::SetScale(0);
  // Calls Restart and not Start, which would clear the trace before "a remove" could be read.
  // Being kept across scenes doesn't carry an object into the next run.
  Restart();
  EXPECT_EQ(trace.back(), "a remove");
  EXPECT_TRUE(World::I().Roots().empty());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Random::Bits(), first);
}

}  // namespace
