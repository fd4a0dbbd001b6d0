// The plant list `d_scenery`: every plant the player planted, twelve to a
// page, each with its picture and kind, a destroy button, and a click on
// the row that leads to the plant on the map.
#pragma once

#include <string>

#include "screens/panels/paged_list.h"

namespace pq {

class Plant;

// A plant row `note_scenery`.
class PlantRow : public ListRow {
 public:
  explicit PlantRow(const std::string& instanceName);
  static constexpr double W = 254, H = 44;
  Plant* objek() const;
  void showing(const Value& entry) { isi(entry); }
  void updateData() override;

  Clip* pic = nullptr;
  Clip* jenis_c = nullptr;
  Button* btn_destroy = nullptr;
};

class PlantList : public PagedList {
 public:
  PlantList();
  PlantRow* row(int i) const { return static_cast<PlantRow*>(rows_.at(i)); }
  int jumlah_ref = 0;
  void catchData() override;
  void destroyTarget(PlantRow* row);

 protected:
  void buildRows() override;
  bool rowClicked(const std::string& n, DisplayObject& target, ListRow* row) override;
  bool rowHovered(const std::string& n, DisplayObject* target, ListRow* row) override;
};

}  // namespace pq
