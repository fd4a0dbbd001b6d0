// The player's pause and the auto-pause held by open panels.
#include "app/application.h"

namespace pq {

// autoPaused is set before SettingPauseD runs, because that method reads it to tell a panel's
// pause from the player's.
void Application::CallAutoPaused() {
  if (autoPaused) return;
  autoPaused = true;
  autoPausedClip->callPlay();
  SettingPauseD(true);
}

void Application::SettingPauseD(bool paused) {
  // A pending path recompute keeps the game paused until it has run.
  if (!paused && onPaused && pathPending()) {
    navigator3->showPaused(true);
    return;
  }
  onPaused = paused;
  // A pause counts as the player's if no auto-pause is held, or if it already was the player's.
  // Pausing by hand and then opening a panel keeps it true; opening a panel on a running game
  // leaves it false.
  playerPaused = paused && (playerPaused || !autoPaused);
  navigator3->showPaused(paused);
  // This calls back into SettingPauseD(false) while an auto-pause is held. The recursion ends
  // because RemoveAutoPaused_in clears autoPaused before making that call.
  if (!paused) RemoveAutoPaused();
  if (!autoPaused) pauseD->setVisible(onPaused);
}

void Application::RemoveAutoPaused() {
  if (pathPending()) return;
  RemoveAutoPaused_in();
  CloseAll_DB_objects();
  Close_warningDestroy();
}

void Application::RemoveAutoPaused_in() {
  if (!autoPaused || guide->guidePopupShown() || pathPending()) return;
  autoPaused = false;
  autoPausedClip->closed();
  SettingPauseD(false);
}

void Application::RemovePanelPause(bool closeAll) {
  // Read before the release, since SettingPauseD(false) clears playerPaused. If the auto-pause
  // really lifted, the player's own pause is then put back.
  const bool playersOwn = playerPaused && autoPaused;
  if (closeAll)
    RemoveAutoPaused();
  else
    RemoveAutoPaused_in();
  if (playersOwn && !autoPaused) SettingPauseD(true);
}

bool Application::detailPanelOpen() const {
  for (const auto* p : {&DB_object0, &DB_object1, &DB_object2, &DB_object3, &DB_object4, &DB_object5, &DB_object6})
    if ((*p)->isVisible()) return true;
  return false;
}

bool Application::modalDialogOpen() const {
  const PanelApi* const dialogs[] = {statD.get(),   moneyD.get(),   dialog_extra.get(),
                                     expandD.get(), uplevelD.get(), warningDestroy.get()};
  for (const PanelApi* d : dialogs)
    if (d && d->isVisible()) return true;
  for (const char* n : {"menuD", "warningExitD", "optionD", "creditD"})
    if (const DisplayObject* d = getChildByName(n); d && d->visible) return true;
  return false;
}

void Application::warningDestroy_active(bool open) {
  if (open) {
    warningDestroy->selecting(focusing);
    focusing = nullptr;
  } else {
    warningDestroy->closing();
  }
}

void Application::Close_warningDestroy() { warningDestroy->closing(); }

void Application::CloseAll_DB_objects() {
  for (auto* panel : {&DB_object0, &DB_object1, &DB_object2, &DB_object3, &DB_object4, &DB_object5, &DB_object6})
    (*panel)->closing();
}

}  // namespace pq
