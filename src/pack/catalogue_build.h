// Helpers for the catalogue's section builders. Every key goes in through
// put() or rec(), so a key written twice is noticed: the problem is kept in
// buildProblems() and reported by selfCheck().
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/value.h"

namespace pq::catbuild {

// Problems met while the catalogue was built (one text each). serbi() clears
// the list before it builds.
std::vector<std::string>& buildProblems();

// parent[key] = v. The parent is a record or a list (the key then names a
// member beside the numbered entries); a null parent becomes a record. A key
// already present is reported and the new value replaces the old one.
// `where` names the parent in the report.
Value& put(Value& parent, const std::string& key, Value v, const std::string& where = "");

// A record from its entries, reporting a key given twice.
Value rec(std::initializer_list<Value::Entry> entries);

// A list of points (row, column).
Value points(std::initializer_list<std::pair<int, int>> cells);

// A list of texts; a list of numbers.
Value texts(std::initializer_list<const char*> items);
Value numbers(std::initializer_list<double> items);

}  // namespace pq::catbuild
