/*
 * Plays a script of one command a line against a single Player that lasts for the whole script.
 * RunScript hands each line to ScriptRun::Do, which picks the command by its first word and lets
 * it read its own arguments from the rest. Conditions for "wait" and "expect" go through IsNow,
 * which looks at the live game and is asked again after each frame of waiting. Any command fails
 * by throwing; RunScript adds the file, line number and text to the message and stops there. A
 * script that reaches its end must also leave a clean log.
 */
#include "playtest/script.h"

#include <fstream>
#include <iomanip>
#include <numeric>
#include <sstream>

#include "data/user_data.h"
#include "level/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/gfx/stage.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "playtest/hint_watcher.h"
#include "playtest/level_commands.h"
#include "playtest/level_player.h"

namespace fs = std::filesystem;

namespace {

// How long a script waits for a text that it cannot read in the language being played.
constexpr float kReadingTime = 1.5f;

// The words of one line, taken from the left.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Blanks are skipped first, so a line of nothing but spaces counts as ended.
  bool AtEnd() { return (stream_ >> std::ws).eof(); }
  // A word in double quotes may hold spaces: "Big Panel/Ok" in quotes is one word, without them
  // two.
  std::string Word() {
    std::string word;
    if (!(stream_ >> std::quoted(word))) throw PlaytestFailure("a word is missing");
    return word;
  }
  // Text that is no number makes stof throw, which RunScript reports like any other failure.
  float Number() { return std::stof(Word()); }
  // Braces evaluate from left to right, so x is read before y; as arguments in parentheses the two
  // could be read in either order.
  Vec2 Point() { return {Number(), Number()}; }
  // Takes the text as it stands: quotes stay in it, and a name with spaces needs none. At the end
  // of the line it gives an empty string.
  std::string Rest() {
    std::string rest;
    std::getline(stream_ >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream stream_;
};

// Whether some active object of that path has a T, on or below it, that passes the test.
template <class T, class Test>
bool Any(const std::string& path, Test test) {
  return std::ranges::any_of(Player::FindAll(path), [&](const SceneObject* object) {
    return std::ranges::any_of(object->GetAllBelow<T>(),
                               [&](T* found) { return found->IsLive() && test(*found); });
  });
}

// Reading uses the words up, so each test needs a fresh Words made from the whole condition.
bool IsNow(Player& player, Words words) {
  const std::string state = words.Word();
  // "not shown Panel/Ok" asks for "shown Panel/Ok" and turns the answer round.
  if (state == "not") return !IsNow(player, Words(words.Rest()));
  if (state == "quit") return player.Running().IsQuitting();
  // This and "quit" come before the name is read, since they have none and a missing word throws.
  if (state == "error") return player.log.TakeError(words.Rest());
  const std::string name = words.Word();
  if (state == "scene") return Scenes::I().CurrentName() == name;
  if (state == "shown") return !Player::FindAll(name).empty();
  if (state == "on") return Any<Toggle>(name, [](Toggle& toggle) { return toggle.IsOn(); });
  if (state == "text") {
    // Scripts quote the English texts; in another language they only ask for the label.
    const bool english = player.options.language.empty() || player.options.language == "en";
    // The part is read once, before the search. An empty part is found in every text, so "text
    // Title" only asks that the label is there.
    return Any<Text>(name, [part = words.Rest(), english](Text& text) {
      return !english || text.text.find(part) != std::string::npos;
    });
  }
  if (state == "sprite") {
    return Any<Image>(name, [part = words.Rest()](Image& image) {
      return image.sprite && image.sprite.Name().find(part) != std::string::npos;
    });
  }
  if (state == "slider") {
    // A value of 0.5 accepts roughly 0.47 to 0.53, as a drag seldom lands on the exact number.
    return Any<Slider>(name,
                       [value = words.Number()](Slider& it) { return std::abs(it.Value() - value) < 0.03f; });
  }
  if (state == "playing") {
    return std::ranges::any_of(Audio::I().Channels(), [&](const AudioChannel* channel) {
      return channel->IsPlaying() && channel->Clip().Name() == name;
    });
  }
  // A misspelt state fails at once instead of using up the whole wait.
  throw PlaytestFailure("unknown state \"" + state + "\"");
}

class ScriptRun {
 public:
  ScriptRun(const EngineOptions& options, fs::path folder, fs::path pictureFolder)
      : player_(options), folder_(std::move(folder)), pictureFolder_(std::move(pictureFolder)) {}

  // Words that a command does not read are ignored.
  void Do(Words words) {
    const std::string command = words.Word();
    if (command == "start") return Start();
    if (command == "scene") return player_.GoToScene(static_cast<int>(words.Number()));
    if (command == "level") return EnterLevel(words);
    if (command == "order") return Order(words);
    if (command == "obey") return Obey();
    if (command == "win") return Win();
    if (command == "results") return LevelPlayer(player_).ReachFinishWindow();
    if (command == "restart") return player_.Restart();
    if (command == "kill") return player_.KillAndRestart();
    if (command == "overlay") return Overlay(folder_ / words.Word());
    if (command == "saves") return TakeSaves(folder_ / words.Word());
    if (command == "size") return player_.Resize(words.Word());
    if (command == "tap") return player_.Tap(words.Rest());
    if (command == "tap-at") return player_.TapAt(words.Point());
    if (command == "type") return player_.Type(words.Rest());
    if (command == "key") return player_.Press(KeyNamed(words.Word()));
    if (command == "wheel") return player_.Post({.kind = InputEvent::Kind::Wheel, .wheel = words.Number()});
    if (command == "drag") return Drag(words);
    if (command == "slide") return Slide(words);
    if (command == "pass") return player_.Pass(words.Number());
    if (command == "wait") return Expect(words.Rest(), Player::kPatience);
    if (command == "expect") return Expect(words.Rest(), 0);
    // Any word other than "on" turns it off.
    if (command == "real-time") return void(player_.realTime = words.Word() == "on");
    if (command == "record") return Record();
    if (command == "hear") return Hear(words);
    if (command == "picture") return Picture(words.Word());
    throw PlaytestFailure("unknown command");
  }

  void Finish() {
    // Ending the game first brings errors logged while it closes, or while the next one starts,
    // into the check.
    player_.Restart();
    player_.ExpectCleanLog();
  }

  void Picture(const std::string& name) {
    if (!pictureFolder_.empty()) player_.SavePicture(pictureFolder_ / (name + ".png"));
  }

 private:
  void Start() {
    player_.Running().LoadFirstScene();
    player_.Frames();
  }

  void EnterLevel(Words& words) {
    const int number = static_cast<int>(words.Number());
    std::set<std::string> options;
    while (!words.AtEnd()) options.insert(words.Word());
    // Each erase takes out the option it recognises, and whatever is left is unknown. With both
    // "hard" and "relax", hard is chosen first, "relax" stays behind and the command throws.
    const int mode = options.erase("hard")    ? UserData::kHardMode
                     : options.erase("relax") ? UserData::kRelaxMode
                                              : UserData::kNormalMode;
    const bool tutorials = options.erase("tutorial");
    if (!options.empty()) throw PlaytestFailure("unknown option " + *options.begin());
    LevelPlayer::Enter(player_, number, mode, tutorials);
  }

  void Order(Words& words) {
    LevelPlayer level(player_);
    while (!words.AtEnd()) level.Take(words.Word());
  }

  void Obey() {
    LevelPlayer level(player_);
    level.Begin();
    constexpr float kLongestLesson = 300;
    // Gives the first open step whose target is being pointed at, passing over those that start
    // with '+'. An empty string means that there is none at the moment.
    const auto pointedAt = [](const levels::Walkthrough& open) -> std::string {
      for (const std::string& step : open)
        if (!step.starts_with('+') && std::ranges::count(HintWatcher::Targets(), LevelPlayer::Find(step)))
          return step;
      return "";
    };
    if (!level.PlayBy(pointedAt, kLongestLesson))
      throw PlaytestFailure("the arrows do not win the level: " + LevelPlayer::Situation());
  }

  void Win() {
    LevelPlayer level(player_);
    const GameManager& game = GameManager::I();
    const auto sources = LevelSources();
    // The walkthrough is used only for a level with no score yet and all at rest, as its steps
    // count from the beginning. Otherwise Win gets an empty one. Checking `contains` here also
    // keeps `at` below from throwing.
    const bool untouched =
        game.Scores() == 0 && LevelPlayer::AllIdle() && sources.contains(game.LevelNumber());
    level.Win(untouched ? levels::Load(sources.at(game.LevelNumber())).walkthrough : levels::Walkthrough());
  }

  void Overlay(const fs::path& folder) {
    // The folder goes in front of those already there, and stays for every later restart in this
    // script.
    player_.options.dataFolders.insert(player_.options.dataFolders.begin(), folder);
    player_.Restart();
  }

  void TakeSaves(const fs::path& folder) {
    fs::create_directories(player_.options.saveFolder);
    fs::copy(folder, player_.options.saveFolder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // A plain restart would let the closing game write over the files just copied. KillAndRestart
    // copies the folder first and puts it back once the game is gone.
    player_.KillAndRestart();
  }

  void Drag(Words& words) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const Vec2 from = words.Point();
    player_.Drag(from, words.Point());
  }

  void Slide(Words& words) {
    const std::string path = words.Word();
    const Vec2 from = player_.Reach(path);
    // Reach throws when nothing is found, and no frame has passed since, so the list has a first
    // element.
    const Slider* slider = Player::FindAll(path).front()->GetBelow<Slider>();
    if (!slider) throw PlaytestFailure("it has no slider");
    const SceneObject& track = slider->handle ? *slider->handle->Parent() : slider->Object();
    const Rect span = Stage::ToScreen(track) * track.LocalRect();
    // The number is a share of the track's width: on a track from x = 100 to 300, 0.25 ends the
    // drag at 150. The height stays where the drag began.
    player_.Drag(from, {Lerp(span.min.x, span.max.x, words.Number()), from.y});
  }

  void Expect(const std::string& state, float seconds) {
    if (!player_.PassUntil([&] { return IsNow(player_, Words(state)); }, seconds)) {
      throw PlaytestFailure("it does not hold in the scene " + Scenes::I().CurrentName());
    }
    // A text that cannot be read in another language is waited for by time instead.
    if (seconds > 0 && !Speaks("en") && Words(state).Word() == "text") player_.Pass(kReadingTime);
  }

  bool Speaks(const std::string& language) const {
    return player_.options.language == language || (player_.options.language.empty() && language == "en");
  }

  void Record() {
    player_.options.sound = EngineOptions::Sound::Recorded;
    player_.Restart();
  }

  void Hear(Words& words) {
    // Throws away what was recorded so far, so that only the seconds that follow are measured.
    Audio::I().TakeRecording();
    player_.Pass(words.Number());
    const std::vector<float> mix = Audio::I().TakeRecording();
    // The loudness is the root of the mean square: samples of 0.5 and -0.5 give an energy of 0.5,
    // a mean of 0.25 and a loudness of 0.5.
    const double energy = std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0);
    const double loudness = std::sqrt(energy / static_cast<double>(mix.size()));
    const Vec2 range = words.Point();
    // Written as a negated "within" so that an empty recording fails too: 0 / 0 is not a number,
    // and every comparison with it is false.
    if (!(loudness >= range.x && loudness <= range.y))
      throw PlaytestFailure(fmt::format("the mix is at {}", loudness));
  }

  Player player_;
  fs::path folder_;
  fs::path pictureFolder_;
};

}  // namespace

void RunScript(const fs::path& file, const EngineOptions& options, const fs::path& pictureFolder) {
  std::ifstream lines(file);
  if (!lines) throw PlaytestFailure("cannot read " + file.string());
  ScriptRun run(options, file.parent_path(), pictureFolder);
  std::string line;
  // Skipped lines are counted as well, so the number in a message is the line's place in the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    // A '#' marks a comment only as the very first character; after a space it is read as a
    // command.
    if (Words(line).AtEnd() || line.starts_with('#')) continue;
    try {
      run.Do(Words(line));
    } catch (const std::exception& error) {
      // Taken before the throw, while the game still shows where it stopped; `run` and its Player
      // are gone afterwards.
      run.Picture("failed");
      throw PlaytestFailure(fmt::format("{}:{}: {}: {}", file.string(), number, line, error.what()));
    }
  }
  // Outside the try, so an error found here carries no line number and leaves no "failed" picture.
  run.Finish();
}
