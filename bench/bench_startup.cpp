// The start-up as a player meets it: the game program beside this one run
// headless at scale 2 for one frame, from the start of the process to its
// exit (the frame caches are drawn on worker threads meanwhile and let go
// at the exit). median_ms is the median of the runs.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string gameProgram() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? "palmquay" : (self.parent_path() / "palmquay").string();
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  const std::string program = gameProgram();
  if (!std::filesystem::exists(program)) {
    state.SkipWithError("the game program is not built beside the benchmarks");
    return;
  }
  char tmpl[] = "/tmp/pq-bench-start-XXXXXX";
  const std::string folder = mkdtemp(tmpl) ? tmpl : "/tmp";
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::vector<std::string> args = {program, "--headless", "--frames", "1", "--scale", "2", "--user-data", folder};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<double> times;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game program failed");
      break;
    }
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    times.push_back(t * 1000);
    state.SetIterationTime(t);
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
  if (folder.rfind("/tmp/pq-bench-start-", 0) == 0) std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpToFirstFrame)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
