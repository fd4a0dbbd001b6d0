// Notification banners: short one-line messages stacked down the right edge
// of the screen in eight slots. Each banner has a kind that fixes its text,
// icon and how many frames it rests in its slot; it enters, rests, slides
// out to the right and the ones below move up. Their records live in
// `notif` of `game` and are saved; after a load only the unlock banners
// come back.
//
// BannerQueue is the game object's notification service: it creates the
// banners, admits the waiting ones to the screen, drives them every frame
// (paused or not) and drops finished records one per tick.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/services.h"
#include "platform/clip.h"
#include "platform/display.h"
#include "platform/text.h"
#include "platform/value.h"

namespace pq {

class Application;

// One of the nine frame pieces of a banner body, sized by code.
class NotifPiece : public Shape {
 public:
  explicit NotifPiece(int index);
  int index;
  double w = 0, h = 0;
  void setWidth(double v);
  void setHeight(double v);
  double right() const { return x + w; }
  double bottom() const { return y + h; }
};

// The banner body `desc`: the text `isi_t` growing to the right, the icon
// `iconic` and the frame pieces `part1` to `part9`.
class NotifBody : public Sprite {
 public:
  NotifBody();
  TextPtr isi_t;
  ClipPtr iconic;
  NotifPiece& part(int n) { return *parts_[n]; }
  void init();
  void isi(const std::string& text);
  // The width of the text field (the text and its gutters).
  double textWidth() const;
  double textHeight() const;

 private:
  std::array<std::shared_ptr<NotifPiece>, 10> parts_;  // 1..9
};

class Notif : public Sprite {
 public:
  Notif();
  ~Notif() override;

  static constexpr double posisiX = 640;
  static constexpr std::array<double, 8> posisiY{70, 90, 110, 130, 150, 170, 190, 210};

  std::shared_ptr<NotifBody> desc;
  Application* main = nullptr;
  Value REC;
  uint32_t id = 0;
  uint32_t jenis = 0;
  std::string strings, strings2;
  uint32_t counter = 0;
  bool khusus = false;
  int pos = -1;
  bool tampilkan = false;
  bool standby = true;
  bool hilangkan = false;
  bool ending = false;
  bool garbage = false;

  // Whether a kind is one the banner knows (1-8, 100-104).
  static bool knownKind(uint32_t kind);
  // The message of a kind (s1, s2 as createNotif passes them).
  static std::string textOf(uint32_t kind, const std::string& s1, const std::string& s2);
  // Frames a new banner of the kind rests in its slot.
  static uint32_t framesOf(uint32_t kind);
  // Kinds dropped when a saved game is loaded.
  static bool khususOf(uint32_t kind);

  // Sets the banner up, new or from its saved record. False when a new
  // banner's kind is unknown or a record is not a banner record (nothing
  // is then recorded or queued).
  bool creating(Application& main, uint32_t kind, bool fromRecord = false, const Value& record = Value(),
                const std::string& s1 = "", const std::string& s2 = "");
  void callPlay(int slot);
  void checkUrutan(int slot);
  void isRemoved();
  void buangREF(int index = -1);
  void isRemovedWithListeners();

 private:
  void fillBody();
  void listen();
  void unlisten();
  DisplayObject* self() { return this; }
};

class BannerQueue : public NotificationQueue {
 public:
  explicit BannerQueue(Application& app) : app_(app) {}
  // The banners let go of the game object, which may be going too.
  ~BannerQueue() override;
  void createNotif(int kind, bool fromRecord, const Value& record, const std::string& text1,
                   const std::string& text2) override;
  void notificationFunction() override;
  void removeNotifGarbages() override;
  void removeNotif_AllOnReplay() override;
  // Puts a banner that comes in on top of the game object's screens (none:
  // on top of all its children).
  std::function<void(const DisplayPtr&)> place;
  // The banners alive: created and not yet dropped.
  const std::vector<std::shared_ptr<Notif>>& banners() const { return live_; }

 private:
  void ensureQueue();
  void forget(Notif* b);
  Application& app_;
  std::vector<std::shared_ptr<Notif>> live_;
};

}  // namespace pq
