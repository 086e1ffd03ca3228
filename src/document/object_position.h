#pragma once

#include <algorithm>

#include "document/korvix_doc.h"

namespace korvix {

// A page starts at 0, 0, and nothing scrolls to the left of or above it, so
// every place that writes an object's position holds it there; whatever
// reads a position takes it as stored.
template <class Record>
void HoldOnPage(Record& record) {
  record.x = std::max(record.x, 0);
  record.y = std::max(record.y, 0);
}

// Every object of a project just read.
void HoldObjectsOnPage(CKorvixDoc& doc);

}  // namespace korvix
