// The soak program: plays a small resort for a number of game days with
// random player actions and checks the resort's invariants after every
// tick. Exits 0 when every invariant held, 1 at the first broken one, 2 on
// bad options.
//   palmquay_soak [--days N] [--seed S] [--report shown|hidden] [--overstays fail|ignore] [--quiet]
// The daily report is hidden unless asked for: shown, its close saves the
// day; hidden, the day's tick does.
// With PQ_SOAK_KEEP=PREFIX in the environment, two saves that should agree
// and do not are kept as PREFIX.first and PREFIX.second; with
// PQ_SOAK_TRACE=ID the player's actions and guest ID's state are printed.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "soak_world.h"

namespace {

bool readNumber(const char* text, uint64_t max, uint64_t& out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long n = std::strtoull(text, &end, 10);
  if (errno || *end || text[0] == '-' || n > max) return false;
  out = n;
  return true;
}

int usage(const std::string& problem) {
  std::fprintf(stderr, "palmquay_soak: %s\nusage: palmquay_soak [--days N (1..100000)] [--seed S] [--report shown|hidden] [--overstays fail|ignore] [--quiet]\n",
               problem.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t days = 10, seed = 1;
  bool quiet = false, reportShown = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--days" || arg == "--seed") {
      if (i + 1 >= argc) return usage(arg + " needs a number");
      uint64_t& into = arg == "--days" ? days : seed;
      const uint64_t max = arg == "--days" ? 100000 : UINT64_MAX;
      if (!readNumber(argv[++i], max, into) || (arg == "--days" && into == 0))
        return usage(arg + " takes a whole number" + (arg == "--days" ? " from 1 to 100000" : "") + ", not \"" +
                     argv[i] + "\"");
    } else if (arg == "--report") {
      const std::string how = i + 1 < argc ? argv[++i] : "";
      if (how != "shown" && how != "hidden") return usage("--report takes shown or hidden, not \"" + how + "\"");
      reportShown = how == "shown";
    } else if (arg == "--overstays") {
      const std::string how = i + 1 < argc ? argv[++i] : "";
      if (how != "fail" && how != "ignore") return usage("--overstays takes fail or ignore, not \"" + how + "\"");
      pq::soak::StuckWatch::failOverstays = how == "fail";
    } else if (arg == "--quiet") {
      quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      usage("plays a resort headless and checks it after every tick");
      return 0;
    } else {
      return usage("unknown option \"" + arg + "\"");
    }
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  pq::apptest::TempFolder folder;
  pq::soak::Soak soak(folder.path(), seed, reportShown);
  soak.start();
  const bool ok = soak.play(static_cast<uint32_t>(days), [&](const std::string& line) {
    if (!quiet) std::printf("%s\n", line.c_str()), std::fflush(stdout);
  });
  if (!ok) {
    std::printf("SOAK FAILED: %s\n", soak.failure().c_str());
    return 1;
  }
  std::printf("soak: %llu days clean (seed %llu, report %s): %s; most guests %zu, janitors %zu, piles %zu\n",
              static_cast<unsigned long long>(days), static_cast<unsigned long long>(seed),
              reportShown ? "shown" : "hidden", soak.summary().c_str(),
              soak.mostGuests, soak.mostJanitors, soak.mostPiles);
  std::printf("actions:");
  for (const auto& [what, n] : soak.done) std::printf(" %s %u;", what.c_str(), n);
  std::printf("\n");
  return 0;
}
