// The money notice `moneyD`: when a day begins in the red it tells the
// player of the deficit (or, once the government has stopped helping, that
// the resort is bankrupt); when a run of deficit days earns a subsidy it
// announces the amount. Its OK hands back to the deficit rules of the game
// object (`effectAfterMoneyNotice`), which may show it again at once as the
// subsidy notice. It pauses the game and dims the screen while it is up.
#pragma once

#include <memory>
#include <string>

#include "screens/hud/ui_kit.h"

namespace pq {

class MoneyNotice : public PanelClip<MoneyDApi> {
 public:
  MoneyNotice();
  static constexpr double POP_SECONDS = 0.5;

  TextField* money_t = nullptr;  // the deficit, "-$250"
  TextField* bonus_t = nullptr;  // the subsidy, "$3000"
  Button* btn_ok = nullptr;
  bool bonus = false;     // this is a subsidy notice
  bool bangkrut = false;  // a deficit with no more subsidies

  void init(Application& m, bool flag = false) override;
  void showing(double amount = 0, bool bonus_ = false, bool bangkrut_ = false) override;
  void closing() override;
  void hiding() override;
  void removingAll() override;

 protected:
  void setup() override;
  void resting() override { hiding(); }
  void clicked(const std::string& n, DisplayObject& target) override;

 private:
  Application* game();
  void afterClosing();
  bool leaving_ = false;  // OK taken; further clicks do nothing
  bool dimmed_ = false;   // the dim layer is ours to lift
};

// Puts the notice on the game object (once) as its `moneyD`.
void installMoneyNotice(Application& app);

}  // namespace pq
