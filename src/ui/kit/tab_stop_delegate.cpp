/*
 * Draws and measures list items whose text holds TAB characters. paint lets the style draw the
 * item with its text removed, then draws each TAB-separated piece itself, starting at the stop
 * NextStop gives. sizeHint and TextWidth step through the pieces the same way, so the width
 * reserved matches the width drawn.
 */
#include "ui/kit/tab_stop_delegate.h"

#include <QApplication>
#include <QPainter>

namespace korvix {

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QString text = item.text;
  // With the text removed, the style still draws the background, selection and focus, but not the
  // raw TABs.
  item.text.clear();
  QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

  // The pieces go inside the style's text rectangle, so any icon and margins keep their place.
  const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
  const bool selected = item.state & QStyle::State_Selected;
  painter->save();
  painter->setFont(item.font);
  painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  int x = 0;
  const QStringList pieces = text.split(QLatin1Char('\t'));
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    // Example with distance 40: a 55-pixel first piece leaves x=55, and (55/40+1)*40 = 80. A piece
    // ending exactly on 80 moves on to 120, never staying on the stop.
    if (i > 0) x = NextStop(x);
    // Each piece's box starts x pixels in and still ends at the text area's right edge.
    const QRect piece(area.left() + x, area.top(), area.width() - x, area.height());
    painter->drawText(piece, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces.at(i));
    x += item.fontMetrics.horizontalAdvance(pieces.at(i));
  }
  painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QSize plain = CutLineTipDelegate::sizeHint(option, index);
  // Takes the base width, subtracts the width of the raw text (with TABs measured as glyphs), and
  // adds the tab-stop width. The height is kept.
  return {plain.width() - item.fontMetrics.horizontalAdvance(item.text) + TextWidth(item, item.text), plain.height()};
}

int TabStopDelegate::TextWidth(const QStyleOptionViewItem& item, const QString& text) const {
  int x = 0;
  const QStringList pieces = text.split(QLatin1Char('\t'));
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    // The same stepping as paint, so the measured width and the drawn width agree.
    if (i > 0) x = NextStop(x);
    x += item.fontMetrics.horizontalAdvance(pieces.at(i));
  }
  return x;
}

}  // namespace korvix
