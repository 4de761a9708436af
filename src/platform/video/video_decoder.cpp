/*
 * Decodes a video on a thread of its own and hands pictures and sound to the owner through a
 * shared Exchange. The worker opens the source, then repeats one small step at a time: carry out a
 * seek, decode pictures, or read a packet. Sound is decoded as soon as it is read, while picture
 * packets wait until there is room for their pictures. The owner takes what is due by time, which
 * makes room and wakes the worker. The queues, `seekTo`, `drained`, `duration` and `error` are
 * used under the mutex.
 */
#include "platform/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/io/web.h"

namespace {

constexpr size_t kPicturesAhead = 4;
// Pictures wait undecoded, so that the sound between them can be read ahead cheaply.
constexpr size_t kPacketsAhead = 48;
constexpr size_t kSoundsAhead = 1024;
constexpr int kLargestPicture = 4096 * 2304;
constexpr int kWidestShown = 1920;
constexpr const char* kSilenceMicroseconds = "10000000";
// A video that ends this long before its stated length has been cut off.
constexpr double kEndTolerance = 1;
// Playlists are left out, because they name other files and addresses.
constexpr const char* kContainers = "mov,avi,matroska";

template <auto Free>
struct Freeing {
  template <class T>
  void operator()(T* owned) const {
    // Some of the libraries' free functions take the address of the pointer and others the pointer
    // itself; the signature decides which call is made.
    if constexpr (std::is_invocable_v<decltype(Free), T**>) {
      Free(&owned);
    } else {
      Free(owned);
    }
  }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;
using Packet = Owned<AVPacket, av_packet_free>;

// Passes on results of zero and above, which may carry a value such as a stream index. Negative
// ones become exceptions, which end the worker in Run().
int Check(int result) {
  if (result >= 0) return result;
  char text[AV_ERROR_MAX_STRING_SIZE] = "";
  av_strerror(result, text, sizeof text);
  throw std::runtime_error(text);
}

// The pictures or the sound of a video, with their decoder.
struct Track {
  Track() = default;
  Track(const AVFormatContext& format, int index, const AVCodec* kind)
      : stream(format.streams[index]), codec(avcodec_alloc_context3(kind)) {
    // The parameters and the pixel limit have to be set before the codec is opened.
    Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
    codec->max_pixels = kLargestPicture;
    Check(avcodec_open2(codec.get(), kind, nullptr));
    // Some files do not begin at zero. TimeOf() takes this off, so the times handed out do.
    if (format.start_time != AV_NOPTS_VALUE) start = static_cast<double>(format.start_time) / AV_TIME_BASE;
  }

  bool Owns(const AVPacket& packet) const { return stream && stream->index == packet.stream_index; }
  // A stamp that is missing counts as the one before.
  double TimeOf(int64_t stamp) {
    // With a time base of 1/90000 and a start of 0.5, stamp 90000 gives 0.5 seconds.
    if (stamp != AV_NOPTS_VALUE) time = static_cast<double>(stamp) * av_q2d(stream->time_base) - start;
    return time;
  }

  const AVStream* stream = nullptr;
  Owned<AVCodecContext, avcodec_free_context> codec;
  double start = 0;
  double time = 0;
};

}  // namespace

// All that the two threads share.
struct VideoDecoder::Exchange {
  struct Sound {
    double time;
    std::vector<std::int16_t> samples;
  };

  std::mutex mutex;
  std::condition_variable changed;
  // Atomic because the interrupt callback reads it without the mutex while the library is busy.
  std::atomic<bool> dropped = false;
  // Set by the owner and taken by the worker. While it is set, whatever the worker finishes
  // belongs to the old position.
  std::optional<double> seekTo;
  std::deque<Picture> pictures;
  std::deque<Sound> sounds;
  double duration = 0;
  // The last picture has been decoded. Sound may still be waiting.
  bool drained = false;
  std::string error;
};

class VideoDecoder::Worker {
 public:
  // Holds its own share of the exchange, which therefore outlives a VideoDecoder that is destroyed
  // in the middle of a download. An exception ends the thread, and its text reaches the owner
  // through CurrentStatus().
  static void Run(std::shared_ptr<Exchange> exchange, const std::string& source) {
    try {
      Worker worker(*exchange, source);
      while (worker.Step()) {
      }
    } catch (const std::exception& error) {
      const std::scoped_lock lock(exchange->mutex);
      exchange->error = error.what();
    }
  }

 private:
  Worker(Exchange& exchange, const std::string& source) : exchange_(exchange) {
    Open(source);
    const AVCodec* kind = nullptr;
    // A source without pictures fails here, while one without sound goes on with an empty audio
    // track.
    const int pictures = Check(av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0));
    video_ = Track(*format_, pictures, kind);
    const int sound = av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, pictures, &kind, 0);
    if (sound >= 0) audio_ = Track(*format_, sound, kind);
    const std::scoped_lock lock(exchange_.mutex);
    // An unknown duration is a large negative number and becomes 0, which also switches off the
    // check for an early end in ReadPacket().
    exchange_.duration = duration_ = std::max(0.0, static_cast<double>(format_->duration) / AV_TIME_BASE);
  }

  void Open(const std::string& source) {
    const bool streamed = Web::IsWebAddress(source);
    AVDictionary* options = nullptr;
    // A web address may use only network protocols, and a path only files.
    av_dict_set(&options, "protocol_whitelist", streamed ? "http,https,tcp,tls" : "file", 0);
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    av_dict_set(&options, "rw_timeout", kSilenceMicroseconds, 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    // Allocated by hand so that the interrupt callback is in place before opening starts, which
    // may already wait for the network.
    AVFormatContext* format = avformat_alloc_context();
    format->interrupt_callback = {[](void* shared) -> int { return static_cast<Exchange*>(shared)->dropped; },
                                  &exchange_};
    // The prefix keeps a path with a colon in it from being read as a protocol.
    const int opened =
        avformat_open_input(&format, (streamed ? source : "file:" + source).c_str(), nullptr, &options);
    av_dict_free(&options);
    // A failed open has already freed the context, so `format_` takes it over only after this
    // check.
    Check(opened);
    format_.reset(format);
    Check(avformat_find_stream_info(format, nullptr));
  }

  // Waits for something to do and does it. False when the video has been dropped.
  bool Step() {
    std::unique_lock lock(exchange_.mutex);
    // With everything read, an empty packet queue still allows a call, which drains the decoder.
    // One packet can give several pictures, so the queue may grow a little past its limit.
    const auto canDecode = [this] {
      return exchange_.pictures.size() < kPicturesAhead && !exchange_.drained &&
             (!packets_.empty() || allRead_);
    };
    const auto canRead = [this] {
      return !allRead_ && packets_.size() < kPacketsAhead && exchange_.sounds.size() < kSoundsAhead;
    };
    // After the end the thread stays here, so a later seek can start it again.
    exchange_.changed.wait(lock,
                           [&] { return exchange_.dropped || exchange_.seekTo || canDecode() || canRead(); });
    if (exchange_.dropped) return false;
    const std::optional<double> seekTo = std::exchange(exchange_.seekTo, std::nullopt);
    // Decided while the lock is held. The work itself runs without it, so the owner never waits
    // for decoding or the network.
    const bool decode = canDecode();
    lock.unlock();
    if (seekTo) {
      Seek(*seekTo);
    } else if (decode) {
      DecodePictures();
    } else {
      ReadPacket();
    }
    return true;
  }

  void Seek(double time) {
    // The target goes back to the file's own clock, and the flag picks a point at or before it.
    Check(av_seek_frame(format_.get(), -1, std::llround((time + video_.start) * AV_TIME_BASE),
                        AVSEEK_FLAG_BACKWARD));
    for (const Track* track : {&video_, &audio_}) {
      // Drops pictures and sound of the old position, and brings back a decoder that was drained
      // at the end, which would take no more packets otherwise.
      if (track->codec) avcodec_flush_buffers(track->codec.get());
    }
    packets_.clear();
    allRead_ = false;
    // Counting starts at the target, so a seek to 59.5 in a video of 60 seconds is not taken for
    // one that breaks off.
    from_ = readUpTo_ = time;
  }

  void ReadPacket() {
    Packet packet(av_packet_alloc());
    const int result = av_read_frame(format_.get(), packet.get());
    if (result == AVERROR_EOF) {
      // A lost connection can look like a normal end. In a video of 60 seconds, an end at 58.5 is
      // an error and one at 59.2 is not.
      if (readUpTo_ < duration_ - kEndTolerance) throw std::runtime_error("it breaks off before its end");
      allRead_ = true;
      return;
    }
    Check(result);
    if (packet->dts != AV_NOPTS_VALUE) {
      const double tick = av_q2d(format_->streams[packet->stream_index]->time_base);
      const double end = static_cast<double>(packet->dts) + static_cast<double>(packet->duration);
      // Packets of different streams are interleaved, so the furthest end counts, not the latest.
      readUpTo_ = std::max(readUpTo_, end * tick);
    }
    if (audio_.Owns(*packet)) DecodeSound(*packet);
    // Packets of other streams are freed on return.
    if (video_.Owns(*packet)) packets_.push_back(std::move(packet));
  }

  void DecodePictures() {
    // Step() comes here without packets only once all are read; the null packet then asks the
    // decoder for the pictures it still holds back.
    const bool last = packets_.empty();
    Check(avcodec_send_packet(video_.codec.get(), last ? nullptr : packets_.front().get()));
    if (!last) packets_.pop_front();
    // Takes all that is ready, so that the decoder has room for the next packet.
    while (avcodec_receive_frame(video_.codec.get(), frame_.get()) == 0) {
      const double time = video_.TimeOf(frame_->best_effort_timestamp);
      if (time >= from_) Hand(exchange_.pictures, ToPicture(time));
    }
    const std::scoped_lock lock(exchange_.mutex);
    // A seek that came in meanwhile has cleared this flag, and setting it again would report an
    // end at the new position.
    exchange_.drained = last && !exchange_.seekTo;
  }

  Picture ToPicture(double time) {
    const int width = std::min(frame_->width, kWidestShown);
    // Keeps the proportions: 3840 by 2160 becomes 1920 by 1080. Very flat pictures keep at least
    // one row.
    const int height = std::max(1, frame_->height * width / frame_->width);
    // The call either returns the old context or frees it and makes a new one, so ownership has to
    // be released first, or it would be freed twice.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame_->width, frame_->height,
                                       static_cast<AVPixelFormat>(frame_->format), width, height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) throw std::runtime_error("its pictures are of an unknown kind");
    const int pitch[4] = {width * 4};
    // The scaler writes whole vectors, which may reach past the last row.
    Picture picture{
        time, {width, height}, std::vector<std::uint8_t>(pitch[0] * height + AV_INPUT_BUFFER_PADDING_SIZE)};
    std::uint8_t* const rows[4] = {picture.rgba.data()};
    sws_scale(scaler_.get(), frame_->data, frame_->linesize, 0, frame_->height, rows, pitch);
    return picture;
  }

  void DecodeSound(const AVPacket& packet) {
    Check(avcodec_send_packet(audio_.codec.get(), &packet));
    while (avcodec_receive_frame(audio_.codec.get(), frame_.get()) == 0) {
      // Asked for skipped sound as well, because a later piece without a stamp falls back on this
      // time.
      const double time = audio_.TimeOf(frame_->best_effort_timestamp);
      if (time >= from_) Hand(exchange_.sounds, {time, Resample()});
    }
  }

  std::vector<std::int16_t> Resample() {
    const Owned<AVFrame, av_frame_free> mixed(av_frame_alloc());
    av_channel_layout_default(&mixed->ch_layout, 2);
    mixed->format = AV_SAMPLE_FMT_S16;
    mixed->sample_rate = Audio::kSampleRate;
    // Some files state only how many channels they have; the usual layout for that number is
    // assumed.
    if (frame_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
      av_channel_layout_default(&frame_->ch_layout, frame_->ch_layout.nb_channels);
    // The first call sets up the resampler from the two frames.
    Check(swr_convert_frame(resampler_.get(), mixed.get(), frame_.get()));
    const auto* samples = reinterpret_cast<const std::int16_t*>(mixed->data[0]);
    // Left and right alternate, so 1024 sample frames are 2048 values.
    return {samples, samples + 2 * mixed->nb_samples};
  }

  // What was decoded before a seek that is still to be done is of no use.
  template <class T>
  void Hand(std::deque<T>& queue, T decoded) {
    const std::scoped_lock lock(exchange_.mutex);
    if (!exchange_.seekTo) queue.push_back(std::move(decoded));
  }

  Exchange& exchange_;
  Owned<AVFormatContext, avformat_close_input> format_;
  Track video_, audio_;
  Owned<AVFrame, av_frame_free> frame_{av_frame_alloc()};
  Owned<SwsContext, sws_freeContext> scaler_;
  Owned<SwrContext, swr_free> resampler_{swr_alloc()};
  // Used by the worker thread alone, like the fields around it, and so without the lock.
  std::deque<Packet> packets_;
  double duration_ = 0;
  // A seek lands on the key picture before its time; what lies between is decoded but not handed on.
  double from_ = 0;
  double readUpTo_ = 0;
  bool allRead_ = false;
};

// Returns at once. A source that cannot be opened shows up later in CurrentStatus().
VideoDecoder::VideoDecoder(std::string source) : exchange_(std::make_shared<Exchange>()) {
  static std::once_flag quiet;
  std::call_once(quiet, av_log_set_level, AV_LOG_QUIET);
  // Never joined, since a name lookup cannot be interrupted.
  std::thread(&Worker::Run, exchange_, std::move(source)).detach();
}

VideoDecoder::~VideoDecoder() {
  // With the lock held, the flag cannot change between the worker's test and its wait, where the
  // wake-up would be lost.
  const std::scoped_lock lock(exchange_->mutex);
  exchange_->dropped = true;
  exchange_->changed.notify_one();
}

VideoDecoder::Status VideoDecoder::CurrentStatus() const {
  const std::scoped_lock lock(exchange_->mutex);
  const Exchange& shared = *exchange_;
  // With the sound queue full and no packets left to decode, the worker stands still until sound
  // is taken, so this has to count as data even without a picture. The same goes for sound that
  // outlasts the last picture.
  const bool soundOnly = shared.sounds.size() >= kSoundsAhead || (shared.drained && !shared.sounds.empty());
  const bool hasData = !shared.pictures.empty() || soundOnly;
  // An error is held back while there is data, so what was decoded before it can still be played.
  return {hasData, shared.drained && !hasData, shared.duration, hasData ? "" : shared.error};
}

// Empties the queues at once, so nothing from the old position can be taken while the worker is
// still on its way. A second call before the worker reacts replaces the first.
void VideoDecoder::Seek(double time) {
  const std::scoped_lock lock(exchange_->mutex);
  exchange_->seekTo = time;
  exchange_->pictures.clear();
  exchange_->sounds.clear();
  exchange_->drained = false;
  exchange_->changed.notify_one();
}

std::optional<VideoDecoder::Picture> VideoDecoder::TakePicture(double time) {
  const std::scoped_lock lock(exchange_->mutex);
  std::optional<Picture> due;
  // Only the latest picture due is kept. With pictures at 1.00, 1.04 and 1.08, time 1.05 returns
  // the second and drops the first.
  for (auto& queue = exchange_->pictures; !queue.empty() && queue.front().time <= time; queue.pop_front()) {
    due = std::move(queue.front());
  }
  exchange_->changed.notify_one();
  return due;
}

std::optional<VideoDecoder::Picture> VideoDecoder::TakeNextPicture() {
  std::unique_lock lock(exchange_->mutex);
  if (exchange_->pictures.empty()) return std::nullopt;
  const double time = exchange_->pictures.front().time;
  // TakePicture() locks the same mutex, which cannot be locked twice by one thread.
  lock.unlock();
  return TakePicture(time);
}

std::vector<std::int16_t> VideoDecoder::TakeSound(double time) {
  const std::scoped_lock lock(exchange_->mutex);
  std::vector<std::int16_t> samples;
  // A piece is due when it starts by `time`, so the joined samples may run past it.
  for (auto& queue = exchange_->sounds; !queue.empty() && queue.front().time <= time; queue.pop_front()) {
    samples.insert(samples.end(), queue.front().samples.begin(), queue.front().samples.end());
  }
  exchange_->changed.notify_one();
  return samples;
}
