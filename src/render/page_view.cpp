/*
 * Builds the view over a document and binds it to the run states and geometry it shares with
 * others. The Forget calls drop run states when objects go or a project reopens.
 */
#include "render/page_view.h"

namespace korvix {

PageView::PageView(const CKorvixDoc& doc, ViewState& view, ViewWindow& window, BitmapCache::Loader loader,
                   ObjectStates& states, PageRunSources run)
    : m_runstates(states.runstates),
      m_geometry(states.geometry),
      m_chartgeometry(doc, view),
      m_bitmaps(std::move(loader)),
      m_doc(doc),
      m_view(view),
      m_window(window),
      m_run(run) {
  // The tracker snaps to the grid size the view had at construction.
  m_tracker.m_gridstep = view.m_gridsize;
}

void PageView::ForgetObject(ScreenObjectKind kind, int index) { m_runstates.Remove(kind, index); }

void PageView::ForgetObjects() {
  m_runstates.Clear();
  m_numselected = 0;
}

bool PageView::IsSelected(ScreenObject object) { return m_runstates.At(object.kind, object.index).selected != 0; }

}  // namespace korvix
