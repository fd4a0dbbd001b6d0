// A guest's mood events, its face, and the hygiene countdown with the
// littering test.
#include <cmath>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/balon.h"
#include "pack/instance/tile.h"
#include "pack/instance/visitor.h"
#include "platform/random.h"

namespace pq {

double Visitor::moodEventChange(const std::string& kind, double value, double mood, bool holdsTarget) {
  // This change scales with the current mood; the named kinds below are fixed or random amounts.
  if (kind == "targeted") return serbi().dataOb["Booth"]["boostMood"]["targeted"].num() * mood;
  if (kind == "none" || kind == "lobby_canceled") return 0;
  if (kind == "cariJalan") return -0.02;
  if (kind == "cariTujuan") return -0.01;
  if (kind == "keliling") return holdsTarget ? -0.000005 : -0.0000025;
  if (kind == "cancel_dest") return -0.04;
  if (kind == "antriStand" || kind == "ups") return -co::randomRangeDec(0.005, 0.007);
  // "served", "sampah" and the buildings' own effects carry their value.
  return value;
}

void Visitor::boostMood(const std::string& kind, double value) {
  // A cancelled check-in caps the mood instead of adding to it, and shows the balloon even when
  // the face stays the same.
  if (kind == "lobby_canceled") {
    changeMood(0, true);
    if (balon) balon->setBalon(smiley, 0, false, true);
    if (main) main->PlaySound("blub2");
    return;
  }
  if (kind == "none") return;
  changeMood(moodEventChange(kind, value, mood, punyaTujuan));
}

void Visitor::changeMood(double amount, bool cap) {
  if (cap) {
    // The cap is 0.3 of maxMood in 15% of rolls, 0.5 in 45% and 0.6 in 40%. With maxMood 100 and a
    // roll of 40, a mood of 80 drops to 50 while 30 stays 30. The amount is ignored.
    double roll = random01() * 100;
    double limit = (roll <= 15 ? 0.3 : roll <= 60 ? 0.5 : 0.6) * maxMood;
    setMood(std::min(mood, limit));
  } else {
    setMood(mood + amount);
  }
  moodChanging();
}

void Visitor::moodChanging() {
  std::string face = checkMood(persenMood);
  // The balloon and the achievement test follow a change of face, not each change of mood.
  if (face == smiley) return;
  smiley = face;
  if (balon) balon->setBalon(smiley, 7);
  if (main && insideResort && persenMood > 65) main->CheckAchievements_spc("mood_visitor");
}

double Visitor::litterThreshold(double chance, const std::string& face, double persen) {
  // The lower the mood, the larger the addition: very_upset at 25 percent gives chance + 0.75 * 4,
  // so chance + 3.
  const double p = persen / 100;
  if (face == "very_upset") return chance + (1 - p) * 4;
  if (face == "upset") return chance + (1 - p) * 2;
  if (face == "neutral" || face == "happy") return chance + (1 - p);
  return chance;
}

bool Visitor::litterForbiddenCell(int x, int y) { return x <= 15 && y >= 20 && y <= 23; }

void Visitor::chanceBuangSampah() {
  if (!main || !insideResort) return;
  const double h = main->hourDay;
  // The countdown stands still from 22 until 5, since this returns before it is lowered.
  if (h >= 22 || (h >= 0 && h < 5)) return;
  if (hygieneCounter > 0) {
    --hygieneCounter;
    return;
  }
  if (!(mapTileREF && mapTileREF->adaSampah) && !litterForbiddenCell(cellX_, cellY_)) {
    // The roll spans 0 to 51, so a threshold of 3 litters in about 6% of tests.
    double roll = random01() * 51;
    if (roll <= litterThreshold(sampah_chance, smiley, persenMood)) {
      int kind = 1;
      if (persenMood <= 50) {
        const Value& ref = REF;
        // Clamping to 1..5 keeps the row index below within 0..4.
        int hygiene = std::clamp(ref["hygiene"].i(), 1, 5);
        kind = serbi().dataOb["Visitor"]["HYGIENE_RANGE"]["sampah"][hygiene - 1][co::randomRangeR(5)].i();
      }
      if (mapTileREF) mapTileREF->createSampah(kind);
      main->TampilkanNewTips("createJanitorRoom");
    }
  }
  // The countdown restarts even when nothing was dropped.
  setHygieneCounter();
}

void Visitor::setHygieneCounter() {
  // The fraction is cut off: a hygCounter of 101 gives 50 when very_upset and 75 when upset.
  if (smiley == "very_upset")
    hygieneCounter = static_cast<int32_t>(hygCounter * 0.5);
  else if (smiley == "upset")
    hygieneCounter = static_cast<int32_t>(hygCounter * 0.75);
  else
    hygieneCounter = hygCounter;
}

}  // namespace pq
