// The command line of the game binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"

using namespace pq;

namespace {

// The three results of one parse, kept together so that a test can check them after the call.
// exitCode starts at -1, so a parse that ends without setting it fails the checks for 0.
struct Parsed {
  std::optional<RunOptions> opts;
  std::string message;
  int exitCode = -1;
};

// Puts a program name in front as argument 0, so {"--help"} reaches the parser as two arguments.
// The pointers are taken after the insert, because inserting can move the strings they point into.
Parsed parse(std::vector<std::string> args) {
  args.insert(args.begin(), "palmquay");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  Parsed p;
  p.opts = parseOptions(static_cast<int>(argv.size()), argv.data(), p.message, p.exitCode);
  return p;
}

}  // namespace

// A value may be the next argument (--frames 30) or follow an equals sign (--seed=42). Everything
// after the bare "--" goes to extra unread, so "--whatever" is no error there.
TEST(RunOptionsTest, ReadsEveryOption) {
  Parsed p = parse({"--headless", "--frames", "30", "--seed=42", "--script", "a.txt", "--screenshot", "out.png",
                    "--scale", "1.5", "--user-data", "/tmp/pq", "--developer", "--", "--whatever", "x"});
  ASSERT_TRUE(p.opts) << p.message;
  EXPECT_TRUE(p.opts->headless);
  EXPECT_EQ(p.opts->frames, 30u);
  EXPECT_EQ(p.opts->seed, 42u);
  EXPECT_EQ(p.opts->script, "a.txt");
  EXPECT_EQ(p.opts->screenshot, "out.png");
  EXPECT_EQ(p.opts->scale, 1.5);
  EXPECT_EQ(p.opts->userData, "/tmp/pq");
  EXPECT_TRUE(p.opts->developer);
  EXPECT_EQ(p.opts->extra, (std::vector<std::string>{"--whatever", "x"}));

  // With no arguments the frame count is absent, not 0, and scale is 0, a value that --scale
  // itself refuses.
  Parsed none = parse({});
  ASSERT_TRUE(none.opts);
  EXPECT_FALSE(none.opts->headless);
  EXPECT_FALSE(none.opts->frames);
  EXPECT_EQ(none.opts->scale, 0);
}

// Help and version give no options, just as an error does; only the exit code 0 tells them apart.
TEST(RunOptionsTest, HelpAndVersionExitCleanly) {
  Parsed help = parse({"--help"});
  EXPECT_FALSE(help.opts);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.message.find("--screenshot FILE"), std::string::npos);
  EXPECT_EQ(help.message, usageText());
  Parsed version = parse({"--version"});
  EXPECT_FALSE(version.opts);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.message.find(PQ_VERSION), std::string::npos);
}

TEST(RunOptionsTest, RejectsBadOptionsWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // The twenty-digit frame count is too large for 64 bits and must be refused, not wrapped.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unexpected argument '-x'"},
      {{"stray"}, "unexpected argument 'stray'"},
      {{"--frames"}, "'--frames' needs a value"},
      {{"--frames", "ten"}, "bad frame count 'ten'"},
      {{"--frames", "-3"}, "bad frame count '-3'"},
      {{"--frames", "99999999999999999999"}, "bad frame count"},
      {{"--seed", "1.5"}, "bad seed '1.5'"},
      {{"--scale", "0"}, "bad scale '0'"},
      {{"--scale", "2x"}, "bad scale '2x'"},
      {{"--scale", "nan"}, "bad scale"},
      {{"--scale", "100"}, "bad scale"},
      {{"--user-data="}, "needs a folder"},
      {{"--headless=yes"}, "takes no value"},
  };
  for (const auto& c : cases) {
    Parsed p = parse(c.args);
    EXPECT_FALSE(p.opts) << c.args[0];
    EXPECT_NE(p.exitCode, 0) << c.args[0];
    EXPECT_NE(p.message.find(c.says), std::string::npos) << p.message;
    EXPECT_NE(p.message.find("--help"), std::string::npos) << p.message;
  }
}
