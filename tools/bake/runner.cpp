#include "bake/runner.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>

#include "runtime/text.h"

namespace beltsim {
namespace {

constexpr std::size_t kProgressLines = 10;

void refuseNamesGivenTwice(std::span<const Job> jobs) {
  std::map<std::pair<AssetKind, std::string_view>, const Job*> seen;
  for (const Job& job : jobs) {
    const auto [first, isNew] = seen.try_emplace({job.kind, job.name}, &job);
    if (!isNew) throw BakeError(job.source, job.name, "given twice, first in " + first->second->source);
  }
}

// Calls `work` with each of the indices on that many threads, then refuses the jobs for which it threw.
void inParallel(std::span<const Job> jobs, std::span<const std::size_t> indices, unsigned threadCount,
                const std::function<void(std::size_t)>& work) {
  std::vector<std::string> refusals(jobs.size());
  std::atomic<std::size_t> next = 0;
  const auto worker = [&] {
    for (std::size_t turn = next++; turn < indices.size(); turn = next++) {
      const std::size_t index = indices[turn];
      try {
        work(index);
      } catch (const std::exception& error) {
        refusals[index] = BakeError(jobs[index].source, jobs[index].name, error.what()).what();
      }
    }
  };
  std::vector<std::thread> threads(threadCount);
  for (std::thread& thread : threads) thread = std::thread(worker);
  for (std::thread& thread : threads) thread.join();

  std::string report;
  for (const std::string& refusal : refusals) {
    if (!refusal.empty()) report += (report.empty() ? "" : "\n") + refusal;
  }
  if (!report.empty()) throw BakeError(report);
}

Baked make(const Job& job, const BakeCache& cache) {
  // Another checkout that shares the cache may have got there in the meantime.
  if (auto cached = cache.find(job)) return std::move(*cached);
  Baked baked = job.make();
  if (baked.bytes.empty()) throw BakeError("is empty");
  cache.keep(job, baked);
  return baked;
}

}  // namespace

unsigned threadsFor(const char* parallelLevel) {
  const std::optional<unsigned> level =
      parallelLevel == nullptr ? std::nullopt : parseNumber<unsigned>(parallelLevel);
  if (level && *level > 0) return *level;
  return std::max(1U, std::thread::hardware_concurrency());
}

std::vector<Baked> runJobs(std::span<const Job> jobs, const BakeCache& cache, unsigned threads,
                           std::ostream& progress) {
  threads = std::max(1U, threads);
  refuseNamesGivenTwice(jobs);

  std::vector<Baked> results(jobs.size());
  std::vector<std::size_t> toDo(jobs.size());
  std::iota(toDo.begin(), toDo.end(), 0);
  inParallel(jobs, toDo, threads,
             [&](std::size_t index) { results[index] = cache.find(jobs[index]).value_or(Baked{}); });
  std::erase_if(toDo, [&](std::size_t index) { return !results[index].bytes.empty(); });

  // The clip tables are taken as they are written, every time, and not kept, so all of them are to do: they
  // are counted apart, so that the assets to make are those that have changed.
  const auto isTable = [&](std::size_t index) { return jobs[index].kind == AssetKind::kClipSheet; };
  const auto tables = static_cast<std::size_t>(std::ranges::count(jobs, AssetKind::kClipSheet, &Job::kind));
  const std::size_t assets = toDo.size() - tables;
  progress << "bake: " << jobs.size() - tables << " assets, " << assets << " to make";
  if (tables > 0) progress << ", and the " << tables << (tables == 1 ? " clip table" : " clip tables");
  progress << '\n' << std::flush;

  const std::size_t step = std::max<std::size_t>(assets / kProgressLines, 50);
  std::size_t done = 0;
  std::mutex progressMutex;
  inParallel(jobs, toDo, threads, [&](std::size_t index) {
    results[index] = make(jobs[index], cache);
    if (isTable(index)) return;
    const std::scoped_lock lock(progressMutex);
    if (++done % step == 0) progress << "bake: " << done << " of " << assets << '\n' << std::flush;
  });
  return results;
}

}  // namespace beltsim
