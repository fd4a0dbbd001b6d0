// Mends of a read record: what the game itself could never have made is cut
// back to what it can make, each mend said in a line.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/application.h"

namespace pq {

namespace {

// More guests than the guest cap, the passers-by and the cars' loads can
// ever bring onto the map at once.
constexpr size_t kMostGuests = 500;

// The first `n` characters of UTF-8 text (continuation bytes stay with their
// character).
std::string firstChars(const std::string& s, size_t n) {
  size_t chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (chars++ == n) return s.substr(0, i);
  }
  return s;
}

size_t charCount(const std::string& s) {
  return static_cast<size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A guest's id as the restore reads it.
uint32_t guestId(const Value& g) { return g.isRecord() ? g["id"].u32() : 0; }

}  // namespace

std::vector<std::string> Application::repairSavedRecord(Value& rec) {
  std::vector<std::string> mended;
  if (!rec.isRecord()) return mended;
  const Value& r = rec;

  const Value& name = r["playerName"];
  if (name.isText() && charCount(name.text()) > static_cast<size_t>(kNameChars)) {
    rec.set("playerName", firstChars(name.text(), static_cast<size_t>(kNameChars)));
    mended.push_back("the resort's name was cut to " + std::to_string(kNameChars) + " characters");
  }

  Value guests = r["visitors"];  // shares the list
  if (!guests.isList()) return mended;
  if (guests.size() > kMostGuests) {
    const size_t was = guests.size();
    while (guests.size() > kMostGuests) guests.pop();
    mended.push_back(std::to_string(was - kMostGuests) + " guests beyond the " + std::to_string(kMostGuests) +
                     " the resort can hold were left out");
  }

  // Ids shared by several guests: the first keeps it, the others get new
  // ones past every id given so far.
  uint32_t next = r["ID"]["Visitor"].u32();
  for (const Value& g : std::as_const(guests).items()) next = std::max(next, guestId(g) + 1);
  std::unordered_set<uint32_t> seen;
  size_t renumbered = 0;
  for (Value& g : guests) {
    if (!g.isRecord()) continue;
    if (seen.insert(guestId(g)).second) continue;
    g.set("id", next++);
    ++renumbered;
  }
  if (renumbered > 0) {
    if (r["ID"].isRecord()) rec.slot("ID").set("Visitor", next);
    mended.push_back(std::to_string(renumbered) + " guests that shared an id were given new ones");
  }
  return mended;
}

}  // namespace pq
