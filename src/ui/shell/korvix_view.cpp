/*
 * Shows the program's pages in a scroll area whose viewport is drawn by an installed paint handler
 * and whose mouse and key events go first to an installed input handler. The font factor is read
 * from the profile when the view is built and written back on each change. The page extent and the
 * viewport size set the scroll ranges, and scrolling copies the scroll bar values into the view
 * state so that painting can turn viewport regions into page pixels. An initial update clears the
 * drag state and scroll offsets, then runs the added steps in order.
 */
#include "ui/shell/korvix_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/configuration_keys.h"

namespace korvix {

namespace {
constexpr char kFontSizeKey[] = "FontSize";
}

CKorvixView::CKorvixView(Profile& profile, QWidget* parent) : QAbstractScrollArea(parent), m_profile(profile) {
  // A profile without the entry gives factor 1.
  m_state.SetFontFactor(m_profile.GetProfileInt(kConfigurationSection, kFontSizeKey, 1));
  viewport()->setAutoFillBackground(false);
  // With an opaque viewport Qt does not clear it before painting, which is what lets the paint
  // handler leave everything outside the invalid part untouched.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setMouseTracking(true);
  viewport()->setFocusPolicy(Qt::StrongFocus);
  setFocusPolicy(Qt::StrongFocus);
}

void CKorvixView::SetFontFactor(int factor) {
  m_state.SetFontFactor(factor);
  // The value stored and signalled is the one the state kept, not the argument as passed.
  m_profile.WriteProfileInt(kConfigurationSection, kFontSizeKey, m_state.m_fontfactor);
  viewport()->update();
  emit FontFactorChanged(m_state.m_fontfactor);
}

void CKorvixView::SetPageExtent(QSize extent) {
  m_extent = extent;
  UpdateScrollRanges();
  viewport()->update();
}

void CKorvixView::OnInitialUpdate() {
  m_state.m_dragstate = 0;
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  m_state.m_scrollx = 0;
  m_state.m_scrolly = 0;
  for (const auto& step : m_initialsteps) step();
  viewport()->update();
}

void CKorvixView::paintEvent(QPaintEvent* event) {
  if (m_paint) {
    // A viewport region is shifted by the scroll offset into page pixels: scrolled to (100, 40), a
    // rectangle at viewport (0, 0) becomes page (100, 40).
    m_paint(event->region().translated(m_state.m_scrollx, m_state.m_scrolly));
    return;
  }
  QPainter painter(viewport());
  painter.fillRect(event->rect(), Qt::white);
}

void CKorvixView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRanges();
}

void CKorvixView::scrollContentsBy(int, int) {
  m_state.m_scrollx = horizontalScrollBar()->value();
  m_state.m_scrolly = verticalScrollBar()->value();
  viewport()->update();
}

// The viewport hands the focus to the view, so its keys and its lost focus
// come to the view's own handlers below; a key sent to the viewport anyway
// goes on to them unhandled.
bool CKorvixView::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut: break;
    default:
      // Paint, key and focus events are passed over here so that keys and lost focus reach the
      // input handler only once, through the view's own handlers.
      if (m_input && m_input(event)) return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

// The keys the page editor and the run-mode controls leave scroll the page.
void CKorvixView::keyPressEvent(QKeyEvent* event) {
  if (m_input && m_input(event)) return;
  QAbstractScrollArea::keyPressEvent(event);
}

void CKorvixView::focusOutEvent(QFocusEvent* event) {
  if (m_input) m_input(event);
  QAbstractScrollArea::focusOutEvent(event);
}

void CKorvixView::UpdateScrollRanges() {
  const QSize visible = viewport()->size();
  // A page narrower than the viewport gives a range of 0 to 0: 800 wide in 1000 cannot scroll,
  // 1500 wide in 1000 scrolls to 500.
  horizontalScrollBar()->setRange(0, std::max(0, m_extent.width() - visible.width()));
  verticalScrollBar()->setRange(0, std::max(0, m_extent.height() - visible.height()));
  horizontalScrollBar()->setPageStep(visible.width());
  verticalScrollBar()->setPageStep(visible.height());
  horizontalScrollBar()->setSingleStep(m_state.m_gridsize * 4);
  verticalScrollBar()->setSingleStep(m_state.m_gridsize * 4);
}

}  // namespace korvix
