// Operations of the game object that belong to other concerns (progression,
// arrivals, banners, camera, music, tutorial, the title screens). The game
// object forwards its operations of the same names to these; each base does
// nothing, and the subsystem that owns a concern replaces it with its own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/value.h"

namespace pq {

class Application;

// Missions, achievements, popularity and research points.
class ProgressionRules {
 public:
  virtual ~ProgressionRules() = default;
  virtual void CheckMissions(const std::string& key, double value, double extra) { (void)key, (void)value, (void)extra; }
  virtual void setNextMissions() {}
  virtual void CheckAchievements(const std::string& key, double value) { (void)key, (void)value; }
  virtual void CheckAchievements_spc(const std::string& key, double value) { (void)key, (void)value; }
  virtual void countTotalAcv() {}
  virtual void hitungPopularity(bool fullRecount) { (void)fullRecount; }
  // The guests' part `Visitor` of `popularity`, at most 20.
  virtual double popularityVisitor(const Application& app);
  virtual void hitungTotalRP(bool fullRecount, uint32_t points) { (void)fullRecount, (void)points; }
  // A building's popularity entry changed: its kind's list of `TempList_Pop`
  // is ranked again and the popularity recomputed (the lobby: its own rule).
  virtual void updatePopularityBooth_onAdd(const std::string& category, const std::string& kind) {
    (void)category, (void)kind;
  }
  virtual void updatePopularityLobby() {}
  // The share of one tile kind (1..13) or plant kind (1..8) in the
  // popularity, recomputed from its count after a tile or plant came or went.
  virtual void updateTilePopularity_onAdd(int kind) { (void)kind; }
  virtual void updateSceneryPopularity_onAdd(int kind) { (void)kind; }
  // The other part of popularity grows by the amount (an expansion: 1).
  virtual void updateSubLain_Popularity(double amount) { (void)amount; }
  // Recount of the scenery-and-tile part ("gardening" or "expand").
  virtual void effectExtraExpandTo_SceneryTile(const std::string& reason) { (void)reason; }
  // The star from the research points, and what a new star brings.
  virtual void updateStars(bool force) { (void)force; }
  // `RP_persenFix` and the top bar's research bar.
  virtual void updateRP() {}
  // Unlocks one plant kind ("PLANT_n") when its star and percent are reached.
  virtual void unlockedPlant(const std::string& key) { (void)key; }
  // A bought resort upgrade takes effect (the shop has taken the money).
  virtual void acceptPurchaseToGame(const std::string& key) { (void)key; }
  // Called by the expansion dialog right after a purchase.
  virtual void khususUnlockedExpand2() {}
  // Building kinds unlocked (0..19).
  virtual uint32_t countUnlockedBooth() { return 0; }
  // Makes an achievement pop-up for the key and queues it.
  virtual void createAchievement(const std::string& key) { (void)key; }
};

// Arrival scheduling of guests, cars and special guests.
class ArrivalRules {
 public:
  virtual ~ArrivalRules() = default;
  virtual void visitorFunction(bool daytime) { (void)daytime; }
  virtual void mobilFunction(bool daytime) { (void)daytime; }
  virtual void chanceSpecialVisitor(int kind, int facilities) { (void)kind, (void)facilities; }
};

// The notification banners.
class NotificationQueue {
 public:
  virtual ~NotificationQueue() = default;
  virtual void createNotif(int kind, bool fromRecord, const Value& record, const std::string& text1,
                           const std::string& text2) {
    (void)kind, (void)fromRecord, (void)record, (void)text1, (void)text2;
  }
  virtual void notificationFunction() {}
  virtual void removeNotifGarbages() {}
  // Leaving the game screen: every banner goes, with `notif` and the queue.
  virtual void removeNotif_AllOnReplay() {}
};

// The camera's per-frame moves.
class CameraControl {
 public:
  virtual ~CameraControl() = default;
  virtual void MoveAuto() {}
  virtual void MoveWithPress() {}
};

// Music and sound effects.
class SoundControl {
 public:
  virtual ~SoundControl() = default;
  virtual void MusicLoopEffects() {}
  virtual void CallFadeInOutMusic(bool fadeIn, bool fadeOut, bool change) { (void)fadeIn, (void)fadeOut, (void)change; }
  // Plays the effect of a sound id ("tick", "click1", ...).
  virtual void playSound(const std::string& id) { (void)id; }
  virtual void PlayMusic() {}
  // Stops the playing track; mode 0 starts the current track again at once.
  virtual void BuangMusic(uint32_t mode) { (void)mode; }
  virtual void LoopMusic() {}
  // The title menu's per-frame music step, and attaching it (once) to the
  // frame stage.
  virtual void LoopOnMenu() {}
  virtual void attachLoopOnMenu() {}
  virtual void SettingSound(double volume) { (void)volume; }
  virtual void SettingMusic(double volume) { (void)volume; }
  virtual void SetSoundMusicMenu() {}
  virtual void SettingQuality() {}
};

// The tutorial guide.
class TutorialGuide {
 public:
  virtual ~TutorialGuide() = default;
  virtual void IfSedangGuide(bool on) { (void)on; }
  // The guide's text box hidden while a building panel is open.
  virtual void IfSedangGuideS(bool on) { (void)on; }
  // The tutorial's step test (a tool's instance name, "temp " + group, ...).
  virtual void checkingGuide(const std::string& source, bool second, const Value& cell) {
    (void)source, (void)second, (void)cell;
  }
  // The one-off guide pop-up is on screen (it holds the auto-pause).
  virtual bool guidePopupShown() const { return false; }
  // A new game's tutorial starts (after the opening).
  virtual void CreateTutorial() {}
  // The named step is done: the next one shows (the dialog's clicks and
  // closing animation call it).
  virtual void ShowedGuide(const std::string& step) { (void)step; }
  // The tutorial ends (its last step, or the skip).
  virtual void forcingEndTutorial() {}
  // The one-off guide of the first janitor's room, and forgetting it.
  virtual void createGuideInGame() {}
  virtual void removeGuideInGame() {}
  // Leaving the game screen: the guide and the one-off pop-up are released.
  virtual void removeGuide() {}
};

// The input of play: the map container's and the stage's pointer and key
// handlers, attached when play starts and detached when the game screen is
// left (`all` false: only the stage's handlers and the loops' own).
class PlayInput {
 public:
  virtual ~PlayInput() = default;
  virtual void attach() {}
  virtual void detach(bool all) { (void)all; }
  // No map object under the pointer (`onFocus(null, false)`).
  virtual void clearFocus() {}
};

// The screens of the timeline frames: the title menu (frame 3), the wait
// screen (frame 4) and the game-screen set-up (frame 11).
class TitleFlow {
 public:
  virtual ~TitleFlow() = default;
  virtual void initMainMenu() {}
  virtual void PreLoad() {}
  virtual void CallProgram() {}
  // The opening has ended (a loaded game: called at once): play starts.
  virtual void removeOpening() {}
  // Leaves the game screen for the title menu, saving nothing.
  virtual void BackToCover() {}
};

}  // namespace pq
