/*
 * Exercises the services beneath the game: repeatable random numbers, settings read from the
 * environment, handing web addresses to an opener, posting forms, synthesized sound and audio
 * playback. Much of this state belongs to the whole process: the random seed, the installed opener
 * with the last opened address, the environment and the single audio object. The tests therefore
 * seed, install, clear or close what they depend on before checking it. The form test runs a small
 * loopback server in the same thread as the sender, and the playback test drives completion
 * callbacks by pumping the audio object itself.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "env_guard.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/synth.h"
#include "platform/web.h"
#include "web_fixture.h"

namespace {

using pq::envtest::EnvGuard;

}  // namespace

TEST(RandomSource, SeededRunsRepeatAndStayInRange) {
  pq::seedRandom(42);
  EXPECT_EQ(pq::randomSeed(), 42u);
  std::vector<double> first;
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    double r = pq::random01();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    first.push_back(r);
    sum += r;
  }
  // The mean of 20000 uniform draws strays by about 0.29 / sqrt(20000) = 0.002, so 0.01 leaves
  // roughly five deviations of room.
  EXPECT_NEAR(sum / first.size(), 0.5, 0.01);
  pq::seedRandom(42);
  // Exact equality is meant: the same seed must replay the same doubles, and the 20000 draws above
  // have moved the state well away from its start.
  for (double r : first) ASSERT_EQ(pq::random01(), r);
  pq::seedRandom(43);
  EXPECT_NE(pq::random01(), first[0]);
}

TEST(Web, SettingsComeFromTheEnvironment) {
  EnvGuard set("PALMQUAY_TRACKING_HOST", "stats.example.org");
  EnvGuard unset("PALMQUAY_FOLLOW_URL", nullptr);
  EXPECT_EQ(pq::setting("tracking_host"), "stats.example.org");
  // The name's case does not matter, and a variable that is set wins over the fallback "x".
  EXPECT_EQ(pq::setting("TRACKING_HOST", "x"), "stats.example.org");
  // An unset variable gives the caller's fallback, or an empty string when there is none.
  EXPECT_EQ(pq::setting("follow_url", "https://example.org/"), "https://example.org/");
  EXPECT_EQ(pq::setting("follow_url"), "");
}

TEST(Web, OnlyPlainWebAddressesReachTheOpener) {
  pq::webtest::RecordingOpener opener;
  EXPECT_TRUE(pq::openUrl("https://example.org/palm?a=1"));
  EXPECT_EQ(pq::lastOpenedUrl(), "https://example.org/palm?a=1");
  // Other schemes, a leading dash, a missing host, spaces and control characters are each refused
  // before the opener is asked.
  const char* refused[] = {
      "",
      "javascript:alert(1)",
      "file:///etc/passwd",
      "ftp://example.org/",
      "-https://example.org",
      "http://",
      "https:///path",
      "https://example.org/a\nb",
      "https://example.org/\x1b[31m",
      "https://exa mple.org/",
      "https://example.org/\x7f",
  };
  for (const char* address : refused) {
    EXPECT_FALSE(pq::openUrl(address)) << address;
    // A refusal must leave the last accepted address in place.
    EXPECT_EQ(pq::lastOpenedUrl(), "https://example.org/palm?a=1") << address;
  }
  // The scheme is matched without regard to case, and the address is handed on as written, not
  // lowered.
  EXPECT_TRUE(pq::openUrl("HTTP://Example.org"));
  EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://example.org/palm?a=1", "HTTP://Example.org"}));
}

TEST(Web, TheOpenersAnswerIsTheResult) {
  // No opener (tests and headless runs have none): nothing launches.
  pq::setUrlOpener({});
  EXPECT_FALSE(pq::openUrl("https://example.org/"));
  {
    pq::webtest::RecordingOpener refusing(false);
    EXPECT_FALSE(pq::openUrl("https://example.org/"));
    // The one recorded call shows that the false came from the opener's answer and not from the
    // address check.
    EXPECT_EQ(refusing.opened.size(), 1u);
  }
  // An opener that throws counts as one that could not start.
  pq::setUrlOpener([](const std::string&) -> bool { throw std::runtime_error("no display"); });
  EXPECT_FALSE(pq::openUrl("https://example.org/"));
  // The opener outlives this test's scope, so the throwing one is taken out again.
  pq::setUrlOpener({});
  // The desktop's opener refuses what openUrl refuses, without starting anything.
  EXPECT_FALSE(pq::openWithDesktop("file:///etc/passwd"));
}

TEST(Web, PostFormSendsNothingWithoutAHost) {
  EXPECT_FALSE(pq::postForm("", "/track.php", {{"a", "1"}}));
  EXPECT_FALSE(pq::postForm("bad host!", "/track.php", {{"a", "1"}}));
  EXPECT_FALSE(pq::postForm("example.org", "/a b", {{"a", "1"}}));
  // A line break in the path would end the request line early and add a header of its own.
  EXPECT_FALSE(pq::postForm("example.org", "/a\r\nX-Injected: 1", {{"a", "1"}}));
}

TEST(Web, PostFormSendsAnEncodedForm) {
  int server = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(server, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still zero here, so the system picks a free one; getsockname then writes it back
  // into addr for the host string.
  ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(server, 1), 0);
  socklen_t len = sizeof addr;
  ::getsockname(server, reinterpret_cast<sockaddr*>(&addr), &len);
  std::string host = "127.0.0.1:" + std::to_string(ntohs(addr.sin_port));

  // Nothing has accepted the connection yet and this thread is the one that will, so postForm has
  // to return without waiting for a reply.
  ASSERT_TRUE(pq::postForm(host, "/track.php", {{"name", "Palm Quay"}, {"q", "a&b=c/é"}}));

  // Waiting with a limit turns a missing connection into a failure, where a bare accept would
  // block forever.
  pollfd p{server, POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 5000), 1) << "no connection";
  int conn = ::accept(server, nullptr, nullptr);
  ASSERT_GE(conn, 0);
  // A space becomes a plus, reserved characters become percent codes, and é becomes its two UTF-8
  // bytes, C3 and A9. That makes 35 bytes, the number Content-Length must carry.
  const std::string body = "name=Palm+Quay&q=a%26b%3Dc%2F%C3%A9";
  std::string request;
  char buf[1024];
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // TCP may deliver the request in pieces, so reading goes on until the blank line and the whole
  // body have arrived, the sender closes, or five seconds pass.
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd c{conn, POLLIN, 0};
    if (::poll(&c, 1, 200) != 1) continue;
    ssize_t n = ::recv(conn, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, static_cast<size_t>(n));
    size_t head = request.find("\r\n\r\n");
    if (head != std::string::npos && request.size() >= head + 4 + body.size()) break;
  }
  ::send(conn, "HTTP/1.0 200 OK\r\n\r\n", 19, MSG_NOSIGNAL);
  ::close(conn);
  ::close(server);

  EXPECT_EQ(request.rfind("POST /track.php HTTP/1.0\r\n", 0), 0u) << request;
  EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
  EXPECT_NE(request.find("Content-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
  EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), body);
}

namespace synth = pq::synth;

TEST(Synth, NoteFrequencies) {
  const std::pair<const char*, double> notes[] = {
      {"A4", 440},        {"A3", 220},       {"A5", 880},      {"C4", 261.6256}, {"F#3", 184.9972},
      {"Gb3", 184.9972},  {"Bb2", 116.5409}, {"E2", 82.4069},  {"c4", 261.6256}, {"", 0},
      {"-", 0},           {"r", 0},
  };
  // Sharps and flats of one pitch agree (F#3 and Gb3), while an empty name, "-" and "r" are rests
  // with frequency 0.
  for (auto [name, hz] : notes) EXPECT_NEAR(synth::noteFreq(name), hz, 1e-3) << name;
  // A name needs a letter from A to G, at most a known accidental and a single octave digit;
  // anything else throws.
  for (const char* bad : {"H2", "C", "C#", "4", "C44", "Cx4"}) EXPECT_THROW(synth::noteFreq(bad), std::invalid_argument) << bad;
}

TEST(Synth, NotesStartAndEndSilently) {
  const synth::Buffer voices[] = {
      synth::mallet(synth::noteFreq("C5"), 0.3),
      synth::mallet(synth::noteFreq("G4"), 0.3, 1, true),
      synth::bass(synth::noteFreq("C2"), 0.4),
      synth::tone(synth::Wave::Square, 330, 0.2, {}),
      synth::tone(synth::Wave::Triangle, 330, 0.2, {}),
      synth::shaker(0.05),
  };
  for (const auto& v : voices) {
    ASSERT_GT(v.size(), 100u);
    EXPECT_LT(std::fabs(v.front()), 1e-3);
    EXPECT_LT(std::fabs(v.back()), 2e-3);
    float peak = 0;
    for (float s : v) peak = std::max(peak, std::fabs(s));
    // Without this floor a silent buffer would pass the checks on both ends.
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
  }
}

TEST(Synth, SequenceLoopsWithoutAClick) {
  // A note on the last beat rings past the end and must come back at the start.
  const std::vector<synth::Note> tune = {
      {0, "C4", 1, synth::Instrument::Marimba},    {1, "E4", 1, synth::Instrument::SteelDrum},
      {2, "G4", 1, synth::Instrument::Marimba},    {3, "C5", 1.5, synth::Instrument::SteelDrum},
      {0, "C2", 2, synth::Instrument::Bass},       {2, "G2", 2, synth::Instrument::Bass},
      {3.5, "", 0.25, synth::Instrument::Shaker},  {1, "r", 1, synth::Instrument::Marimba},
  };
  pq::seedRandom(3);
  double before = pq::random01();
  pq::seedRandom(3);
  // The C5 starts on beat 3 and lasts 1.5 beats, so it runs to beat 4.5, half a beat past the
  // loop's end.
  pq::SoundSamples loop = synth::sequence(tune, 120, 4);
  EXPECT_EQ(pq::random01(), before) << "making sounds must not use the game's random source";

  ASSERT_EQ(loop.data.size(), static_cast<size_t>(2 * pq::Audio::RATE));  // 4 beats at 120 bpm
  EXPECT_FALSE(loop.stereo);
  float peak = 0, largestStep = 0;
  for (size_t i = 0; i < loop.data.size(); ++i) {
    peak = std::max(peak, std::fabs(loop.data[i]));
    if (i > 0) largestStep = std::max(largestStep, std::fabs(loop.data[i] - loop.data[i - 1]));
  }
  EXPECT_NEAR(peak, 0.7f, 1e-4);
  float wrapStep = std::fabs(loop.data.front() - loop.data.back());
  // The jump from the last sample back to the first may be no larger than the largest one inside
  // the loop, or the seam would be heard.
  EXPECT_LE(wrapStep, largestStep);
  // The tail of the last note is heard at the start: the first samples are not silent.
  float headEnergy = 0;
  for (size_t i = 0; i < 2000; ++i) headEnergy += std::fabs(loop.data[i]);
  EXPECT_GT(headEnergy, 1.0f);

  pq::SoundSamples again = synth::sequence(tune, 120, 4);
  // The random source has moved on since the first call, so equal samples also show that the
  // shaker's noise does not depend on it.
  EXPECT_EQ(again.data, loop.data);
  // A tempo of zero gives an empty sound.
  EXPECT_TRUE(synth::sequence(tune, 0, 4).data.empty());
}

TEST(AudioTest, HeadlessStaysSilent) {
  auto& audio = pq::Audio::get();
  // The audio object is shared by the process, so a device left open earlier is closed first.
  audio.close();
  {
    EnvGuard headless("PALMQUAY_HEADLESS", "1");
    EXPECT_FALSE(audio.open());
  }
  EXPECT_FALSE(audio.open(false));
  EXPECT_FALSE(audio.available());
  // Sounds can be registered with no device open; only playing them yields -1.
  audio.registerSound("test.click", synth::toSound(synth::mallet(880, 0.05)));
  EXPECT_TRUE(audio.hasSound("test.click"));
  bool fired = false;
  EXPECT_EQ(audio.play("test.click", 1, 0, [&] { fired = true; }), -1);
  EXPECT_EQ(audio.play("test.unknown"), -1);
  audio.stop(0);
  audio.setVolume(0, 0.5);
  audio.pump();
  // A play that got no channel must not report completion, even after a pump.
  EXPECT_FALSE(fired);
}

TEST(AudioTest, CompletionComesInPumpButNotAfterStop) {
  EnvGuard headless("PALMQUAY_HEADLESS", nullptr);
  // SDL's dummy driver takes the samples without sound hardware, so playback can run to its end
  // here.
  EnvGuard driver("SDL_AUDIODRIVER", "dummy");
  auto& audio = pq::Audio::get();
  audio.close();
  audio.registerSound("test.blip", synth::toSound(synth::mallet(660, 0.03)));
  // Two seconds is long enough for the tone to be still playing when it is stopped below.
  synth::Buffer longTone = synth::tone(synth::Wave::Sine, 220, 2.0, {});
  audio.registerSound("test.long", synth::toSound(longTone));
  if (!audio.open()) GTEST_SKIP() << "no audio driver here";

  int done = 0;
  int ch = audio.play("test.blip", 0.5, 0, [&] { ++done; });
  ASSERT_GE(ch, 0);
  int stopped = 0;
  int longCh = audio.play("test.long", 0.5, 0, [&] { ++stopped; });
  ASSERT_GE(longCh, 0);
  EXPECT_NE(longCh, ch);
  EXPECT_TRUE(audio.playing(longCh));
  audio.stop(longCh);
  EXPECT_FALSE(audio.playing(longCh));

  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (done == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The blip's callback is delivered from pump, so waiting without pumping would leave done at
    // 0.
    audio.pump();
  }
  EXPECT_EQ(done, 1);
  // Further pumps must not deliver the same completion twice.
  for (int i = 0; i < 5; ++i) audio.pump();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(stopped, 0);
  audio.close();
}
