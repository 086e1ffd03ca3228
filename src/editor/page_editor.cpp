/*
 * Holds the page editor's selection, hit-testing and repaint helpers. Each object's rectangle
 * comes from an ObjectGeometry built over the document, the view and the page view's run states.
 * Selection lives in those run states, and the page view's m_numselected count is kept alongside
 * them. ToggleSelected keeps that count in step, and SelectOnly clears everything before it
 * toggles, so the object always ends up selected.
 */
#include "editor/page_editor.h"

#include "render/object_geometry.h"

namespace korvix {

namespace {

// The test is half-open: a point on the right or bottom edge falls outside, so two touching
// objects never both claim it.
bool Contains(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

CPageEditor::CPageEditor(CKorvixDoc& doc, ViewState& view, PageView& page, ViewWindow& window, MessageSink& messages,
                         ChartMemoryHook& chartmemories)
    : m_doc(doc), m_view(view), m_page(page), m_window(window), m_messages(messages), m_chartmemories(chartmemories) {}

// The order matters. A page is added first, so that both clamps below end within 1..Count(). A
// current page of 0, or one past the end, is pulled back into that range.
void CPageEditor::EnsureCurrentPage() {
  if (m_doc.m_pages.Count() == 0) m_doc.m_pages.Add();
  if (m_doc.m_curpage < 1) m_doc.m_curpage = 1;
  if (m_doc.m_curpage > m_doc.m_pages.Count()) m_doc.m_curpage = m_doc.m_pages.Count();
}

Rect CPageEditor::ObjectRect(ScreenObject object) {
  return ObjectGeometry(m_doc, m_view, m_page.m_runstates).ObjectRect(object.kind, object.index);
}

void CPageEditor::OnInitialUpdate() {
  m_clipcount.fill(0);
  m_page.DeselectAll();
  m_view.m_dragstate = 0;
}

void CPageEditor::RedrawAll() {
  m_page.m_redrawall = 1;
  m_window.InvalidateRect(m_window.ClientRect(), true);
}

bool CPageEditor::IsSelected(ScreenObject object) const {
  return m_page.m_runstates.At(object.kind, object.index).selected != 0;
}

void CPageEditor::ToggleSelected(ScreenObject object) {
  // The count follows the flip: +1 when the object became selected, -1 when it was cleared.
  int& selected = m_page.m_runstates.Edit(object.kind, object.index).selected;
  selected = selected ? 0 : 1;
  m_page.m_numselected += selected ? 1 : -1;
  m_window.InvalidateRect(ObjectRect(object), true);
}

void CPageEditor::SelectOnly(ScreenObject object) {
  m_page.DeselectAll();
  ToggleSelected(object);
}

std::vector<ScreenObject> CPageEditor::SelectedObjects() const {
  std::vector<ScreenObject> selected;
  ForEachObject(m_doc, [&](auto tag, int index, const auto&) {
    if (m_page.m_runstates.At(tag.value, index).selected) selected.push_back({tag.value, index});
  });
  return selected;
}

// The first hit in front-to-back order wins, so an object drawn over another one takes the click.
ScreenObject CPageEditor::HitTest(Point point) {
  ObjectGeometry rects(m_doc, m_view, m_page.m_runstates);
  for (const ScreenObject& object : PageObjectsFrontToBack(m_doc))
    if (Contains(rects.ObjectRect(object.kind, object.index), point)) return object;
  return {ScreenObjectKind::TextBox, -1};
}

void CPageEditor::InvalidateSelection(bool erase) {
  for (const ScreenObject& object : SelectedObjects()) m_window.InvalidateRect(ObjectRect(object), erase);
}

}  // namespace korvix
