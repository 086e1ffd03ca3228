#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace korvix {

// Draws a list's lines as usual and shows a line that is cut at the list's
// edge whole as its tooltip.
class CutLineTipDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

protected:
  // How wide the line's text is drawn.
  virtual int TextWidth(const QStyleOptionViewItem& item, const QString& text) const;
};

// Gives `list` the delegate above.
void ShowCutLinesAsTips(QAbstractItemView* list);

}  // namespace korvix
