/*
 * Shows a fixed-size dialog with a framed list of text lines, and leaves to a subclass which lines
 * may be chosen and what choosing one keeps. The constructor builds the list, Cancel and Select,
 * and wires their signals. Selection changes pass through OnSelectionChange, which asks
 * IsChoosable and enables Select only for a choosable line. Select passes through OnSelect, which
 * hands the line to Choose and then accepts. F1 is caught in keyPressEvent to open the help topic
 * copied from the look.
 */
#include "ui/properties/selector_list_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1.h"
#include "ui/kit/tab_stop_delegate.h"
#include "ui/shell/help.h"

namespace korvix {

namespace {
constexpr const char* kCancelText = "Cancel";
constexpr const char* kSelectText = "Select";
}  // namespace

SelectorListDialog::SelectorListDialog(QWidget* parent, const SelectorLook& look, const std::vector<std::string>& lines)
    : QDialog(parent), m_helptopic(look.helptopic) {
  setWindowTitle(QString::fromLatin1(look.caption));

  auto* box = new QGroupBox(QString::fromLatin1(look.grouptitle));
  m_list = new QListWidget;
  // The tab stop is given in dialog units and converted to pixels for this dialog, so
  // TAB-separated parts of each line start at the same column.
  m_list->setItemDelegate(new TabStopDelegate(DialogUnitsX(this, look.tabstop), m_list));
  for (const std::string& line : lines) m_list->addItem(ToQString(line));
  auto* inbox = new QVBoxLayout(box);
  inbox->addWidget(m_list);

  m_cancel = new QPushButton(QString::fromLatin1(kCancelText));
  // A focused auto-default button would take over Enter, so Cancel is kept from becoming the
  // default and Enter stays with Select.
  m_cancel->setAutoDefault(false);
  m_select = new QPushButton(QString::fromLatin1(kSelectText));
  m_select->setDefault(true);
  // Select stays disabled until OnSelectionChange sees a choosable line selected.
  m_select->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(m_cancel);
  buttons->addWidget(m_select);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box, 1);
  layout->addLayout(buttons);
  setFixedSize(DialogUnitsX(this, look.width), DialogUnitsY(this, look.height));

  connect(m_list, &QListWidget::itemSelectionChanged, this, &SelectorListDialog::OnSelectionChange);
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_select, &QPushButton::clicked, this, &SelectorListDialog::OnSelect);
}

// A line that cannot be chosen does not stay selected, so the user never
// sees a selection that Select would refuse.
void SelectorListDialog::OnSelectionChange() {
  const QList<QListWidgetItem*> selected = m_list->selectedItems();
  if (selected.isEmpty()) {
    m_select->setEnabled(false);
  } else if (IsChoosable(FromQString(selected.first()->text()))) {
    m_select->setEnabled(true);
  } else {
    // Clearing the selection emits itemSelectionChanged again at once, and that call finds nothing
    // selected and disables Select.
    m_list->clearSelection();
  }
}

void SelectorListDialog::OnSelect() {
  const QList<QListWidgetItem*> selected = m_list->selectedItems();
  // With nothing selected there is no line to hand to Choose, so the dialog stays open.
  if (selected.isEmpty()) return;
  Choose(FromQString(selected.first()->text()));
  accept();
}

void SelectorListDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    // Focus moves to Cancel before the help page opens.
    m_cancel->setFocus(Qt::ShortcutFocusReason);
    ShowHelpTopic(m_helptopic);
    return;
  }
  // Every other key, Escape and Enter included, gets the usual QDialog handling.
  QDialog::keyPressEvent(event);
}

}  // namespace korvix
