// The lobby at work drawn with the game's own art, saved as PNG pictures
// beside the test program: the lobby waiting for its guests, then guests
// walked into both check-in lines, one at each desk, and a guest checking
// out, at the fastest speed.
#include "art/build_art.h"
#include "pack/map/map_art_kinds.h"
#include "pack/rumus.h"
#include "test_files.h"
#include "visitor_fixture.h"

namespace pq::guesttest {
namespace {

class LobbyPicture : public GameArtTest {
 protected:
  Lobby& lobby() { return *dynamic_cast<Lobby*>(m->lobby.get()); }
};

TEST_F(LobbyPicture, GuestsInBothCheckInLinesAndAtTheCheckOut) {
  w->pave(16, 14, 16, 26);
  for (int y : {20, 24}) w->build("Cottage", 18, y);
  EXPECT_TRUE(snapCell({12, 21}, 320, 240, 3, "lobby_waiting.png"));
  app().speed_effect = 5;
  // A slow desk keeps the lines standing for the picture.
  lobby().Mwork_in = lobby().Mwork_out = 100000;
  // A staying guest on its way out, and six arrivals bound for check-in
  // (kinds that ask for a cottage first).
  Visitor& out = w->guest(2);
  out.visible = true;
  std::vector<Visitor*> in;
  for (int k : {2, 3, 6, 17, 7, 21}) in.push_back(&w->guest(k));
  auto place = [&](Visitor& v, int x, int y) {
    v.keliling = v.enterResort = v.punyaTujuan = v.movingOut = v.moving = false;
    v.destination.reset();
    v.vtile = cell(x, y);
    v.coordinatePosition();
    v.find_vtile();
    v.money = v.visual_money = 2000;
    w->wake(v);
  };
  place(out, 12, 20);
  Booth& room = *std::as_const(m->rooms)["Cottage"][0].as<Booth>();
  out.bookedRoomLink = {room.weak_from_this(), &room};
  out.bookedRoom = &room;
  room.booked = true;
  room.customer = &out;
  out.spending_temp = 100;
  out.room_stay = 1;
  out.sendTo(out.targetOf(m->lobby.get()));
  for (size_t i = 0; i < in.size(); ++i) {
    place(*in[i], 9, 20 + static_cast<int>(i % 2));
    in[i]->sendTo(in[i]->targetOf(m->lobby.get()));
    w->frames(40);
  }
  ASSERT_TRUE(w->until([&] {
    return lobby().queue.in[0].size() + lobby().queue.in[1].size() >= 5 && in[0]->dilayani && out.dilayani;
  }, 6000)) << lobby().queue.in[0].size() << " " << lobby().queue.in[1].size() << " " << in[0]->nama << " "
             << out.nama << " " << out.antriAtLobbyOut;
  EXPECT_EQ(lobby().queue.in[0].size(), 3u);
  EXPECT_EQ(lobby().queue.in[1].size(), 3u);
  EXPECT_TRUE(snapCell({12, 21}, 320, 240, 3, "lobby_at_work.png"));
  EXPECT_TRUE(snapCell({12, 21}, 640, 420, 1, "lobby_at_work_1x.png"));
}

}  // namespace
}  // namespace pq::guesttest
