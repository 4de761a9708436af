#include "platform/audio/audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <dlfcn.h>
#include <vorbis/vorbisfile.h>

#include <cstdlib>

#include "platform/io/files.h"
#include "platform/log.h"

namespace {

// An open Ogg Vorbis file, giving 16-bit samples.
class Decoder {
 public:
  explicit Decoder(const std::filesystem::path& path) : open_(ov_fopen(path.c_str(), &file_) == 0) {}
  ~Decoder() {
    if (open_) ov_clear(&file_);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  bool IsUsable() { return open_ && Channels() <= 2 && Length() > 0; }
  int Channels() { return ov_info(&file_, -1)->channels; }
  int Rate() { return static_cast<int>(ov_info(&file_, -1)->rate); }
  float Length() { return static_cast<float>(ov_time_total(&file_, -1)); }
  void Seek(float seconds) { ov_time_seek(&file_, seconds); }

  // Fills as much as there is, going round if asked to, and gives the number of bytes.
  size_t Read(std::span<char> bytes, bool loop) {
    size_t filled = 0;
    for (bool rewound = false; filled < bytes.size();) {
      const long read =
          ov_read(&file_, &bytes[filled], static_cast<int>(bytes.size() - filled), 0, 2, 1, nullptr);
      if (read > 0) {
        filled += static_cast<size_t>(read);
      } else if (!loop || rewound || ov_pcm_seek(&file_, 0) != 0) {
        break;
      }
      rewound = read <= 0;
    }
    return filled;
  }

 private:
  OggVorbis_File file_{};
  bool open_;
};

// Takes what the ALSA library would print.
void Unheard(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
             const char* /*format*/, ...) {}  // NOLINT(cert-dcl50-cpp): the library's own signature

// Without a sound device the sound libraries print a screenful of their own complaints before the game's
// one clear warning. They keep quiet unless the player has asked OpenAL Soft to talk.
void QuietSoundLibraries() {
  constexpr const char* kLogLevel = "ALSOFT_LOGLEVEL";
  if (std::getenv(kLogLevel)) return;  // NOLINT(concurrency-mt-unsafe): before any sound thread starts
  setenv(kLogLevel, "0", 0);           // NOLINT(concurrency-mt-unsafe)
  // OpenAL Soft opens it for its ALSA backend, and the same library then takes this handler. It stays open
  // for the rest of the run.
  if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
    using Handler = decltype(&Unheard);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): how a looked-up function is called
    if (auto* set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
      set(Unheard);
  }
}

ALint SourceValue(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

struct AudioClip::File {
  std::filesystem::path path;
  float length;
};

AudioClip AudioClip::Find(std::string_view name) {
  struct Known {
    std::map<std::string, AudioClip, std::less<>> clips;
  };
  const auto [entry, isNew] = Service<Known>().clips.emplace(name, AudioClip());
  const auto path = isNew ? Files::DataPath(entry->first + ".ogg") : std::nullopt;
  if (path) {
    Decoder decoder(*path);
    if (decoder.IsUsable()) {
      entry->second.file_ = std::make_shared<File>(File{*path, decoder.Length()});
    } else {
      Log::Error("{}.ogg is damaged", name);
    }
  }
  return entry->second;
}

std::string AudioClip::Name() const { return file_ ? file_->path.stem().string() : ""; }

float AudioClip::Length() const { return file_ ? file_->length : 0; }

void Read(const Data& data, AudioClip& clip) {
  clip = data.IsNull() ? AudioClip() : AudioClip::Find(data.Text());
  if (!clip && !data.IsNull()) data.Fail(fmt::format("there is no sound \"{}\"", data.Text()));
}

// Streams a clip to the device, about a second ahead.
struct AudioChannel::Voice {
  static constexpr int kBuffers = 8;
  static constexpr size_t kBufferBytes = 24 << 10;
  // A frame decodes only a little, so that starting a tune causes no hitch.
  static constexpr int kBuffersPerFrame = 2;

  Voice(const std::filesystem::path& path, float from) : decoder(path), usable(decoder.IsUsable()) {
    alGenSources(1, &source);
    alGenBuffers(kBuffers, buffers.data());
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    idle.assign(buffers.begin(), buffers.end());
    if (usable && from > 0) decoder.Seek(from);
  }
  ~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(kBuffers, buffers.data());
  }

  ALint Get(ALenum property) const { return SourceValue(source, property); }

  void Feed(bool loop) {
    for (ALint done = Get(AL_BUFFERS_PROCESSED); done > 0; --done) {
      alSourceUnqueueBuffers(source, 1, &idle.emplace_back());
    }
    std::array<char, kBufferBytes> bytes;
    for (int i = 0; usable && i < kBuffersPerFrame && !idle.empty(); ++i) {
      const size_t size = decoder.Read(bytes, loop);
      if (size == 0) break;
      alBufferData(idle.back(), decoder.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, bytes.data(),
                   static_cast<ALsizei>(size), decoder.Rate());
      alSourceQueueBuffers(source, 1, &idle.back());
      idle.pop_back();
    }
    if (Get(AL_SOURCE_STATE) != AL_PLAYING && Get(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
  }

  Decoder decoder;
  bool usable;
  ALuint source = 0;
  std::array<ALuint, kBuffers> buffers{};
  std::vector<ALuint> idle;
};

AudioChannel::AudioChannel() { Audio::I().channels_.push_back(this); }

AudioChannel::~AudioChannel() {
  if (Audio* audio = ServiceStore::Find<Audio>()) std::erase(audio->channels_, this);
}

void AudioChannel::SetClip(AudioClip clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioChannel::Play() {
  if (playing_) time_ = 0;
  voice_.reset();
  playing_ = static_cast<bool>(clip_);
}

void AudioChannel::Pause() {
  playing_ = false;
  voice_.reset();
}

void AudioChannel::Stop() {
  Pause();
  time_ = 0;
}

void AudioChannel::SetPlaybackTime(float seconds) {
  time_ = std::clamp(seconds, 0.0f, clip_.Length());
  voice_.reset();
}

void AudioChannel::Advance(float elapsed, bool held) {
  if (!playing_) return;
  if (held) return voice_.reset();
  if (!voice_ && Audio::I().IsAudible()) voice_ = std::make_unique<Voice>(clip_.file_->path, time_);
  if (voice_) {
    alSourcef(voice_->source, AL_GAIN, Audio::I().channelsMuted ? 0 : Clamp01(volume));
    alSourcef(voice_->source, AL_PITCH, pitch);
    voice_->Feed(loop);
  }
  time_ += elapsed * pitch;
  if (time_ < clip_.Length()) return;
  // The voice stays, to play out what the device has not reached yet.
  time_ = loop ? std::fmod(time_, clip_.Length()) : 0;
  playing_ = loop;
}

AudioStream::AudioStream() {
  if (!Audio::I().IsAudible()) return;
  alGenSources(1, &source_);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

AudioStream::~AudioStream() {
  if (!source_) return;
  // Only a source that has been started lets go of its buffers when it is stopped.
  alSourcef(source_, AL_GAIN, 0);
  alSourcePlay(source_);
  alSourceStop(source_);
  DropPlayed();
  alDeleteSources(1, &source_);
}

void AudioStream::Append(std::span<const std::int16_t> samples) {
  if (!source_ || samples.empty()) return;
  DropPlayed();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
               Audio::kSampleRate);
  alSourceQueueBuffers(source_, 1, &buffer);
  // A source that has run dry would count the new buffer as played.
  if (SourceValue(source_, AL_SOURCE_STATE) == AL_STOPPED) alSourceRewind(source_);
}

void AudioStream::Play(float volume) {
  if (!source_) return;
  alSourcef(source_, AL_GAIN, Clamp01(volume));
  const ALint state = SourceValue(source_, AL_SOURCE_STATE);
  if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source_);
}

void AudioStream::Pause() {
  if (source_) alSourcePause(source_);
}

void AudioStream::DropPlayed() {
  for (ALint done = SourceValue(source_, AL_BUFFERS_PROCESSED); done > 0; --done) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
}

struct Audio::Device {
  ~Device() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool records = false;
};

Audio::Audio(EngineOptions::Sound sound) {
  if (sound == EngineOptions::Sound::None) return;
  QuietSoundLibraries();
  auto opened = std::make_unique<Device>();
  opened->records = sound == EngineOptions::Sound::Recorded;
  opened->device = opened->records ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                           ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT,
                           ALC_FREQUENCY,
                           kSampleRate,
                           0};
  if (opened->device) opened->context = alcCreateContext(opened->device, opened->records ? format : nullptr);
  if (opened->context && alcMakeContextCurrent(opened->context)) {
    device_ = std::move(opened);
  } else {
    Log::Warning("There is no sound device, so the game is silent.");
  }
}

Audio::~Audio() {
  for (AudioChannel* channel : channels_) channel->Stop();
}

void Audio::Advance(float elapsed, bool inBackground) {
  for (AudioChannel* channel : channels_) {
    channel->Advance(elapsed, inBackground || (paused && !channel->ignoreListenerPause));
  }
  if (!device_) return;
  alListenerf(AL_GAIN, Clamp01(masterVolume));
  if (!device_->records) return;
  framesOwed_ += static_cast<double>(elapsed) * kSampleRate;
  const auto frames = static_cast<size_t>(framesOwed_);
  framesOwed_ -= static_cast<double>(frames);
  recording_.resize(recording_.size() + 2 * frames);
  alcRenderSamplesSOFT(device_->device, recording_.data() + recording_.size() - 2 * frames,
                       static_cast<ALCsizei>(frames));
}
