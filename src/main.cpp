// Palm Quay: reads the command line and runs the game.
#include <chrono>
#include <iostream>
#include <random>

#include "app/start.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/store.h"

int main(int argc, char** argv) {
  std::string message;
  int exitCode = 0;
  // No options means the program ends here: the message goes to standard output for exit code 0,
  // otherwise to standard error.
  auto opts = pq::parseOptions(argc, argv, message, exitCode);
  if (!opts) {
    (exitCode == 0 ? std::cout : std::cerr) << message << (message.empty() || message.back() == '\n' ? "" : "\n");
    return exitCode;
  }
  // A given seed is used as it is, so it can be repeated; otherwise random bits are mixed with the
  // clock.
  uint64_t seed = opts->seed ? *opts->seed
                             : (static_cast<uint64_t>(std::random_device{}()) << 32) ^
                                   static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  pq::seedRandom(seed);
  if (!opts->userData.empty()) pq::Store::setFolder(opts->userData);
  return pq::run(*opts, [](pq::Stage& stage, const pq::RunOptions& o) { pq::startGame(stage, o); });
}
