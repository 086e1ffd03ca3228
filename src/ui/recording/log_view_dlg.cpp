/*
 * Lays out a table view over a LogTableModel, a wrapped note and OK/Cancel buttons, both of which
 * only close the editor. The window size is read from the profile when the dialog is built and
 * written back when it is destroyed while visible. SetTable swaps in a new model and applies the
 * stored column widths. Callers use KeepMinimumWidths to push narrow columns back out and
 * StoreWidths to collect the dragged widths.
 */
#include "ui/recording/log_view_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/recording/log_table_model.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Data Log View";
constexpr const char* kNoteText =
    "Adjust the column widths by dragging on the title boarders with the left mouse button. These settings will be "
    "used when printing the log report.";
constexpr const char* kDimensionsSection = "LogViewDimensions";
constexpr const char* kWidthKey = "Width";
constexpr const char* kHeightKey = "Height";
// The narrowest allowed column is this text's advance in the header's font.
constexpr const char* kNarrowestText = "XXX";
constexpr int kTemplateWidth = 560;
constexpr int kTemplateHeight = 380;
// The window's minimum is 60 percent of the template size: 560 * 60 / 100 = 336 wide and 380 * 60
// / 100 = 228 tall.
constexpr int kMinimumPercent = 60;
constexpr int kDefaultColumnWidth = 70;

}  // namespace

CLogViewDlg::CLogViewDlg(QWidget* mainwindow, Profile& profile)
    : ModelessEditorDialog(mainwindow), m_profile(profile), m_table(new QTableView), m_note(new QLabel(kNoteText)) {
  setWindowTitle(kCaption);
  setSizeGripEnabled(true);
  m_table->setSortingEnabled(false);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->verticalHeader()->hide();
  QHeaderView* header = m_table->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setSectionsClickable(false);
  // The header is also kept from making any section narrower than MinimumColumnWidth.
  header->setMinimumSectionSize(MinimumColumnWidth());
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  m_note->setWordWrap(true);
  m_note->setAlignment(Qt::AlignCenter);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // OK and Cancel do the same thing here, because column widths are collected by the caller
  // through StoreWidths, not by the buttons.
  connect(buttons, &QDialogButtonBox::accepted, this, &CLogViewDlg::CloseEditor);
  connect(buttons, &QDialogButtonBox::rejected, this, &CLogViewDlg::CloseEditor);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_table, 1);
  layout->addWidget(m_note, 0, Qt::AlignHCenter);
  layout->addWidget(buttons);
  // A wrapped label placed by alignment gets its one-line height unless told.
  m_note->setFixedWidth(kTemplateWidth * 3 / 4);
  // The note is 560 * 3 / 4 = 420 pixels wide. Its minimum height is the height the label needs to
  // wrap at that width.
  m_note->setMinimumHeight(m_note->heightForWidth(m_note->width()));
  setMinimumSize(kTemplateWidth * kMinimumPercent / 100, kTemplateHeight * kMinimumPercent / 100);
  // When the profile holds no saved size, the window opens at the 560 by 380 template size.
  resize(m_profile.GetProfileInt(kDimensionsSection, kWidthKey, kTemplateWidth),
         m_profile.GetProfileInt(kDimensionsSection, kHeightKey, kTemplateHeight));
}

// The destructor calls DestroyWindow too, so a dialog destroyed without being closed still saves
// its size.
CLogViewDlg::~CLogViewDlg() { DestroyWindow(); }

void CLogViewDlg::DestroyWindow() {
  // Only a visible window's frame width and height are written to the profile.
  if (isVisible()) {
    m_profile.WriteProfileInt(kDimensionsSection, kWidthKey, frameGeometry().width());
    m_profile.WriteProfileInt(kDimensionsSection, kHeightKey, frameGeometry().height());
  }
  ModelessEditorDialog::DestroyWindow();
}

int CLogViewDlg::MinimumColumnWidth() const {
  return m_table->horizontalHeader()->fontMetrics().horizontalAdvance(kNarrowestText);
}

void CLogViewDlg::SetTable(LogTable table, const std::array<int, kLogColumnCount>& widths) {
  const int columns = static_cast<int>(table.Titles().size());
  // The previous model is deleted before the new one is set. On the first call m_model is null,
  // and deleting it does nothing.
  delete m_model;
  m_model = new LogTableModel(std::move(table), this);
  m_table->setModel(m_model);
  QHeaderView* header = m_table->horizontalHeader();
  for (int c = 0; c < columns; ++c) {
    // For example, with 12 titles and kLogColumnCount at 10, columns 0 to 9 take widths[0..9] and
    // columns 10 and 11 start at 70.
    header->resizeSection(c, c < kLogColumnCount ? widths[static_cast<std::size_t>(c)] : kDefaultColumnWidth);
  }
}

void CLogViewDlg::KeepMinimumWidths() {
  QHeaderView* header = m_table->horizontalHeader();
  const int minimum = MinimumColumnWidth();
  for (int c = 0; c < header->count(); ++c) {
    // Columns are only ever widened here, never narrowed.
    if (header->sectionSize(c) < minimum) header->resizeSection(c, minimum);
  }
}

bool CLogViewDlg::StoreWidths(std::array<int, kLogColumnCount>& widths) const {
  const QHeaderView* header = m_table->horizontalHeader();
  bool changed = false;
  // The loop stops at the header's column count or at the array's size, whichever is smaller.
  // Columns past the array's end are never stored.
  for (int c = 0; c < header->count() && c < kLogColumnCount; ++c) {
    int& stored = widths[static_cast<std::size_t>(c)];
    // A width equal to the stored one is skipped, so `changed` is true only when some column
    // really moved.
    if (header->sectionSize(c) == stored) continue;
    stored = header->sectionSize(c);
    changed = true;
  }
  return changed;
}

}  // namespace korvix
