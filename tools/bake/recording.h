#pragma once

#include "bake/files.h"

namespace bake {

// Sound in memory, as interleaved stereo samples. The tools that make it leave their files in `scratch`.
class Recording {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;

  // Plays a tune in ABC notation, and a few seconds more while its last notes ring out.
  static Recording FromAbc(std::string_view tune, const Path& scratch);
  // Runs sox effects on no input: "synth 0.2 sine 440 fade 0 0.2 0.1".
  static Recording FromSox(const std::vector<std::string>& effects, const Path& scratch);

  // Cuts it at the end of the written music and mixes what rang on into the start, so that it loops cleanly.
  void WrapTail();
  void TrimSilentEnd();
  // Brings it to that RMS level, or as near as it can come without clipping.
  void MatchLoudness(double decibels);
  // Mono sounds can be placed in the world.
  void SaveOgg(const Path& file, bool mono, const Path& scratch) const;

 private:
  static Recording FromRaw(const Path& file);

  std::vector<float> samples_;
  size_t musicLength_ = 0;  // In samples of all channels.
};

}  // namespace bake
