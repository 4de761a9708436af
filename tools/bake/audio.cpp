/*
 * Turns tunes and effect recipes into Ogg files, with one job in the bakery for each source.
 * BakeMusic() and BakeSounds() pick the files and hand Record() a function that makes the sound;
 * Record() reads the source, submits the job and publishes what comes out.
 */
#include "bake/recording.h"
#include "bake/steps.h"

namespace bake {
namespace {

// Goes in beside the source text as the job's input. The loudness levels below do not, so a change
// to them shows there only through this string.
constexpr std::string_view kVersion = "audio 1";
constexpr double kMusicDecibels = -21;
constexpr double kSoundDecibels = -19;
// A tune with this line is a jingle: it rings out instead of looping.
constexpr std::string_view kOnceMark = "\n% once";

using Recorder = std::function<Recording(const std::string& source, const Path& scratch)>;

void Record(Bakery& bakery, const Path& file, const Path& folder, bool mono, Recorder recorder) {
  const std::string source = ReadFile(file);
  const Path target = folder / file.filename().replace_extension(".ogg");
  // Captures by value, so the job does not depend on this call's locals.
  bakery.Publish(bakery.Submit(bakery.NameOf(file), {kVersion, source}, [=](const Path& out) {
    const Path scratch = out / "scratch";
    std::filesystem::create_directory(scratch);
    recorder(source, scratch).SaveOgg(out / target, mono, scratch);
    // The scratch folder lies inside the job's output and must not be left there.
    std::filesystem::remove_all(scratch);
  }));
}

Recording AsSound(Recording recording) {
  recording.TrimSilentEnd();
  recording.MatchLoudness(kSoundDecibels);
  return recording;
}

// The words of a recipe, without its comment lines.
std::vector<std::string> EffectsOf(const std::string& recipe) {
  std::string effects;
  for (const std::string& line : Split(recipe, "\n")) {
    // "# hit", "synth 1", "fade 0" on three lines give synth, 1, fade, 0.
    if (!line.starts_with('#')) effects += line + ' ';
  }
  return Split(effects);
}

}  // namespace

void BakeMusic(Bakery& bakery) {
  for (const Path& file : FilesUnder(bakery.Content() / "music", ".abc")) {
    Record(bakery, file, "Music", /*mono=*/false, [](const std::string& tune, const Path& scratch) {
      Recording recording = Recording::FromAbc(tune, scratch);
      if (tune.find(kOnceMark) == tune.npos) {
        recording.WrapTail();
      } else {
        recording.TrimSilentEnd();
      }
      recording.MatchLoudness(kMusicDecibels);
      return recording;
    });
  }
}

void BakeSounds(Bakery& bakery) {
  const Path folder = bakery.Content() / "sounds";
  for (const Path& file : FilesUnder(folder, ".abc")) {
    Record(bakery, file, "Sfx", /*mono=*/true, [](const std::string& tune, const Path& scratch) {
      return AsSound(Recording::FromAbc(tune, scratch));
    });
  }
  for (const Path& file : FilesUnder(folder, ".sox")) {
    Record(bakery, file, "Sfx", /*mono=*/true, [](const std::string& recipe, const Path& scratch) {
      return AsSound(Recording::FromSox(EffectsOf(recipe), scratch));
    });
  }
}

}  // namespace bake
