/*
 * Builds the Email Properties dialog and wires its four side buttons. The address and the message
 * are declared in one field table, which loads once both exist. Server Setup edits the document's
 * mail server settings through a nested dialog. Test checks what is typed and, if the check
 * passes, sends it at once through the reporter. OK runs the full check against the name list.
 */
#include "ui/properties/email_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/email_server_dlg.h"
#include "ui/properties/selector_fields.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Email Properties";
constexpr const char* kAddressLabel = "Send message to this email address";
constexpr const char* kMessageGroup = "Type in an email message including variables if needed:";
constexpr const char* kServerSetupText = "Email Server Setup";
constexpr const char* kGlobalsText = "Global Variables";
constexpr const char* kLabelsText = "Object ID Labels";
constexpr const char* kTestText = "Test";
constexpr int kWidthUnits = 316;
constexpr int kHeightUnits = 175;

}  // namespace

CEmailDlg::CEmailDlg(QWidget* parent, MessageSink& messages, CKorvixDoc& doc, EmailReporter& reports,
                     const EmailFields& fields, std::string namelist)
    : PropertyDialog(parent, messages, kCaption, kEmailHelpTopic),
      m_doc(doc),
      m_reports(reports),
      m_namelist(std::move(namelist)) {
  DeleteButton()->hide();
  Body()->addWidget(new QLabel(kAddressLabel, this));
  // The address is declared with AddCleaned, so its cleaned text is shown back, and a refusal of
  // Address focuses this edit.
  m_address =
      m_table.AddCleaned<&EmailFields::address>(new Latin1LineEdit(kEmailAddressLimit, this), EmailField::Address);
  Body()->addWidget(m_address);

  auto* group = new QGroupBox(kMessageGroup, this);
  auto* grouplayout = new QVBoxLayout(group);
  // Plain Add, so ShowCleaned leaves the message exactly as typed.
  m_text = m_table.Add<&EmailFields::text>(new Latin1TextEdit(group), EmailField::Text);
  grouplayout->addWidget(m_text);
  // Stretch factor 1 gives the message group any extra height when the dialog grows.
  Body()->addWidget(group, 1);

  auto* row = new QHBoxLayout;
  m_serversetup = AddSideButton(kServerSetupText, this, row);
  m_globals = AddSideButton(kGlobalsText, this, row);
  m_labels = AddSideButton(kLabelsText, this, row);
  m_test = AddSideButton(kTestText, this, row);
  Body()->addLayout(row);
  m_table.Load(fields);

  connect(m_serversetup, &QPushButton::clicked, this, &CEmailDlg::OnServerSetup);
  // Both helpers receive the message edit, so whatever they insert goes into the body; the label
  // references are drawn from the name list the dialog was given.
  connect(m_globals, &QPushButton::clicked, this, [this] { ShowGlobalVariables(this, m_text); });
  connect(m_labels, &QPushButton::clicked, this, [this] { InsertLabelReference(m_text, m_namelist); });
  connect(m_test, &QPushButton::clicked, this, &CEmailDlg::OnTest);
  // The size is 316 by 175 dialog units, converted through DialogUnitsX and DialogUnitsY against
  // this dialog.
  resize(DialogUnitsX(this, kWidthUnits), DialogUnitsY(this, kHeightUnits));
}

void CEmailDlg::OnOK() {
  EndChecked(m_table, [this](EmailFields& fields) { return CheckEmailFields(fields, m_namelist, Messages()); });
}

// The settings are edited on a copy, so Cancel there leaves the project as
// it was.
void CEmailDlg::OnServerSetup() {
  CEmailServerDlg server(this, Messages(), LoadEmailServerFields(m_doc.m_emailserver));
  if (server.exec() != QDialog::Accepted) return;
  // This is reached only on Accepted, so a cancelled setup leaves both the settings and the
  // document's modified flag untouched.
  StoreEmailServerFields(server.Fields(), m_doc.m_emailserver);
  m_doc.SetModifiedFlag();
}

// The text goes out as typed, its label references unexpanded, so the user
// sees what the action will send.
void CEmailDlg::OnTest() {
  EmailFields fields = m_table.Read();
  // Test runs ExchangeEmailFields, not CheckEmailFields, so the name list plays no part here.
  const OkCheck<EmailField> check = ExchangeEmailFields(fields, Messages());
  if (!check.Accepted()) {
    // FocusOf gives null for an undeclared field, and then the focus stays where it is.
    FocusField(m_table.FocusOf(*check.focus));
    return;
  }
  // Only the address is declared cleaned, so only it changes on screen; the cleaned address is
  // also the one that gets sent.
  m_table.ShowCleaned(fields);
  m_reports.SendEmailReport(fields.address, fields.text);
}

}  // namespace korvix
