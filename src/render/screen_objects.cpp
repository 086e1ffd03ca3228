/*
 * Finds the current page and orders its objects front to back, for hit testing and drawing.
 */
#include "render/screen_objects.h"

#include <algorithm>

namespace korvix {

const PageRecord* CurrentPage(const CKorvixDoc& doc) {
  // Page numbers run from 1 to Count; 0 or any larger number gives no page.
  if (doc.m_curpage < 1 || doc.m_curpage > doc.m_pages.Count()) return nullptr;
  return &doc.m_pages[doc.m_curpage];
}

std::vector<ScreenObject> PageObjectsFrontToBack(const CKorvixDoc& doc) {
  struct Placed {
    int stacknum;
    ScreenObject object;
  };
  std::vector<Placed> placed;
  const PageRecord* page = CurrentPage(doc);
  if (page == nullptr) return {};
  ForEachObject(doc, [&](auto tag, int i, const auto& r) {
    // Objects on other pages, or whose stacking number falls outside 0 to objectcount - 1, are
    // left out.
    if (r.page == doc.m_curpage && r.stacknum >= 0 && r.stacknum < page->objectcount)
      placed.push_back({r.stacknum, {tag.value, i}});
  });
  // Stack 3 sorts before stack 1; ties go by kind, then by index, so the order is fixed.
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    if (a.stacknum != b.stacknum) return a.stacknum > b.stacknum;
    if (a.object.kind != b.object.kind) return a.object.kind < b.object.kind;
    return a.object.index < b.object.index;
  });
  std::vector<ScreenObject> objects;
  objects.reserve(placed.size());
  for (const Placed& p : placed) objects.push_back(p.object);
  return objects;
}

}  // namespace korvix
