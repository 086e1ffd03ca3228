// The device context's clip region: the cut-outs that make it and the part
// of it handed to the painter before each drawing.
#include "qtdraw/qt_device_context.h"

#include <QPolygon>

#include "qtdraw/figure_rows.h"
#include "qtdraw/qt_pens.h"

namespace korvix {

namespace {

QRegion EllipseRegion(const Rect& bounds) {
  const std::vector<QRect> rows = EllipseRows(bounds);
  QRegion region;
  region.setRects(rows.data(), static_cast<int>(rows.size()));
  return region;
}

QRegion ToQRegion(const Region& region) {
  QRegion result;
  for (const Region::Shape& shape : region.Shapes()) {
    switch (shape.kind) {
      case Region::ShapeKind::Rectangle: result += QRegion(ToQRect(shape.bounds)); break;
      case Region::ShapeKind::Ellipse: result += EllipseRegion(shape.bounds); break;
      case Region::ShapeKind::Polygon: {
        QPolygon polygon;
        for (const Point& p : shape.points) polygon << QPoint(p.x, p.y);
        result += QRegion(polygon, Qt::OddEvenFill);
        break;
      }
    }
  }
  return result;
}

// A clip region of up to this many rectangles is worth keeping whole and
// handing to the painter.
constexpr int kWholeClipRects = 16;

}  // namespace

// A full page holds hundreds of exclusions and every object's drawing asks
// for its own part of the clip region, so the test for which exclusions
// matter is kept to a few comparisons inline.
QRegion QtDeviceContext::ClipWithin(const QRect& reach) {
  if (const QRegion* whole = WholeClip()) return whole->intersected(reach);
  // One pass finds the cut-outs that meet the drawing; one wholly around it,
  // as most are when a narrow strip is redrawn, refuses it before any region
  // is made.
  m_meeting.clear();
  for (std::size_t i = 0; i < m_state.exclusions; ++i) {
    const Exclusion& exclusion = m_excluded[i];
    const QRect& bounds = exclusion.bounds;
    if (bounds.left() > reach.right() || reach.left() > bounds.right() || bounds.top() > reach.bottom() ||
        reach.top() > bounds.bottom())
      continue;
    if (!exclusion.shape && bounds.left() <= reach.left() && reach.right() <= bounds.right() &&
        bounds.top() <= reach.top() && reach.bottom() <= bounds.bottom())
      return {};
    m_meeting.push_back(i);
  }
  QRegion clip = m_cliparea.intersected(reach);
  for (const std::size_t i : m_meeting) {
    if (clip.isEmpty()) break;
    const Exclusion& exclusion = m_excluded[i];
    clip -= exclusion.shape ? *exclusion.shape : QRegion(exclusion.bounds);
  }
  return clip;
}

// Cut-outs are only ever added at the end or taken back from it, so the
// region of each number of them, once made, holds until that many are cut
// afresh, and a restored state finds its own.
const QRegion* QtDeviceContext::MakeWholeClip() {
  const std::size_t count = m_state.exclusions;
  const QRect area = m_cliparea.boundingRect();
  while (m_wholes.size() <= count) {
    const std::size_t k = m_wholes.size();
    if (k == 0) {
      m_wholes.push_back(m_cliparea);
      continue;
    }
    const Exclusion& exclusion = m_excluded[k - 1];
    QRegion next = m_wholes.back();
    if (exclusion.bounds.intersects(area)) next -= exclusion.shape ? *exclusion.shape : QRegion(exclusion.bounds);
    if (next.rectCount() > kWholeClipRects) {
      m_wholelimit = k;
      return nullptr;
    }
    m_wholes.push_back(std::move(next));
  }
  return &m_wholes[count];
}

void QtDeviceContext::Exclude(const QRect& bounds, std::optional<QRegion> shape) {
  const std::size_t at = m_state.exclusions;
  m_excluded.resize(at);
  if (m_wholes.size() > at + 1) m_wholes.resize(at + 1);
  if (m_wholelimit > at) m_wholelimit = SIZE_MAX;
  m_excluded.push_back({bounds, std::move(shape)});
  m_state.exclusions = m_excluded.size();
  m_clipapplied = false;
}

// A clip region of one rectangle is handed to the painter once and serves
// every later drawing, where hundreds of dots, ticks and labels would
// otherwise each set a region of their own. Otherwise only the part that the
// next drawing can reach is handed over, and kept while the drawings stay
// inside it: one object's strokes rarely leave its face.
// A drawing whose reach lies wholly outside the clip region is skipped.
bool QtDeviceContext::ApplyClip(const QRect& reach) {
  const QRegion* whole = WholeClip();
  if (whole && !whole->intersects(reach)) return false;
  if (whole && whole->rectCount() == 1) {
    m_clipbounds = whole->boundingRect();
    if (m_handedover != *whole) {
      m_painter.setClipRect(m_clipbounds);
      m_handedover = *whole;
      m_clipapplied = false;
    }
    return true;
  }
  if (m_clipapplied && m_clipreach.contains(reach)) {
    m_clipfresh = false;
    return m_clipvisible;
  }
  return ApplyClipWithin(reach);
}

bool QtDeviceContext::ApplyClipWithin(const QRect& reach) {
  m_clipreach = reach;
  const QRegion clip = ClipWithin(reach);
  m_clipvisible = !clip.isEmpty();
  if (m_clipvisible) {
    m_clipbounds = clip.boundingRect();
    m_painter.setClipRegion(clip);
    m_clipregion = clip;
    m_clipfresh = true;
    m_handedover.reset();
  }
  m_clipapplied = true;
  return m_clipvisible;
}

// The clip region within area and nowhere else, for text that is cut off at
// its rectangle.
bool QtDeviceContext::ApplyClipExactly(const QRect& area) {
  if (m_clipapplied && m_clipreach == area) {
    m_clipfresh = false;
    return m_clipvisible;
  }
  return ApplyClipWithin(area);
}

void QtDeviceContext::ExcludeClipRect(const Rect& rect) {
  if (IsEmpty(rect)) return;
  Exclude(ToQRect(rect), std::nullopt);
}

void QtDeviceContext::SubtractClipRegion(const Region& region) {
  QRegion cut = ToQRegion(region);
  if (cut.isEmpty()) return;
  const QRect bounds = cut.boundingRect();
  Exclude(bounds, std::move(cut));
}

bool QtDeviceContext::RectVisible(const Rect& rect) {
  if (IsEmpty(rect)) return false;
  const QRect area = ToQRect(rect);
  if (const QRegion* whole = WholeClip()) return whole->intersects(area);
  return !ClipWithin(area).isEmpty();
}

}  // namespace korvix
