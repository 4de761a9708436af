#pragma once

#include <functional>
#include <future>
#include <optional>
#include <semaphore>
#include <span>

#include "bake/svg.h"

namespace bake {

// The folder that holds a finished job's files; none if the job failed.
using Result = std::optional<Path>;
using Pending = std::shared_future<Result>;

// Runs the steps of a bake side by side, and keeps the data folder equal to what they publish. A step submits
// its slow work as jobs, which run in parallel and only when no earlier run had the same inputs.
class Bakery {
 public:
  using Step = void (*)(Bakery&);
  using Work = std::function<void(const Path& out)>;

  // Without a `sharedCache`, results are kept beside the data folder for as long as they are in use.
  Bakery(Path content, Path data, const std::optional<Path>& sharedCache);

  // Returns whether all went well. The late steps begin when all that the others publish is in Data().
  bool Run(std::span<const Step> steps, std::span<const Step> lateSteps);

  const Path& Content() const { return content_; }
  const Path& Data() const { return data_; }
  SvgLibrary& Art() { return art_; }
  // The game's player, which can film a level as it plays; empty when there is none.
  const Path& Player() const { return player_; }
  void SetPlayer(Path player) { player_ = std::move(player); }
  // A source's path from the content folder, for messages.
  std::string NameOf(const Path& source) const { return source.lexically_relative(content_).string(); }

  // `work` writes files under `out`, on another thread. `inputs` is all that those files depend on, with a
  // version of the step to be raised when its code changes. What `work` throws is reported under `name`. It
  // must not wait for other jobs: the step does that.
  Pending Submit(std::string name, std::initializer_list<std::string_view> inputs, Work work);

  // Puts every file of a job into the data folder once it is done, at the path it has under `out`.
  void Publish(Pending job);
  void PublishFile(const Path& relative, const Path& source);
  void PublishText(const Path& relative, std::string_view text);

  // Fails the bake but lets it go on.
  void Report(std::string_view name, std::string_view problem);
  // Calls `action` and reports what it throws.
  void Try(std::string_view name, const std::function<void()>& action);

 private:
  void RunTogether(std::span<const Step> steps);
  Result RunJob(const std::string& name, const Path& folder, const Work& work);
  bool Claim(const Path& relative);
  void RemoveStale();
  void PruneCache();

  Path content_;
  Path data_;
  Path cache_;
  Path player_;
  bool ownsCache_;
  SvgLibrary art_;
  std::counting_semaphore<> freeCores_;

  std::mutex mutex_;
  std::map<Path, Pending> jobs_;
  std::vector<Pending> toPublish_;
  std::set<Path> published_;
  int started_ = 0;
  int finished_ = 0;
  int errors_ = 0;
};

}  // namespace bake
