/*
 * Carries out the page editor's delete, cut, copy, paste, stacking, arrow-key and group-drag
 * commands on the selected screen objects. Selection lives in the run states of m_page. The
 * clipboard is the spare slots of each record list, and m_clipcount says how many slots of each
 * kind are filled. Copy fills those slots before cut deletes, and paste reads them back onto the
 * current page in stacking order. A group drag runs BeginGroupDrag, then GroupDragFeedback on each
 * move, then EndGroupDrag or CancelGroupDrag, and m_view.m_dragstate tells which stage it is in.
 */
#include <algorithm>
#include <tuple>

#include "document/object_position.h"
#include "editor/id_labels.h"
#include "editor/object_removal.h"
#include "editor/page_editor.h"
#include "editor/stacking.h"
#include "recording/log_sources.h"
#include "render/editor_grid.h"
#include "render/object_geometry.h"

namespace korvix {

namespace {

// Shown when any kind has more selected objects than its list has spare slots; CopySelection then
// copies nothing, so the previous clipboard stays whole.
constexpr const char* kClipboardFullMessage = "The clipboard can not hold more than 100 objects of one kind.";

// One arrow-key step in page units: the grid spacing at Font Size X 1.
constexpr int kNudgeUnits = 5;

}  // namespace

// The rectangle is taken and repainted while index still names this object, and only if it lies on
// the current page; after RemoveObjectRecord the same index names the next record.
template <ScreenObjectKind K>
void CPageEditor::RemoveObject(int index) {
  if (ListOf<K>(m_doc)[index].page == m_doc.m_curpage)
    m_window.InvalidateRect(ObjectGeometry(m_doc, m_view, m_page.m_runstates).ObjectRect(K, index), true);
  RemoveObjectRecord<K>(m_doc, m_page, m_chartmemories, index);
}

// Removes, kind by kind, every object for which drop returns true given its record and run state.
// i advances only when nothing was removed, because Remove moves the later records down into index
// i.
template <class Drop>
void CPageEditor::RemoveObjects(Drop drop) {
  ForEachKind([&](auto tag) {
    auto& list = ListOf<decltype(tag)::value>(m_doc);
    for (int i = 0; i < list.Count();) {
      if (drop(list[i], m_page.m_runstates.At(tag.value, i)))
        RemoveObject<decltype(tag)::value>(i);
      else
        ++i;
    }
  });
}

// Drops every object whose page field equals page, selected or not.
void CPageEditor::RemoveObjectsOfPage(int page) {
  RemoveObjects([page](const auto& record, const ObjectRunState&) { return record.page == page; });
}

void CPageEditor::DeleteSelection() {
  StackingCheck check(m_doc);
  // After this no selected object remains, which is why the selected count is set straight to 0.
  RemoveObjects([](const auto&, const ObjectRunState& state) { return state.selected != 0; });
  m_page.m_numselected = 0;
  m_doc.SetModifiedFlag();
}

// Works in two passes. The first checks every kind before anything is written, so a refusal
// changes no slot. The second copies the selected records in list order into spare slots 0, 1, and
// so on, and records each kind's count. Example: selecting text boxes 1, 3 and 4 fills slots 0 to
// 2 and sets that kind's count to 3, while a kind with none selected gets 0, so each copy replaces
// the whole clipboard.
bool CPageEditor::CopySelection() {
  bool fits = true;
  ForEachKind([&](auto tag) {
    const auto& list = ListOf<decltype(tag)::value>(m_doc);
    int selected = 0;
    for (int i = 0; i < list.Count(); ++i) selected += m_page.m_runstates.At(tag.value, i).selected != 0 ? 1 : 0;
    fits = fits && selected <= list.kSpareSlots;
  });
  if (!fits) {
    m_messages.Show(kOverLimitCaption, kClipboardFullMessage, MessageIcon::Warning);
    return false;
  }
  ForEachKind([&](auto tag) {
    constexpr ScreenObjectKind K = decltype(tag)::value;
    auto& list = ListOf<K>(m_doc);
    int slot = 0;
    for (int i = 0; i < list.Count(); ++i) {
      if (!m_page.m_runstates.At(K, i).selected) continue;
      list.Spare(slot) = list[i];
      // A chart recorder's memory is handed from its live index to kLimit + slot, the position of
      // its spare slot past the limit; PasteKind hands it back.
      if constexpr (K == ScreenObjectKind::ChartRecorder) m_chartmemories.TransferChartMemory(i, list.kLimit + slot);
      ++slot;
    }
    m_clipcount[static_cast<size_t>(KindIndex(K))] = slot;
  });
  return true;
}

// True only when every kind's clip count is 0.
bool CPageEditor::ClipboardEmpty() const {
  return std::all_of(m_clipcount.begin(), m_clipcount.end(), [](int count) { return count == 0; });
}

void CPageEditor::OnEditDelete() {
  if (m_page.m_numselected == 0) return;
  DeleteSelection();
}

// Deletes only when the copy succeeded, so a full-clipboard refusal leaves the selection in place.
void CPageEditor::OnEditCut() {
  if (m_page.m_numselected == 0 || !CopySelection()) return;
  DeleteSelection();
}

void CPageEditor::OnEditCopy() {
  if (m_page.m_numselected == 0) return;
  CopySelection();
}

// Appends a copy of the spare slot to the current page, on top of that page's stack, and selects
// it. stacknum takes the page's object count before the increment. The spare slot is left as it
// is, so the same clipboard can be pasted again. OnEditPaste has already checked the limit, so Add
// does not return -1 here.
template <ScreenObjectKind K>
void CPageEditor::PasteKind(int slot) {
  auto& list = ListOf<K>(m_doc);
  // m_curpage indexes m_pages directly; OnEditPaste calls EnsureCurrentPage before any PasteKind.
  PageRecord& page = m_doc.m_pages[m_doc.m_curpage];
  RecordOf<K> record = list.Spare(slot);
  record.page = m_doc.m_curpage;
  record.stacknum = page.objectcount;
  // The columns went with the original: a copy starts unlogged.
  for (auto column : KindTraits<K>::kLogColumns) record.*column.field = kNoLogColumn;
  // Kinds with an empty label prefix keep their label as copied; the others get a fresh label only
  // if the copied one is already in use.
  if constexpr (!KindTraits<K>::kLabelPrefix.empty()) {
    if (IdLabelTaken(m_doc, record.idlabel)) record.idlabel = MakeUniqueIdLabel(m_doc, KindTraits<K>::kLabelPrefix);
  }
  const int index = list.Add(std::move(record));
  ++page.objectcount;
  m_page.m_runstates.Edit(K, index).selected = 1;
  ++m_page.m_numselected;
  // Memory returns from kLimit + slot, where CopySelection left it, to the new index.
  if constexpr (K == ScreenObjectKind::ChartRecorder) m_chartmemories.TransferChartMemory(list.kLimit + slot, index);
  m_window.InvalidateRect(ObjectGeometry(m_doc, m_view, m_page.m_runstates).ObjectRect(K, index), false);
}

// Refuses the whole paste if any kind's live count plus its clip count would pass its limit, and
// shows only the first such kind's message. Example: with a limit of 100, 98 live and 3 clipped
// gives 101 and refuses.
void CPageEditor::OnEditPaste() {
  if (ClipboardEmpty()) return;
  bool refused = false;
  ForEachKind([&](auto tag) {
    const auto& list = ListOf<decltype(tag)::value>(m_doc);
    if (refused || list.Count() + m_clipcount[static_cast<size_t>(KindIndex(tag.value))] <= list.kLimit) return;
    m_messages.Show(kOverLimitCaption, KindTraits<decltype(tag)::value>::kOverLimitMessage, MessageIcon::Warning);
    refused = true;
  });
  if (refused) return;
  EnsureCurrentPage();
  StackingCheck check(m_doc);
  // Clears the old selection so that only the pasted objects end up selected.
  m_page.DeselectAll();
  // The pasted objects keep their order of stacking among themselves.
  std::vector<std::tuple<int, int, int>> order;  // stacknum, kind, slot
  ForEachKind([&](auto tag) {
    auto& list = ListOf<decltype(tag)::value>(m_doc);
    for (int slot = 0; slot < m_clipcount[static_cast<size_t>(KindIndex(tag.value))]; ++slot)
      order.emplace_back(list.Spare(slot).stacknum, KindIndex(tag.value), slot);
  });
  // The tuples sort by the copies' old stack numbers first, then by kind and slot. Example: a
  // gauge copied at stacknum 3 is pasted before a text box at stacknum 7, so the text box lands
  // one place higher.
  std::sort(order.begin(), order.end());
  for (const auto& [stacknum, kind, slot] : order)
    VisitKind(static_cast<ScreenObjectKind>(kind), [&](auto tag) { PasteKind<decltype(tag)::value>(slot); });
  m_doc.SetModifiedFlag();
}

void CPageEditor::OnEditBringToFront() {
  if (m_page.m_numselected == 0) return;
  EnsureCurrentPage();
  StackingCheck check(m_doc);
  // A returned 0 means nothing was restacked, so there is no repaint and no modified flag.
  if (BringSelectedToFront(m_doc, m_page.m_runstates, m_doc.m_curpage) == 0) return;
  InvalidateSelection(false);
  m_doc.SetModifiedFlag();
}

void CPageEditor::OnEditSendToBack() {
  if (m_page.m_numselected == 0) return;
  EnsureCurrentPage();
  StackingCheck check(m_doc);
  if (SendSelectedToBack(m_doc, m_page.m_runstates, m_doc.m_curpage) == 0) return;
  InvalidateSelection(true);
  m_doc.SetModifiedFlag();
}

// The edges are held at 0.
void CPageEditor::MoveSelection(int dx, int dy) {
  // Each selected object is invalidated before and after its move so both places repaint. dx and
  // dy are page units. Example: x 3 with dx -5 gives -2, which HoldOnPage raises to 0.
  ObjectGeometry rects(m_doc, m_view, m_page.m_runstates);
  ForEachObject(m_doc, [&](auto tag, int index, auto& record) {
    if (!m_page.m_runstates.At(tag.value, index).selected) return;
    m_window.InvalidateRect(rects.ObjectRect(tag.value, index), true);
    record.x += dx;
    record.y += dy;
    HoldOnPage(record);
    m_window.InvalidateRect(rects.ObjectRect(tag.value, index), false);
  });
  m_doc.SetModifiedFlag();
}

void CPageEditor::Nudge(int stepsx, int stepsy) {
  // An empty selection, locked moving or a zero step does nothing and leaves the modified flag
  // alone.
  if (m_page.m_numselected == 0 || MovingLocked() || (stepsx == 0 && stepsy == 0)) return;
  // Example: (-1, 0) moves the selection 5 page units left.
  MoveSelection(stepsx * kNudgeUnits, stepsy * kNudgeUnits);
}

// The feedback starts from where the selection lies now, so the cached
// rectangles are brought up to date before the drag stops caching them.
void CPageEditor::BeginGroupDrag(Point point) {
  InvalidateSelection(false);
  // The origin is snapped like every later point, so the offset stays 0 until the pointer snaps to
  // another grid point.
  m_dragorigin = {SnapToGrid(m_view, point.x), SnapToGrid(m_view, point.y)};
  // 1 marks a drag begun but not yet moved; GroupDragFeedback sets kDragMoved.
  m_view.m_dragstate = 1;
}

Point CPageEditor::GroupDragOffset(Point point) const {
  return {SnapToGrid(m_view, point.x) - m_dragorigin.x, SnapToGrid(m_view, point.y) - m_dragorigin.y};
}

// Gives each selected object's screen rectangle shifted by the snapped offset, and marks the drag
// as moved.
std::vector<Rect> CPageEditor::GroupDragFeedback(Point point) {
  m_view.m_dragstate = kDragMoved;
  const Point offset = GroupDragOffset(point);
  std::vector<Rect> rects;
  ForEachObject(m_doc, [&](auto tag, int index, const auto&) {
    const ObjectRunState& state = m_page.m_runstates.At(tag.value, index);
    if (state.selected) rects.push_back(Offset(state.screenrect, offset.x, offset.y));
  });
  return rects;
}

// A release with no feedback call since the press, or with a snapped offset of 0, moves nothing.
// The screen offset is divided by the font factor into page units, and integer division drops any
// remainder. Example: an offset of 30 at factor 2 moves the records by 15.
void CPageEditor::EndGroupDrag(Point point) {
  const bool moved = m_view.m_dragstate == kDragMoved;
  const Point offset = GroupDragOffset(point);
  m_view.m_dragstate = 0;
  if (!moved || (offset.x == 0 && offset.y == 0)) return;
  MoveSelection(offset.x / m_view.m_fontfactor, offset.y / m_view.m_fontfactor);
}

// The records stay where they were, since only EndGroupDrag moves them.
void CPageEditor::CancelGroupDrag() { m_view.m_dragstate = 0; }

}  // namespace korvix
