/*
 * Builds the web logging property page. Each control is registered in m_table with its
 * WebLoggingFields member, and the checked ones also with their WebLoggingField id. The table then
 * loads fields into the controls, reads them back, and maps a failed check's focus to a control.
 * TakeFields is the path that OK and Test share: read, check with CheckWebLoggingFields, tidy,
 * show the tidied values and accept them. Test then tries the entered FTP settings through the
 * trial and shows its report.
 */
#include "ui/recording/web_logging_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "properties/data_exchange.h"
#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1.h"
#include "ui/kit/latin1_edits.h"
#include "ui/kit/wrapped_label.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Web Logging Properties";
constexpr const char* kServerGroup = "Server Access Setup";
constexpr const char* kPageGroup = "Web Page Attributes";
constexpr const char* kFtpAddressLabel = "FTP Address";
constexpr const char* kHostFolderLabel = "Host Folder";
constexpr const char* kUserNameLabel = "User Name";
constexpr const char* kPasswordLabel = "Password";
constexpr const char* kPortLabel = "Port";
constexpr const char* kHtmlFileLabel = "HTML File";
constexpr const char* kNthLabel = "Show every Nth data row";
constexpr const char* kRowsLabel = "Total number of data rows";
constexpr const char* kTitleRowsLabel = "Titles after this many rows";
constexpr const char* kForegroundLabel = "Foreground Color";
constexpr const char* kBackgroundLabel = "Background Color";
constexpr const char* kHeaderLabel = "Header";
constexpr const char* kFontSizeLabel = "Font Size used for data";
constexpr const char* kTestText = "Test";
constexpr const char* kTrialCaption = "Korvix";
constexpr const char* kNote =
    "Use the Data Logging Properties box to select the Screen Objects to be logged to a file, and how often it "
    "updates. \r\rThis log file will then be used to generate the HTML file which is uploaded to the web site "
    "listed above on a regular basis.";
// The note wraps at 120 dialog units, turned into pixels for this dialog by DialogUnitsX.
constexpr int kNoteWidthUnits = 120;
constexpr const char* kFontSizes[] = {"8", "9", "10", "12", "14", "16", "18", "20", "24", "28"};

using F = WebLoggingFields;
using Id = WebLoggingField;

// A text field is at least 24 of its font's average characters wide; `limit` is passed straight to
// Latin1LineEdit.
Latin1LineEdit* TextEdit(int limit, QWidget* parent) {
  auto* edit = new Latin1LineEdit(limit, parent);
  edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 24);
  return edit;
}

// A number field is at most as wide as six zeros in its font, plus 12 pixels.
Latin1LineEdit* NumberEdit(QWidget* parent) {
  auto* edit = new Latin1LineEdit(0, parent);
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  return edit;
}

}  // namespace

CWebLoggingDlg::CWebLoggingDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                               const WebLoggingFields& fields, FtpSettingsTrial trial)
    : PropertyDialog(parent, messages, kCaption, kWebLoggingHelpTopic), m_trial(std::move(trial)) {
  auto* server = new QGroupBox(kServerGroup, this);
  auto* serverlayout = new QVBoxLayout(server);
  auto* serverform = new QFormLayout;
  // Each Add returns the control it registers. The id given with it is what FocusOf uses to turn a
  // failed check's focus into this control.
  m_ftpaddress = m_table.Add<&F::ftpaddress>(TextEdit(kMaxWebLogTextLength, server), Id::FtpAddress);
  m_ftpfolder = m_table.Add<&F::ftpfolder>(TextEdit(kMaxWebLogTextLength, server), Id::FtpFolder);
  m_ftpuser = m_table.Add<&F::ftpuser>(TextEdit(kMaxWebLogTextLength, server), Id::FtpUser);
  m_ftppassword = m_table.Add<&F::ftppassword>(TextEdit(kMaxWebLogTextLength, server), Id::FtpPassword);
  // The password is entered with its characters masked.
  m_ftppassword->setEchoMode(QLineEdit::Password);
  m_ftpport = m_table.Add<&F::ftpport>(NumberEdit(server), Id::FtpPort);
  serverform->addRow(kFtpAddressLabel, m_ftpaddress);
  serverform->addRow(kHostFolderLabel, m_ftpfolder);
  serverform->addRow(kUserNameLabel, m_ftpuser);
  serverform->addRow(kPasswordLabel, m_ftppassword);
  serverform->addRow(kPortLabel, m_ftpport);
  serverlayout->addLayout(serverform);
  serverlayout->addWidget(NewWrappedLabel(ToDisplayText(kNote), DialogUnitsX(this, kNoteWidthUnits), server));
  serverlayout->addStretch(1);

  auto* page = new QGroupBox(kPageGroup, this);
  auto* pageform = new QFormLayout(page);
  m_webloghtml = m_table.Add<&F::webloghtml>(TextEdit(kMaxWebLogTextLength, page), Id::WebLogHtml);
  m_weblognth = m_table.Add<&F::weblognth>(NumberEdit(page), Id::Nth);
  m_weblogrows = m_table.Add<&F::weblogrows>(NumberEdit(page), Id::Rows);
  m_weblogtitlerows = m_table.Add<&F::weblogtitlerows>(NumberEdit(page), Id::TitleRows);
  // The colour swatches, the header text and the font size list are registered without an id.
  m_textcolor = m_table.Add<&F::weblogtextcolor>(new ColourSwatch(chooser, page));
  m_bgcolor = m_table.Add<&F::weblogbgcolor>(new ColourSwatch(chooser, page));
  m_title = m_table.Add<&F::weblogtitle>(TextEdit(0, page));
  m_fontsize = m_table.Add<&F::weblogfontsize>(new QComboBox(page));
  // The font sizes are added here, before Load at the end of the constructor fills the controls
  // from `fields`.
  for (const char* size : kFontSizes) m_fontsize->addItem(size);
  pageform->addRow(kHtmlFileLabel, m_webloghtml);
  pageform->addRow(kNthLabel, m_weblognth);
  pageform->addRow(kRowsLabel, m_weblogrows);
  pageform->addRow(kTitleRowsLabel, m_weblogtitlerows);
  pageform->addRow(kForegroundLabel, m_textcolor);
  pageform->addRow(kBackgroundLabel, m_bgcolor);
  pageform->addRow(kHeaderLabel, m_title);
  pageform->addRow(kFontSizeLabel, m_fontsize);

  auto* groups = new QHBoxLayout;
  groups->addWidget(server, 1);
  groups->addWidget(page, 1);
  Body()->addLayout(groups);

  // Settings are not an object: Test takes Delete's place in the buttons.
  m_testbutton = new QPushButton(kTestText, this);
  // With auto-default off, Enter in a field does not press Test.
  m_testbutton->setAutoDefault(false);
  // Test is inserted just before Delete in each box layout that holds the Delete button; Delete is
  // then hidden.
  for (QBoxLayout* column : findChildren<QBoxLayout*>()) {
    const int at = column->indexOf(DeleteButton());
    if (at >= 0) column->insertWidget(at, m_testbutton);
  }
  DeleteButton()->hide();
  connect(m_testbutton, &QPushButton::clicked, this, &CWebLoggingDlg::OnTest);

  // Load runs last, once every control, including the font size list, exists.
  m_table.Load(fields);
}

bool CWebLoggingDlg::TakeFields() {
  WebLoggingFields fields = m_table.Read();
  const OkCheck<WebLoggingField> check = CheckWebLoggingFields(fields, Messages());
  if (!check.Accepted()) {
    // The check names the field that failed, and focus moves to the control registered for it.
    FocusField(m_table.FocusOf(*check.focus));
    return false;
  }
  TidyWebLoggingFields(fields);
  // The tidied values are loaded back into the controls, so the dialog shows what is accepted.
  m_table.Load(fields);
  m_table.Accept(std::move(fields));
  return true;
}

void CWebLoggingDlg::OnOK() {
  // The dialog closes only when the fields pass the check.
  if (TakeFields()) EndOk();
}

void CWebLoggingDlg::OnTest() {
  // Test accepts the fields exactly as OK would, so a failed check stops the test, and after a
  // passing check Fields() holds the checked values.
  if (!TakeFields()) return;
  const WebLoggingFields fields = Fields();
  const FtpTarget target{fields.ftpaddress, fields.ftpfolder, fields.ftpuser, fields.ftppassword,
                         ParseIntegerEntry(fields.ftpport).value_or(0)};
  const WebLogTestReport report = m_trial(target);
  // The trial's report text is shown under the program's caption with the icon the report chose.
  Messages().Show(kTrialCaption, report.text, report.icon);
}

}  // namespace korvix
