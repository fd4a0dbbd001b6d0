// The tutorial guide of a new game: twenty named steps shown by the guide
// dialog (screens/guide/guide_dialog.h), advanced by clicks on it and by the
// checks the build toolbar and the placing send; and the one-off guide of
// the first janitor's room.
//
// SkipTutorial is the quick start scripted players and tests get by default:
// a new game's tutorial ends as soon as it starts, the way skipping it does
// (day 1 begins with its banner, then the clock runs).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/services.h"

namespace pq {

class Application;
class GuideDialog;
class GuideInGame;

class SkipTutorial : public TutorialGuide {
 public:
  explicit SkipTutorial(Application& app) : app_(app) {}
  void CreateTutorial() override;
  void createGuideInGame() override;
  void removeGuideInGame() override;
  bool guidePopupShown() const override;
  void removeGuide() override;

 protected:
  Application& app_;
};

class GuideTutorial : public SkipTutorial {
 public:
  explicit GuideTutorial(Application& app) : SkipTutorial(app) {}

  // The step names in order; the last is never shown.
  static const std::vector<std::string>& steps();

  void CreateTutorial() override;
  void ShowGuide(const std::string& step);
  void ShowedGuide(const std::string& step) override;
  void newGuide();
  void forcingEndTutorial() override;
  void checkingGuide(const std::string& source, bool second, const Value& cell) override;
  void IfSedangGuide(bool on) override;
  void IfSedangGuideS(bool on) override;
  void removeGuide() override;

  GuideDialog* dialog() const;
  std::string current() const;  // the first step of `urutan`, or ""

 private:
  void naviCheck(const std::string& kind, const std::string& tool, bool advance, const std::string& source,
                 bool second);
};

}  // namespace pq
