/*
 * Reads animation files into Animation objects and keeps each one for later callers. Gather()
 * first merges the raw members and states of a file over those of the files it extends.
 * ReadAnimation() then builds the states and only after them reads the members, because
 * transitions are checked against the finished states. Unknown names and fields are reported
 * through Fail() on the piece of data that holds them.
 */
#include "platform/anim/animation.h"

#include <iterator>
#include <sstream>

#include "platform/scene/fields.h"
#include "platform/service.h"

namespace {

constexpr int kLongestChain = 16;

using Sources = std::map<std::string, Data>;

std::vector<std::string> WordsOf(const std::optional<Data>& text) {
  std::istringstream words(text ? text->Text() : "");
  return {std::istream_iterator<std::string>(words), {}};
}

template <class T>
void ReadSteps(const Data& data, Steps<T>& steps) {
  // Accepts one value, a list of values, or a list of [time, value] pairs. A lone pair needs a
  // list around it, or its two halves would count as two keys.
  const std::vector<Data> items = data.IsList() ? data.Items() : std::vector{data};
  // A copied state brings keys of its own, which the new track replaces.
  steps.keys.clear();
  for (const Data& item : items) {
    const std::vector<Data> key = item.IsList() ? item.Items() : std::vector{item};
    if (item.IsList() && key.size() != 2) item.Fail("expected [time, value]");
    // Plain values share the length evenly: four of them start at 0, 0.25, 0.5 and 0.75.
    const float evenly = static_cast<float>(steps.keys.size()) / static_cast<float>(items.size());
    steps.keys.emplace_back(item.IsList() ? key[0].Float() : evenly, key.back().As<T>());
  }
}

void ReadTrack(const std::string& name, const Data& data, bool loop, AnimationTracks& tracks) {
  if (name == "sprite") return ReadSteps(data, tracks.sprite);
  if (name == "visible") return ReadSteps(data, tracks.visible);
  if (name == "phase") return Read(data, tracks.phase);
  const std::map<std::string, Curve*> curves = {
      {"x", &tracks.x},         {"y", &tracks.y},           {"rotation", &tracks.rotation},
      {"scale", &tracks.scale}, {"scaleX", &tracks.scaleX}, {"scaleY", &tracks.scaleY},
      {"alpha", &tracks.alpha}};
  if (!curves.contains(name)) data.Fail("unknown track");
  *curves.at(name) = Curve::From(data, loop);
}

AnimationState ReadState(const Data& data, const Sources& states, int depth) {
  AnimationState state;
  if (const std::optional<Data> like = data.Find("like")) {
    // The depth limit ends a circle of states that copy one another.
    if (!states.contains(like->Text()) || depth > kLongestChain) like->Fail("no such state to copy");
    state = ReadState(states.at(like->Text()), states, depth + 1);
  }
  // Read ahead of the other members, because ReadTrack() needs it to build the curves.
  if (const std::optional<Data> loop = data.Find("loop")) state.loop = loop->Bool();
  for (const auto& [key, value] : data.Members()) {
    if (key == "length") {
      state.length = value.Float();
      if (state.length <= 0) value.Fail("must be above 0");
    } else if (key == "next") {
      state.next = value.Text();
      // Checked against the raw sources, so a state may name one that has not been read yet.
      if (!states.contains(state.next)) value.Fail("no such state");
    } else if (key == "events") {
      ReadSteps(value, state.events);
    } else if (key == "parts") {
      for (const auto& [part, tracks] : value.Members()) {
        // A track given here replaces the one of a copied state, while the part's other tracks
        // stay.
        for (const auto& [track, keys] : tracks.Members())
          ReadTrack(track, keys, state.loop, state.parts[part]);
      }
    } else if (key != "like" && key != "loop") {
      value.Fail("unknown field");
    }
  }
  return state;
}

Animation::Transition ReadTransition(const Data& data, Animation& animation) {
  Animation::Transition transition{WordsOf(data.Find("from")), {}, data["to"].Text()};
  if (!animation.states.contains(transition.to)) data["to"].Fail("no such state");
  for (const std::string& word : WordsOf(data.Find("when"))) {
    // Conditions are split at blanks, so none may contain one. For example, speed>0.5 gives the
    // parameter speed, the test > and the limit 0.5, while !busy gives the parameter busy and the
    // test !.
    const size_t sign = word.find_first_of("<>");
    if (sign != std::string::npos) {
      transition.when.push_back(
          {word.substr(0, sign), word[sign], Data::Parse(word.substr(sign + 1), word).Float()});
    } else {
      transition.when.push_back({word.substr(word[0] == '!' ? 1 : 0), word[0] == '!' ? '!' : ' ', 0});
    }
    animation.parameters.insert(transition.when.back().parameter);
  }
  return transition;
}

// Gathers the members and states of a file over those of the files it extends.
void Gather(const Data& name, Sources& members, Sources& states, int depth) {
  if (depth > kLongestChain) name.Fail("the animation extends itself");
  const Data file = Data::Load("Animations/" + name.Text() + ".json");
  // The base goes first so that this file wins. A state or member given again replaces the earlier
  // one whole, so a new list of transitions drops the inherited one.
  if (const std::optional<Data> base = file.Find("extends")) Gather(*base, members, states, depth + 1);
  for (const auto& [key, value] : file.Members()) {
    if (key == "states") {
      for (const auto& [state, source] : value.Members()) states.insert_or_assign(state, source);
    } else if (key != "extends") {
      members.insert_or_assign(key, value);
    }
  }
}

Animation ReadAnimation(const Data& name) {
  Sources members, states;
  Gather(name, members, states, 0);
  Animation animation;
  for (const auto& [state, source] : states) animation.states[state] = ReadState(source, states, 0);
  for (const auto& [key, value] : members) {
    if (key == "start") {
      animation.start = value.Text();
    } else if (key == "blend") {
      animation.blend = value.Float();
    } else if (key == "mirror") {
      animation.mirroredPart = value["part"].Text();
      animation.parameters.insert(animation.mirroredBy = value["by"].Text());
    } else if (key == "transitions") {
      for (const Data& item : value.Items()) animation.transitions.push_back(ReadTransition(item, animation));
    } else {
      value.Fail("unknown field");
    }
  }
  return animation;
}

struct Library {
  std::map<std::string, Animation> animations;
};

}  // namespace

const Animation& LoadAnimation(const Data& name) {
  auto& known = Service<Library>().animations;
  // Animators keep pointers into the result, which stay valid because a map does not move its
  // entries when others are added. If reading throws, nothing is stored.
  if (!known.contains(name.Text())) known.emplace(name.Text(), ReadAnimation(name));
  return known.at(name.Text());
}
