#pragma once

#include "properties/email_properties.h"
#include "ui/properties/property_dialog.h"

class QComboBox;

namespace korvix {

class Latin1LineEdit;

// "Email Server Setup": how the project's reports reach its mail server.
class CEmailServerDlg final : public PropertyDialog {
  Q_OBJECT

public:
  CEmailServerDlg(QWidget* parent, MessageSink& messages, const EmailServerFields& fields);

  // What OK accepted, as its check cleaned it; empty before.
  EmailServerFields Fields() const { return m_table.Accepted(); }
  // The declarations of the controls.
  const auto& Table() const { return m_table; }

  Latin1LineEdit* m_server;
  Latin1LineEdit* m_port;
  QComboBox* m_encryption;
  Latin1LineEdit* m_user;
  Latin1LineEdit* m_password;
  Latin1LineEdit* m_sendername;
  Latin1LineEdit* m_senderemail;
  Latin1LineEdit* m_replyto;

private:
  void OnOK() override;

  FieldTable<EmailServerFields, EmailServerField> m_table;
};

}  // namespace korvix
