// Writes the resort the lists' scripted player loads (tests/scripts/
// lists_save): seven cottages on a walk, a gym, an ice-cream stand, a
// janitor's room with two janitors and fourteen plants. It runs only when
// PQ_LISTS_SAVE_DIR names the folder to write into.
#include <cstdlib>
#include <filesystem>

#include "lists_fixture.h"

namespace pq::liststest {
namespace {

TEST_F(ListGame, WriteTheListsScriptResort) {
  const char* out = std::getenv("PQ_LISTS_SAVE_DIR");
  if (!out) GTEST_SKIP() << "PQ_LISTS_SAVE_DIR is not set";
  std::vector<Booth*> rooms = cottages(7);
  rooms.front()->expPoint = rooms.front()->expMax;  // ready for its upgrade
  gym();
  w->build("Icecream", 17, 22);
  auto& jr = dynamic_cast<JanitorRoom&>(w->build("JanitorRoom", 17, 23));
  ASSERT_TRUE(jr.upgrade());
  ASSERT_TRUE(jr.addJanitorExt(true));
  for (int c = 6; c < 20; ++c) plant(c, 1 + c % 8);
  app().SaveData();
  ASSERT_FALSE(app().lastSaveFailed) << app().lastSaveError;
  std::filesystem::create_directories(out);
  std::filesystem::copy_file(folder.path() + "/dataq.json", std::string(out) + "/dataq.json",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace pq::liststest
