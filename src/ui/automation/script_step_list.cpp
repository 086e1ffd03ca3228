/*
 * Builds and refills the single-selection step lists, whose lines use tab stops measured in dialog
 * units. A refill keeps the scroll position and selects one line or none.
 */
#include "ui/automation/script_step_list.h"

#include <QListWidget>
#include <QScrollBar>

#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1.h"
#include "ui/kit/tab_stop_delegate.h"

namespace korvix {

QListWidget* NewTabbedList(QWidget* dialog, int tabunits) {
  auto* list = new QListWidget(dialog);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setItemDelegate(new TabStopDelegate(DialogUnitsX(dialog, tabunits), list));
  return list;
}

void FillScriptStepList(QListWidget& list, const std::vector<std::string>& lines, int select) {
  const int top = list.verticalScrollBar()->value();
  list.clear();
  for (const std::string& line : lines) list.addItem(ToQString(line));
  // Laid out now, so that the scroll range already fits the new lines.
  list.doItemsLayout();
  list.verticalScrollBar()->setValue(top);
  // A select outside 0..count-1, such as -1 or a row past the end, clears both the current row and
  // the selection, so no old row stays marked.
  if (select >= 0 && select < list.count()) {
    list.setCurrentRow(select, QItemSelectionModel::ClearAndSelect);
  } else {
    list.setCurrentRow(-1);
    list.clearSelection();
  }
}

}  // namespace korvix
