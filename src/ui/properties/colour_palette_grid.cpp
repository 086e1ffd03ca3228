/*
 * Paints the colour picker's palette as a grid of raised panels, sinks the panel that holds the
 * current colour, and turns left clicks into cellChosen. Layout caches the cell rectangles in
 * m_cells. Painting and hit testing both read that cache, so Layout runs again on every resize and
 * every change of the current colour.
 */
#include "ui/properties/colour_palette_grid.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPainter>

#include "ui/kit/colorref.h"

namespace korvix {

CColourPaletteGrid::CColourPaletteGrid(int current, QWidget* parent) : QWidget(parent), m_current(current) {
  // The cells keep their gaps of 9 by 3 pixels whatever the font, so the
  // font only sizes what is left for the colour.
  const int line = fontMetrics().height();
  // Each cell gets the font's line height plus 16 pixels across and plus 4 down, so a 13-pixel
  // line makes every cell 29 by 17.
  setFixedSize(kPaletteColumns * (line + 16), kPaletteRows * (line + 4));
  Layout();
}

void CColourPaletteGrid::SetCurrent(int colour) {
  m_current = colour;
  // The layout depends on the current colour, so the cells are laid out again before the repaint.
  Layout();
  update();
}

void CColourPaletteGrid::Layout() { m_cells = LayoutPaletteCells({0, 0, width(), height()}, m_current); }

void CColourPaletteGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
}

void CColourPaletteGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The header says a colour the palette lacks leaves every cell raised.
  const int pressed = PaletteCellOf(m_current);
  for (int i = 0; i < kPaletteSize; ++i) {
    const Rect& cell = m_cells[static_cast<size_t>(i)];
    const QRect area(cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);
    const QBrush fill(ToQColor(kPaletteColours[static_cast<size_t>(i)]));
    qDrawWinPanel(&painter, area, palette(), i == pressed, &fill);
  }
}

void CColourPaletteGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  const int cell = PaletteCellAt(m_cells, at.x(), at.y());
  // A click that lands in a gap or outside the grid gives a negative index and emits nothing.
  if (cell >= 0) emit cellChosen(kPaletteColours[static_cast<size_t>(cell)]);
}

}  // namespace korvix
