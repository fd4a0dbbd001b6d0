// A catalogue built the way serbi() builds it but not frozen, so a test can
// break one value and see what the section checks say. The builders' problem
// list is shared with serbi()'s, so it is put back afterwards.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pack/catalogue.h"
#include "pack/catalogue_build.h"
#include "pack/catalogue_checks.h"

namespace pq::testing {

class FreshCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    serbi();  // built first, so its problem list is the one kept
    saved_ = catbuild::buildProblems();
    rebuild();
  }
  void TearDown() override { catbuild::buildProblems() = saved_; }

  void rebuild() {
    catbuild::buildProblems().clear();
    c = Catalogue();
    buildMapTables(c);
    buildTilesAndPlants(c);
    buildBooths(c);
    buildGuestsAndStaff(c);
    buildMissions(c);
    buildProgress(c);
  }

  struct Fault {
    const char* name;
    std::function<void(Catalogue&)> breakIt;
    const char* reported;  // part of the line the checks must give
  };
  // Each fault on a fresh catalogue must be reported; the catalogue itself
  // checks clean first.
  void expectReported(const std::vector<Fault>& faults) {
    ASSERT_EQ(selfCheckGuestsAndProgress(c), "");
    for (const Fault& f : faults) {
      SCOPED_TRACE(f.name);
      rebuild();
      f.breakIt(c);
      std::string report = selfCheckGuestsAndProgress(c);
      EXPECT_NE(report.find(f.reported), std::string::npos) << report;
    }
  }

  Catalogue c;

 private:
  std::vector<std::string> saved_;
};

}  // namespace pq::testing
