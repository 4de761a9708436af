/*
 * Runs steps on threads, lets them submit jobs whose results live in cache folders named by a
 * hash, and copies finished folders into the data folder. Each round joins its steps, waits for
 * the jobs and then publishes, so the late round can read what the first one made. The claimed
 * paths become the manifest, by which the next run knows what to delete. One mutex guards the job
 * map, the publish list, the claims and the counters while threads run.
 */
#include "bake/bakery.h"

#include <glib.h>

#include <thread>
#include <utility>

namespace bake {
namespace {

namespace fs = std::filesystem;

// Lists what the bake put into the data folder, so that it never removes anything else.
constexpr std::string_view kManifest = ".baked";

std::string HashOf(std::initializer_list<std::string_view> inputs) {
  g_autoptr(GChecksum) sum = g_checksum_new(G_CHECKSUM_SHA1);
  for (const std::string_view input : inputs) {
    const auto size = std::ssize(input);
    // Each input's length goes in first, so that {"ab", "c"} and {"a", "bc"} are hashed as
    // different bytes.
    g_checksum_update(sum, reinterpret_cast<const guchar*>(&size), sizeof size);
    g_checksum_update(sum, reinterpret_cast<const guchar*>(input.data()), size);
  }
  return g_checksum_get_string(sum);
}

}  // namespace

// Appending an empty part and taking the parent drops a trailing slash: both "out" and "out/" lead
// to a cache named "out-cache". hardware_concurrency may return 0, which would leave no core to
// acquire.
Bakery::Bakery(Path content, Path data, const std::optional<Path>& sharedCache)
    : content_(fs::canonical(content)),
      data_(fs::absolute(data / "").lexically_normal().parent_path()),
      cache_(sharedCache ? fs::absolute(*sharedCache) : Path(data_.string() + "-cache")),
      ownsCache_(!sharedCache),
      art_(content_ / "art"),
      freeCores_(std::max(1u, std::thread::hardware_concurrency())) {
  fs::create_directories(cache_);
}

void Bakery::RunTogether(std::span<const Step> steps) {
  {
    std::vector<std::jthread> threads;
    // The end of this block joins the threads, so every step has returned before jobs_ is walked
    // without the lock.
    for (const Step step : steps) threads.emplace_back([this, step] { Try("bake", [&] { step(*this); }); });
  }
  for (const auto& [folder, job] : jobs_) job.wait();
  // Emptying the list keeps the late round from publishing these again, which Claim would report
  // as doubles.
  for (const Pending& job : std::exchange(toPublish_, {})) {
    if (const Result& folder = job.get()) {
      for (const Path& file : FilesUnder(*folder)) PublishFile(file.lexically_relative(*folder), file);
    }
  }
}

bool Bakery::Run(std::span<const Step> steps, std::span<const Step> lateSteps) {
  RunTogether(steps);
  RunTogether(lateSteps);
  RemoveStale();
  if (ownsCache_ && errors_ == 0) PruneCache();
  if (errors_ > 0) fmt::print(stderr, "bake: {} error(s); all else is baked\n", errors_);
  return errors_ == 0;
}

Pending Bakery::Submit(std::string name, std::initializer_list<std::string_view> inputs, Work work) {
  const Path folder = cache_ / HashOf({name, HashOf(inputs)});
  const std::scoped_lock lock(mutex_);
  Pending& job = jobs_[folder];
  // Equal names and inputs share one future. Cached results are entered below too, since
  // PruneCache deletes any folder that jobs_ lacks.
  if (job.valid()) return job;
  if (fs::exists(folder)) {
    std::promise<Result> done;
    done.set_value(folder);
    return job = done.get_future();
  }
  ++started_;
  return job =
             std::async(std::launch::async, &Bakery::RunJob, this, std::move(name), folder, std::move(work));
}

Result Bakery::RunJob(const std::string& name, const Path& folder, const Work& work) {
  Result result;
  std::string scratch = folder.string() + ".XXXXXX";
  // Job threads start at once but wait here for a core. Try catches the exceptions of the work, so
  // the release below is still reached.
  freeCores_.acquire();
  Try(name, [&] {
    if (!g_mkdtemp(scratch.data())) Fail("cannot write to {}", cache_.string());
    // Other bakes may share the cache, so one may have got here first, and a result must appear all at once.
    std::error_code error;
    if (!fs::exists(folder)) {
      work(scratch);
      // The scratch folder lies beside its target, so the result appears in one step. If another
      // bake got there first, the rename may fail, but the folder exists and is used.
      fs::rename(scratch, folder, error);
    }
    if (!fs::exists(folder)) Fail("cannot write {}: {}", folder.string(), error.message());
    result = folder;
  });
  freeCores_.release();
  std::error_code ignored;
  fs::remove_all(scratch, ignored);

  const std::scoped_lock lock(mutex_);
  fmt::print("[{}/{}] {}\n", ++finished_, started_, name);
  std::fflush(stdout);
  return result;
}

void Bakery::Publish(Pending job) {
  const std::scoped_lock lock(mutex_);
  toPublish_.push_back(std::move(job));
}

void Bakery::PublishFile(const Path& relative, const Path& source) {
  if (!Claim(relative)) return;
  const Path target = data_ / relative;
  const auto written = fs::last_write_time(source);
  if (fs::exists(target) && fs::last_write_time(target) == written &&
      fs::file_size(target) == fs::file_size(source)) {
    return;
  }
  WriteFile(target, ReadFile(source));
  // Copying the source's time lets the check above skip an unchanged file next time.
  fs::last_write_time(target, written);
}

void Bakery::PublishText(const Path& relative, std::string_view text) {
  const Path target = data_ / relative;
  if (Claim(relative) && (!fs::exists(target) || ReadFile(target) != text)) WriteFile(target, text);
}

bool Bakery::Claim(const Path& relative) {
  if (!StaysInside(relative)) Fail("{} is outside the data folder", relative.string());
  {
    // The lock must end before Report, which takes the same non-recursive mutex.
    const std::scoped_lock lock(mutex_);
    if (published_.insert(relative.lexically_normal()).second) return true;
  }
  Report(relative.string(), "two sources make this file");
  return false;
}

void Bakery::Report(std::string_view name, std::string_view problem) {
  const std::scoped_lock lock(mutex_);
  ++errors_;
  fmt::print(stderr, "error: {}: {}\n", name, problem);
}

void Bakery::Try(std::string_view name, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Report(name, error.what());
  }
}

void Bakery::RemoveStale() {
  const Path manifest = data_ / kManifest;
  for (const Path file : Split(fs::exists(manifest) ? ReadFile(manifest) : "", "\n")) {
    if (published_.contains(file) || !StaysInside(file)) continue;
    if (errors_ > 0) {
      // It may belong to the source that failed: the last good version is better than none.
      published_.insert(file);
      continue;
    }
    fs::remove(data_ / file);
    std::error_code notEmpty;
    for (Path folder = file.parent_path(); !folder.empty() && fs::remove(data_ / folder, notEmpty);) {
      folder = folder.parent_path();
    }
  }
  std::string list;
  for (const Path& file : published_) list += file.string() + '\n';
  WriteFile(manifest, list);
}

void Bakery::PruneCache() {
  for (const auto& entry : fs::directory_iterator(cache_)) {
    if (!jobs_.contains(entry.path())) fs::remove_all(entry.path());
  }
}

}  // namespace bake
