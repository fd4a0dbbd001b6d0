// The follow dialog `followD`, opened by the bottom bar's heart: the
// sponsor's and the studio's social pages, each with its icon (`likeSponsor`
// / `likeQM`, frame 2 once followed), its like button (`btn_likeSponsor` /
// `btn_likeQM`) and, once followed, the mark `followSponsor` / `followQM`.
// A like opens the page through the game object's `addOtherBonus`, which
// pays the bonus once a game; a page that does not open shows the notice
// `failedD`. The dialog pauses the game while open and closes with
// `btn_close` or the dimmed area `btn_bg`.
#pragma once

#include <string>

#include "app/panels.h"
#include "screens/hud/ui_kit.h"

namespace pq {

// The failure notice, inside the dialog; its `btn_ok` click reaches the
// dialog's handler.
class FailedNotice : public Sprite {
 public:
  FailedNotice();
  void showing(bool on = true) { visible = on; }
};

class FollowDialog : public PanelClip<FollowDApi> {
 public:
  FollowDialog();
  void init(Application& m, bool flag = false) override;
  void opened() override;
  void removingAll() override;
  void acceptLike(const std::string& flag) override;
  // Each page as followed or not, from `likeSponsor` / `likeQM` of `game`.
  void setLikeSponsor();
  void setLikeQM();

  FailedNotice* failedD = nullptr;

 protected:
  void setup() override;
  void clicked(const std::string& n, DisplayObject& target) override;

 private:
  void setLike(const std::string& flag, const std::string& page);
};

}  // namespace pq
