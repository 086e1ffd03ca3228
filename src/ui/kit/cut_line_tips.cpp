/*
 * Shows a list line's whole text as its tooltip only when the line is drawn cut off at the item's
 * or the viewport's right edge; a line that fits gets the base delegate's usual tooltip.
 */
#include "ui/kit/cut_line_tips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QToolTip>
#include <algorithm>

namespace korvix {

namespace {

// The line as one reads it: its indenting tabs gone, the others blanks.
QString Readable(QString text) {
  // "\t\tA\tB" becomes "A B": leading tabs are dropped and each inner tab becomes one blank.
  text.remove(QRegularExpression(QStringLiteral("^\t+")));
  return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

}  // namespace

bool CutLineTipDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip || !index.isValid())
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QRect area = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
  const int shownright = std::min(area.right(), view->viewport()->rect().right());
  // Example: text starting at x 10 and 100 pixels wide ends at 109; with the viewport's right edge
  // at 99 it is cut, so the whole-text tip shows.
  if (area.left() + TextWidth(item, item.text) - 1 <= shownright) {
    QToolTip::hideText();
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }
  QToolTip::showText(event->globalPos(), Readable(item.text), view->viewport(), option.rect);
  return true;
}

int CutLineTipDelegate::TextWidth(const QStyleOptionViewItem& item, const QString& text) const {
  return item.fontMetrics.horizontalAdvance(text);
}

void ShowCutLinesAsTips(QAbstractItemView* list) { list->setItemDelegate(new CutLineTipDelegate(list)); }

}  // namespace korvix
