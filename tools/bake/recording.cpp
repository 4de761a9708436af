/*
 * Makes sound with outside programs and reshapes it in memory. A tune goes through abc2midi and
 * fluidsynth, an effect through sox, and both come back as raw floats. The MIDI file is also
 * parsed here, to learn where the written music ends and to add a track that lets the last notes
 * ring out. The edits work in place on interleaved samples and must keep the two channels in step.
 */
#include "bake/recording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace bake {
namespace {

using namespace std::string_view_literals;

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double kHighestPeak = 0.85;
constexpr float kSilence = 0.002f;  // As a share of the peak.

// Reads as much of a MIDI file as it takes to tell how long it plays.
class MidiTiming {
 public:
  explicit MidiTiming(std::string_view bytes) : bytes_(bytes) {
    // Skips the header's tag, its length and the format, to reach the track count.
    at_ = 10;
    const uint32_t tracks = Number(2);
    ticksPerBeat_ = Number(2);
    for (uint32_t track = 0; track < tracks; ++track) ReadTrack();
  }

  double Seconds() const {
    // abc2midi adds a few ticks to each track, so the end is rounded to a quarter of a beat.
    const uint32_t grid = ticksPerBeat_ / 4;
    // With 480 ticks to a beat the grid is 120, and a last tick of 1925 becomes 1920.
    uint32_t tick = (lastTick_ + grid / 2) / grid * grid;
    double seconds = 0;
    // Walks back from the end, one stretch of steady tempo at a time: 1920 ticks at 500000
    // microseconds a beat add 4 beats, or 2 seconds.
    for (auto tempo = tempos_.rbegin(); tempo != tempos_.rend(); ++tempo) {
      if (tempo->first >= tick) continue;
      seconds += (tick - tempo->first) * (tempo->second / 1e6) / ticksPerBeat_;
      tick = tempo->first;
    }
    return seconds;
  }

  // A track that does nothing until twelve beats after the end, which keeps the synthesizer running.
  std::string TailTrack() const {
    const uint32_t tick = lastTick_ + 12 * ticksPerBeat_;
    std::string track("MTrk\0\0\0\x07"sv);
    // The delay always takes four bytes, which with the three of the end mark make the 7 in the
    // track's header. Tick 7680 becomes 80 80 bc 00.
    for (int shift : {21, 14, 7}) track += static_cast<char>((tick >> shift & 0x7f) | 0x80);
    return track + static_cast<char>(tick & 0x7f) + std::string("\xff\x2f\0"sv);
  }

 private:
  uint32_t Number(int size) {
    uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<uint8_t>(bytes_.at(at_++));
    return value;
  }

  // Seven bits to a byte, and the top bit says that more follow: 83 60 is 3 * 128 + 96 = 480.
  uint32_t VariableNumber() {
    for (uint32_t value = 0;;) {
      const uint32_t byte = Number(1);
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }

  void ReadTrack() {
    constexpr uint32_t kMeta = 0xff, kSystem = 0xf0, kTempo = 0x51;
    at_ += 4;
    const size_t length = Number(4), end = at_ + length;
    uint32_t tick = 0, status = 0;
    while (at_ < end) {
      tick += VariableNumber();
      // A byte without its top bit is already data: the event then repeats the status before it.
      if (bytes_.at(at_) & 0x80) status = Number(1);
      if (status >= kSystem) {
        const bool isTempo = status == kMeta && Number(1) == kTempo;
        const size_t size = VariableNumber(), next = at_ + size;
        if (isTempo) tempos_[tick] = Number(3);
        at_ = next;
      } else {
        const bool hasOneByte = status >= 0xc0 && status < 0xe0;
        at_ += hasOneByte ? 1 : 2;
      }
    }
    lastTick_ = std::max(lastTick_, tick);
  }

  std::string_view bytes_;
  size_t at_ = 0;
  uint32_t ticksPerBeat_ = 0;
  uint32_t lastTick_ = 0;
  std::map<uint32_t, uint32_t> tempos_{{0, 500'000}};  // Microseconds a beat, from each tick on.
};

float PeakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  // Empty or silent sound ends here, so callers can divide by the peak and search back to it.
  if (peak == 0) Fail("it is silent");
  return peak;
}

}  // namespace

Recording Recording::FromAbc(std::string_view tune, const Path& scratch) {
  WriteFile(scratch / "tune.abc", tune);
  const std::string printed = RunProgram({"abc2midi", "tune.abc", "-o", "tune.mid"}, scratch);
  if (printed.find("Error") != printed.npos) Fail("{}", printed);

  const std::string midi = ReadFile(scratch / "tune.mid");
  const MidiTiming timing(midi);
  std::string longer = midi + timing.TailTrack();
  constexpr size_t kFormatByte = 9, kTrackCountByte = 11;
  // Format 0 allows a single track, and one is being added.
  longer[kFormatByte] = 1;
  ++longer[kTrackCountByte];
  WriteFile(scratch / "tune.mid", longer);
  RunProgram({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", std::to_string(kRate), "-T",
              "raw", "-O", "float", "-F", "tune.raw", kSoundFont, "tune.mid"},
             scratch);

  Recording recording = FromRaw(scratch / "tune.raw");
  // Rounds to whole frames before counting channels, so that a wrapped tail stays on its own side:
  // 2 seconds give 176400 samples.
  recording.musicLength_ = std::lround(timing.Seconds() * kRate) * kChannels;
  return recording;
}

Recording Recording::FromSox(const std::vector<std::string>& effects, const Path& scratch) {
  // -R makes noise the same in every run.
  std::vector<std::string> command = Split(fmt::format("sox -R -r {} -n -c {} made.f32", kRate, kChannels));
  command.insert(command.end(), effects.begin(), effects.end());
  RunProgram(command, scratch);
  return FromRaw(scratch / "made.f32");
}

Recording Recording::FromRaw(const Path& file) {
  const std::string bytes = ReadFile(file);
  Recording recording;
  recording.samples_.resize(bytes.size() / sizeof(float));
  std::memcpy(recording.samples_.data(), bytes.data(), recording.samples_.size() * sizeof(float));
  recording.musicLength_ = recording.samples_.size();
  return recording;
}

void Recording::WrapTail() {
  if (musicLength_ == 0) Fail("it has no notes");
  // With 176400 samples of music, sample 176402 is added to sample 2. A tail longer than the music
  // wraps round more than once.
  for (size_t i = musicLength_; i < samples_.size(); ++i) samples_[i % musicLength_] += samples_[i];
  samples_.resize(musicLength_);
}

void Recording::TrimSilentEnd() {
  // A peak of 0.5 makes anything below 0.001 silent. Cutting may stop in mid-frame, and a zero
  // then fills the frame up.
  const float silence = PeakOf(samples_) * kSilence;
  while (std::abs(samples_.back()) < silence) samples_.pop_back();
  while (samples_.size() % kChannels != 0) samples_.push_back(0);
}

void Recording::MatchLoudness(double decibels) {
  const float peak = PeakOf(samples_);
  double energy = 0;
  for (const float sample : samples_) energy += sample * sample;
  const double level = std::sqrt(energy / static_cast<double>(samples_.size()));
  // At -20 decibels the target is 0.1, so a level of 0.05 asks for a gain of 2; a peak of 0.6
  // allows only 0.85 / 0.6, about 1.42.
  const auto gain = static_cast<float>(std::min(std::pow(10, decibels / 20) / level, kHighestPeak / peak));
  for (float& sample : samples_) sample *= gain;
}

void Recording::SaveOgg(const Path& file, bool mono, const Path& scratch) const {
  WriteFile(scratch / "mix.f32",
            {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)});
  std::filesystem::create_directories(file.parent_path());
  // The first rate and channel count describe the raw input, which has no header; the second count
  // is for the output.
  RunProgram({"sox", "-R", "-r", std::to_string(kRate), "-c", std::to_string(kChannels), "mix.f32", "-c",
              mono ? "1" : "2", "-C", "4", file},
             scratch);
}

}  // namespace bake
