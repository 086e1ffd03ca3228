/*
 * Builds the Email Server Setup dialog: a server access group and a sender group placed side by
 * side, with their controls declared in one field table and loaded once at the end. OK reads the
 * table and runs CheckEmailServerFields. On refusal it focuses the field the check names and keeps
 * the dialog open. On success it shows every cleaned member, stores the same fields as the
 * accepted value and ends the dialog. Callers such as the email dialog read Fields() only after
 * exec returns Accepted.
 */
#include "ui/properties/email_server_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <utility>

#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1_edits.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Email Server Setup";
constexpr const char* kAccessGroup = "Server Access Information";
constexpr const char* kSenderGroup = "Sender Information";
constexpr const char* kServerLabel = "SMTP Server";
constexpr const char* kPortLabel = "Server Port";
constexpr const char* kEncryptionLabel = "Encryption";
constexpr const char* kUserLabel = "User Name";
constexpr const char* kPasswordLabel = "Password";
constexpr const char* kNameLabel = "Name";
constexpr const char* kEmailLabel = "Email";
constexpr const char* kReplyToLabel = "Reply-To";
// The names are listed in combo index order, because the encryption member is stored as that
// index, with 0 standing for "None".
constexpr const char* kEncryptionNames[] = {"None", "TLS", "SSL"};
constexpr int kWidthUnits = 321;
constexpr int kHeightUnits = 137;

using F = EmailServerFields;
using Id = EmailServerField;

}  // namespace

CEmailServerDlg::CEmailServerDlg(QWidget* parent, MessageSink& messages, const EmailServerFields& fields)
    : PropertyDialog(parent, messages, kCaption, kEmailServerHelpTopic) {
  DeleteButton()->hide();
  auto* access = new QGroupBox(kAccessGroup, this);
  auto* accessform = new QFormLayout(access);
  m_server = m_table.Add<&F::server>(new Latin1LineEdit(kEmailServerTextLimit, access), Id::Server);
  m_port = m_table.Add<&F::port>(new Latin1LineEdit(0, access), Id::Port);
  // This is declared without a field id, so no refusal can move the focus to the encryption combo.
  m_encryption = m_table.Add<&F::encryption>(new QComboBox(access));
  // The items are added before Load, so Load's index finds them; on an empty combo setCurrentIndex
  // would leave it at -1.
  for (const char* name : kEncryptionNames) m_encryption->addItem(name);
  m_user = m_table.Add<&F::user>(new Latin1LineEdit(kEmailServerTextLimit, access), Id::User);
  m_password = m_table.Add<&F::password>(new Latin1LineEdit(kEmailServerTextLimit, access), Id::Password);
  // Echo mode only masks the display; the text still goes through Text() like any other field.
  m_password->setEchoMode(QLineEdit::Password);
  accessform->addRow(kServerLabel, m_server);
  accessform->addRow(kPortLabel, m_port);
  accessform->addRow(kEncryptionLabel, m_encryption);
  accessform->addRow(kUserLabel, m_user);
  accessform->addRow(kPasswordLabel, m_password);

  auto* sender = new QGroupBox(kSenderGroup, this);
  auto* senderform = new QFormLayout(sender);
  m_sendername = m_table.Add<&F::sendername>(new Latin1LineEdit(kEmailServerTextLimit, sender), Id::SenderName);
  m_senderemail = m_table.Add<&F::senderemail>(new Latin1LineEdit(kEmailServerTextLimit, sender), Id::SenderEmail);
  m_replyto = m_table.Add<&F::replyto>(new Latin1LineEdit(kEmailServerTextLimit, sender), Id::ReplyTo);
  senderform->addRow(kNameLabel, m_sendername);
  senderform->addRow(kEmailLabel, m_senderemail);
  senderform->addRow(kReplyToLabel, m_replyto);

  auto* groups = new QHBoxLayout;
  groups->addWidget(access);
  // AlignTop keeps the three-row sender group at the top rather than spread to the height of the
  // five-row access group.
  groups->addWidget(sender, 0, Qt::AlignTop);
  Body()->addLayout(groups);
  // The stretch takes the extra height below the groups, so the groups keep their natural size.
  Body()->addStretch(1);
  m_table.Load(fields);
  resize(DialogUnitsX(this, kWidthUnits), DialogUnitsY(this, kHeightUnits));
}

// The cleaned texts are shown only once they pass: a refused entry stays
// as the user typed it.
void CEmailServerDlg::OnOK() {
  EmailServerFields fields = m_table.Read();
  const OkCheck<EmailServerField> check = CheckEmailServerFields(fields, Messages());
  if (!check.Accepted()) {
    FocusField(m_table.FocusOf(*check.focus));
    return;
  }
  // Load rather than ShowCleaned, so every member is shown as cleaned, not only those declared
  // cleaned.
  m_table.Load(fields);
  // This comes after Load because Load reads from fields before they are moved into the table.
  m_table.Accept(std::move(fields));
  EndOk();
}

}  // namespace korvix
