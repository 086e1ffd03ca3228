/*
 * Holds each object that ForEachObject visits at or past page position 0, 0.
 */
#include "document/object_position.h"

#include "document/kind_traits.h"

namespace korvix {

void HoldObjectsOnPage(CKorvixDoc& doc) {
  ForEachObject(doc, [](auto, int, auto& record) { HoldOnPage(record); });
}

}  // namespace korvix
