/*
 * Sends mouse, finger and keyboard events to small scenes and checks what is hit, which handlers
 * hear it and how the controls change. Input goes through Send, which gives each event a frame of
 * its own, so the handlers have run by the time of the check. Positions are in view units from the
 * middle of the screen, with y upwards.
 */
#include "interface_fixture.h"
#include "platform/gfx/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace {

// Records pointer events as words, so that a test can compare their order as one string.
class PointerTest : public InterfaceTest {
 protected:
  void Listen(const std::string& name) {
    PointerEvents& events = The<PointerEvents>(name);
    for (const auto& [event, word] : {std::pair{&events.onEnter, "enter "},
                                      {&events.onExit, "exit "},
                                      {&events.onDown, "down "},
                                      {&events.onUp, "up "},
                                      {&events.onClick, "click "}}) {
      // The word is a string literal, so the captured pointer stays valid for as long as the
      // subscription.
      event->Subscribe(&owner, [this, word] { heard_ += word; });
    }
  }
  // Empties the record as it returns it, so each check sees only what happened since the last one.
  std::string Heard() { return std::exchange(heard_, ""); }

 private:
  std::string heard_;
};

TEST_F(PointerTest, TheFrontMostThingIsHit) {
  Show(R"(
    {"name": "Near", "position": [0, -20], "HitShape": {"size": 200}},
    {"name": "Far", "position": [150, 20], "HitShape": {"size": 200}},
    {"name": "Coin", "position": [-500, 0], "HitShape": {"radius": 50}},
    {"name": "Screen", "Canvas": {}, "children": [
      {"name": "Lifted", "position": [0, 60], "size": 20, "Canvas": {}, "Image": {"hit": true}},
      {"name": "Panel", "position": [0, 60], "size": 60, "Image": {"hit": true}},
      {"name": "Decoration", "anchor": "fill", "Image": {}},
      {"name": "Hole", "position": [600, 0], "size": 50, "Mask": {}, "children": [
        {"name": "Masked", "size": 200, "Button": {}}]},
      {"name": "Ghost", "position": [0, 500], "size": 50, "CanvasGroup": {"blocksPointer": false}, "Button": {}}]})");
  // Shapes in the world also catch points a little outside them: (-115, 0) is 15 beyond Near and
  // hits, (-130, 0) is 30 beyond and does not. A direct hit beats such a margin, so (110, 0) gives
  // Far. Coin's margin follows its circle: (-440, 60) is about 85 from the centre and misses. The
  // canvas goes before the world, Lifted's own canvas raises it over Panel, and Decoration lets
  // the pointer through.
  const std::pair<Vec2, const char*> cases[] = {
      {{75, 0}, "Near"},    {{110, 0}, "Far"}, {{-115, 0}, "Near"}, {{-130, 0}, ""},
      {{-500, 70}, "Coin"}, {{-440, 60}, ""},  {{20, 60}, "Panel"}, {{0, 60}, "Lifted"},
      {{600, 0}, "Masked"}, {{660, 0}, ""},    {{0, 500}, ""}};
  for (const auto& [point, name] : cases) EXPECT_EQ(HitAt(point), name) << point.x << ", " << point.y;
}

TEST_F(PointerTest, TheCameraMovesTheWorldButNotTheScreen) {
  Show(R"({"name": "Eye", "position": [1000, 0], "Camera": {"size": 384}},
          {"name": "Rock", "position": [1100, 50], "HitShape": {"size": 20, "margin": 0}, "PointerEvents": {}},
          {"name": "Screen", "Canvas": {}, "children": [{"name": "Ok", "size": 100, "Button": {}}]})");
  // A camera size of 384 shows half the usual 768 above the middle, so screen distances are
  // halved: 1000 + 200 / 2 = 1100 and 100 / 2 = 50.
  EXPECT_EQ(Camera::ScreenToWorld({200, 100}), Vec2(1100, 50));
  EXPECT_EQ(PointerDispatcher::TapPointOf(At("Rock")), Vec2(200, 100));
  EXPECT_EQ(HitAt({0, 0}), "Ok");
  At("Ok").SetSize(Vec2(600));
  // The button now reaches 300 units to each side and covers the rock, so there is no point left
  // to tap.
  EXPECT_FALSE(PointerDispatcher::TapPointOf(At("Rock")));
}

TEST_F(PointerTest, HandlersHearMouseAndFingers) {
  Show(
      R"({"name": "Rock", "PointerEvents": {}, "children": [{"name": "Shape", "HitShape": {"size": 100}}]})");
  Listen("Rock");
  Tap({0, 0}, 0);
  // The hit shape belongs to a child, and the parent's handlers hear it. A finger leaves the
  // object once it is lifted, hence the exit at the end.
  EXPECT_EQ(Heard(), "enter down up click exit ");
  Drag({0, 0}, {500, 0});
  // The pressed object still hears the release outside it, but gets no click.
  EXPECT_EQ(Heard(), "enter down exit up ");
  At("Rock").SetPosition({500, 0});
  // The pointer is looked up again as time passes, although no event was sent.
  Pass(0.2f);
  EXPECT_EQ(Heard(), "enter ") << "it came under the resting mouse";
  Send({Kind::PointerLeave});
  EXPECT_EQ(Heard(), "exit ");
}

TEST_F(PointerTest, APressOutlivesItsSceneHarmlessly) {
  ShowOnCanvas(R"({"name": "Rock", "size": 100, "Image": {"hit": true}, "PointerEvents": {}})");
  Send({Kind::PointerDown});
  Scenes::I().Load(kScene);
  Frames();
  Listen("Rock");
  Send({Kind::PointerUp});
  // The new Rock was never pressed, so the release brings it neither an up nor a click.
  EXPECT_EQ(Heard(), "enter ");
}

TEST_F(PointerTest, TouchesHavePhasesAndTheFirstIsThePrimaryPointer) {
  const Input& input = Service<Input>();
  Send({Kind::PointerDown, {10, 0}, 0});
  EXPECT_TRUE(input.PointerPressed());
  Send({Kind::PointerDown, {90, 0}, 1});
  Send({Kind::PointerMove, {95, 5}, 1});
  ASSERT_EQ(input.Touches().size(), 2u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Moved);
  EXPECT_EQ(input.Touches()[1].delta, Vec2(5, 5));
  // The second finger's move does not shift the primary pointer.
  EXPECT_EQ(input.PointerPosition(), Vec2(10, 0));
  Send({Kind::PointerUp, {10, 0}, 0});
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(input.PointerReleased());
  // A lifted finger is still listed in the frame of its release and is gone in the next.
  Frames();
  EXPECT_EQ(input.Touches().size(), 1u);
}

TEST_F(PointerTest, AButtonClicksOnlyWhileUsable) {
  ShowOnCanvas(
      R"({"name": "Group", "CanvasGroup": {}, "children": [{"name": "Ok", "size": 100, "Button": {}}]})");
  int clicks = 0;
  The<Button>("Ok").onClick.Subscribe(&owner, [&] { ++clicks; });
  // Just inside the edge at 50, and the only tap that counts.
  Tap({49, 0});
  The<Button>("Ok").interactable = false;
  Tap({0, 0});
  // Switched on again, so that only the group can stop the last tap.
  The<Button>("Ok").interactable = true;
  The<CanvasGroup>("Group").interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TogglesOfAGroupTakeTurnsAndASliderFollowsTheDrag) {
  ShowOnCanvas(R"(
    {"name": "Group", "ToggleGroup": {"allowSwitchOff": false}, "children": [
      {"name": "A", "size": 100, "Toggle": {"isOn": true, "checkmark": "Tick"}, "children": [{"name": "Tick"}]},
      {"name": "B", "position": [200, 0], "size": 100, "Toggle": {}}]},
    {"name": "Volume", "position": [0, 300], "size": [400, 100], "Slider": {"handle": "Knob"}, "children": [{"name": "Knob"}]})");
  Tap({200, 0});
  // The second tap would switch B off, but the group does not let its last toggle go.
  Tap({200, 0});
  EXPECT_TRUE(The<Toggle>("B").IsOn());
  EXPECT_FALSE(At("Tick").IsActive());
  // The track runs from -200 to 200, so x = 100 gives 300 / 400 = 0.75. The drag goes on although
  // the pointer leaves the slider upwards.
  Drag({-100, 300}, {100, 600});
  EXPECT_FLOAT_EQ(The<Slider>("Volume").Value(), 0.75f);
  EXPECT_FLOAT_EQ(At("Knob").WorldPosition().x, 100);
  // Past the end of the track the value stops at 1.
  Drag({0, 300}, {900, 300});
  EXPECT_EQ(The<Slider>("Volume").Value(), 1);
}

TEST_F(PointerTest, DraggingAListScrollsItAndCancelsTheClick) {
  ShowOnCanvas(R"({"name": "List", "size": 400, "ScrollList": {"content": "Rows"}, "children": [
    {"name": "Rows", "size": [400, 1000], "Image": {"hit": true}, "PointerEvents": {}}]})");
  Listen("Rows");
  Drag({0, -100}, {0, 50}, 0);
  EXPECT_EQ(Heard(), "enter down up exit ");
  // The drag covers 150, and the list may have scrolled further than that.
  EXPECT_GE(The<ScrollList>("List").Offset(), 150);
  Send({.kind = Kind::Wheel, .wheel = -50});
  // However far the wheel turns, the rows stop with their lower edge on the list's own, at -200.
  EXPECT_FLOAT_EQ(At("Rows").WorldRect().min.y, -200);
}

TEST_F(PointerTest, AnInputFieldEditsWholeCharactersWithinItsLimit) {
  ShowOnCanvas(R"({"name": "Name", "size": [400, 100], "InputField": {"label": "Label", "characterLimit": 4},
                   "children": [{"name": "Label", "anchor": "fill", "Text": {}}]})");
  const InputField& field = The<InputField>("Name");
  // Nothing has the focus yet, so this text is dropped.
  Send({.kind = Kind::Text, .text = "unheard"});
  Tap({0, 0});
  Send({.kind = Kind::Text, .text = "Жанна"});
  // The limit counts characters: these four take 8 bytes in UTF-8, and the fifth is cut.
  EXPECT_EQ(field.Value(), "Жанн");
  // The caret moves before the last letter, so Backspace takes the third one, both its bytes, and
  // the next text goes in there.
  Press(Key::Left);
  Press(Key::Backspace);
  Send({.kind = Kind::Text, .text = "ř"});
  EXPECT_EQ(The<Text>("Label").text, "Жаřн");
  Press(Key::Enter);
  EXPECT_FALSE(Service<Input>().IsTyping());
}

}  // namespace
