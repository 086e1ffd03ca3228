/*
 * Builds the window every list editor shares: the list box, the Modify buttons, optional extra
 * request buttons, and Close. Each button only sets an int request flag through ConnectRequest,
 * and the editor's requests serve those flags. Edit, Delete, Copy and Paste follow SetEnables,
 * while New and the text-file buttons sit in m_unconditional and are greyed only by HoldRequests.
 * Fill rebuilds the list and reselects a line by its text.
 */
#include "ui/automation/list_editor_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/kit/cut_line_tips.h"
#include "ui/kit/latin1.h"
#include "ui/shell/help.h"

namespace korvix {

namespace {
constexpr char kSelectionGroup[] = "Selection List";
constexpr char kModifyGroup[] = "Modify";
constexpr char kNewText[] = "New";
constexpr char kEditText[] = "Edit";
constexpr char kDeleteText[] = "Delete";
constexpr char kCopyText[] = "Copy";
constexpr char kPasteText[] = "Paste";
constexpr char kCloseText[] = "Close";
constexpr char kExportText[] = "Export";
constexpr char kImportText[] = "Import";
}  // namespace

// The widgets are created without a parent and become children of this dialog once the layouts
// holding them are installed on it.
ListEditorDialog::ListEditorDialog(QWidget* mainwindow, const char* caption, const char* helppage)
    : ModelessEditorDialog(mainwindow),
      m_list(new QListWidget),
      m_edit(new QPushButton(kEditText)),
      m_delete(new QPushButton(kDeleteText)),
      m_copy(new QPushButton(kCopyText)),
      m_paste(new QPushButton(kPasteText)),
      m_side(new QVBoxLayout) {
  setWindowTitle(caption);
  auto* selection = new QGroupBox(kSelectionGroup);
  (new QVBoxLayout(selection))->addWidget(m_list);
  auto* modify = new QGroupBox(kModifyGroup);
  auto* buttons = new QVBoxLayout(modify);
  auto* newbutton = new QPushButton(kNewText);
  m_unconditional.push_back(newbutton);
  for (QPushButton* button : {newbutton, m_edit, m_delete, m_copy, m_paste}) buttons->addWidget(button);
  m_side->addWidget(modify);
  // The stretch stays last in m_side. AddRequestButton inserts before it, so extra buttons stack
  // under Modify.
  m_side->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addWidget(selection, 1);
  columns->addLayout(m_side);
  auto* close = new QPushButton(kCloseText);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(close, 0, Qt::AlignRight);

  ConnectRequest(newbutton, m_newrequest);
  ConnectRequest(m_edit, m_editrequest);
  ConnectRequest(m_delete, m_deleterequest);
  ConnectRequest(m_copy, m_copyrequest);
  ConnectRequest(m_paste, m_pasterequest);
  // A double-click asks for Edit only while requests are not held and a line is selected.
  connect(m_list, &QAbstractItemView::doubleClicked, this, [this] {
    if (!m_held && SelectedLine()) RaiseRequest(m_editrequest);
  });
  ShowCutLinesAsTips(m_list);
  SetCloseButton(close);
  AddHelpKey(this, helppage);
}

void ListEditorDialog::AddTextFileButtons(int& exportrequest, int& importrequest) {
  AddRequestButton(kExportText, exportrequest);
  AddRequestButton(kImportText, importrequest);
}

void ListEditorDialog::AddRequestButton(const char* text, int& flag) {
  auto* button = new QPushButton(text);
  m_unconditional.push_back(button);
  // Inserting at count()-1 puts the button just above the trailing stretch. For example, with
  // Modify and the stretch the count is 2, so Export goes in at 1; the count is then 3, so Import
  // goes in at 2.
  m_side->insertWidget(m_side->count() - 1, button);
  ConnectRequest(button, flag);
}

void ListEditorDialog::Fill(const std::vector<std::string>& lines, const std::optional<std::string>& selected) {
  m_list->clear();
  // Row -1 means no match. Only the first line equal to `selected` is chosen, so a duplicate
  // further down is never selected.
  int row = -1;
  for (const std::string& line : lines) {
    if (row < 0 && selected && line == *selected) row = m_list->count();
    m_list->addItem(ToQString(line));
  }
  // With no match, setCurrentRow(-1) drops the current row, and clearSelection makes sure no line
  // stays selected.
  m_list->setCurrentRow(row);
  if (row < 0) m_list->clearSelection();
}

std::optional<std::string> ListEditorDialog::SelectedLine() const {
  const QList<QListWidgetItem*> items = m_list->selectedItems();
  if (items.isEmpty()) return std::nullopt;
  // Only the first selected item counts.
  return FromQString(items.front()->text());
}

void ListEditorDialog::HoldRequests(bool held) {
  m_held = held;
  for (QPushButton* button : m_unconditional) button->setEnabled(!held);
  // Holding also greys the selection buttons. Releasing re-enables only the unconditional buttons
  // and leaves the others for the next SetEnables.
  if (held) SetEnables(false, false);
}

void ListEditorDialog::SetEnables(bool selection, bool paste) {
  m_edit->setEnabled(selection);
  m_delete->setEnabled(selection);
  m_copy->setEnabled(selection);
  m_paste->setEnabled(paste);
}

}  // namespace korvix
