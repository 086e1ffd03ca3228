#pragma once

#include "ui/kit/cut_line_tips.h"

namespace korvix {

// Draws list lines that hold TABs as a list box with evenly spaced tab stops
// does: each TAB moves on to the next multiple of `distance` pixels. A line
// is as wide as its text so drawn, and shows it whole as its tooltip where
// the list cuts it.
class TabStopDelegate final : public CutLineTipDelegate {
public:
  TabStopDelegate(int distance, QObject* parent) : CutLineTipDelegate(parent), m_distance(distance) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
  int TextWidth(const QStyleOptionViewItem& item, const QString& text) const override;

private:
  // The tab stop a TAB after `x` pixels of text moves on to.
  int NextStop(int x) const { return (x / m_distance + 1) * m_distance; }

  int m_distance;
};

}  // namespace korvix
