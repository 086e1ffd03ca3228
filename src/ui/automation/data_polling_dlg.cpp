/*
 * Edits the polling delay, wait and retry count through a FieldTable that ties each edit to a
 * PollingFields member and a PollingField identifier. The table loads the given values once the
 * layout is built. "Use Default" reloads the edits from DefaultPollingFields, and OK passes the
 * table to EndChecked with CheckPollingFields as the check.
 */
#include "ui/automation/data_polling_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/kit/latin1_edits.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Data Polling Properties";
constexpr const char* kHelpTopic = "PollingSetup.htm";
constexpr const char* kIntroText =
    "These settings are provided  to fine tune the data polling function. In most cases, default settings "
    "will be adequate.";
constexpr const char* kDelayLabel = "Delay between each polling command";
constexpr const char* kWaitLabel = "Maximum time to wait for a response";
constexpr const char* kRetriesLabel = "Number of retries before error message";
constexpr const char* kMillisecondsUnit = "mS";
constexpr const char* kUseDefaultText = "Use Default";
constexpr int kFieldWidth = 90;

// Every number edit is right-aligned and fixed at 90 pixels wide.
Latin1LineEdit* NumberEdit(QWidget* parent) {
  auto* edit = new Latin1LineEdit(0, parent);
  edit->setAlignment(Qt::AlignRight);
  edit->setFixedWidth(kFieldWidth);
  return edit;
}

}  // namespace

// These initialisers call into m_table, which is declared before the edits and so is already
// constructed here.
CDataPollingDlg::CDataPollingDlg(QWidget* parent, MessageSink& messages, const PollingFields& fields)
    : PropertyDialog(parent, messages, kCaption, kHelpTopic),
      m_delay(m_table.Add<&PollingFields::m_delay>(NumberEdit(this), PollingField::Delay)),
      m_wait(m_table.Add<&PollingFields::m_wait>(NumberEdit(this), PollingField::Wait)),
      m_retries(m_table.Add<&PollingFields::m_retries>(NumberEdit(this), PollingField::Retries)),
      m_usedefault(new QPushButton(kUseDefaultText, this)) {
  // Polling settings have nothing to delete, so the base dialog's Delete is hidden.
  DeleteButton()->hide();
  auto* intro = new QLabel(kIntroText, this);
  intro->setWordWrap(true);
  Body()->addWidget(intro);
  auto* grid = new QGridLayout;
  const struct {
    const char* label;
    Latin1LineEdit* edit;
    const char* unit;
  } rows[] = {{kDelayLabel, m_delay, kMillisecondsUnit},
              {kWaitLabel, m_wait, kMillisecondsUnit},
              {kRetriesLabel, m_retries, ""}};
  // Each row fills three grid columns. The retry row gets an empty unit label, so its edit lines
  // up with the two millisecond rows.
  int row = 0;
  for (const auto& r : rows) {
    grid->addWidget(new QLabel(r.label, this), row, 0);
    grid->addWidget(r.edit, row, 1);
    grid->addWidget(new QLabel(r.unit, this), row, 2);
    ++row;
  }
  Body()->addLayout(grid);
  auto* defaults = new QHBoxLayout;
  // Turning off auto-default stops this button from becoming the default when it takes focus, so
  // Enter does not reset the fields.
  m_usedefault->setAutoDefault(false);
  defaults->addWidget(m_usedefault);
  defaults->addStretch(1);
  Body()->addLayout(defaults);
  Body()->addStretch(1);
  // The values are loaded only after all three edits are registered and laid out.
  m_table.Load(fields);
  // Defaults replace only what the edits show; nothing counts as accepted until OK passes the
  // check.
  connect(m_usedefault, &QPushButton::clicked, this, [this] { m_table.Load(DefaultPollingFields()); });
}

Latin1LineEdit* CDataPollingDlg::FieldEdit(PollingField field) const {
  // Returns the widget the table registered for `field`, or null if that widget is not a
  // Latin1LineEdit.
  return qobject_cast<Latin1LineEdit*>(m_table.FocusOf(field));
}

void CDataPollingDlg::OnOK() {
  EndChecked(m_table, [this](const PollingFields& fields) {
    return OkCheck<PollingField>{CheckPollingFields(Messages(), fields)};
  });
}

}  // namespace korvix
