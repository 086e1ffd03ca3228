#pragma once

#include <string>

#include "automationedit/script_step_properties.h"
#include "ui/properties/property_dialog.h"

namespace korvix {

class Latin1TextEdit;

// "Script Conditional Properties": the expression of an IF, Else IF or
// Exit Loop IF step, under the text that explains when it holds.
class CScriptConditionalDlg final : public PropertyDialog {
  Q_OBJECT

public:
  CScriptConditionalDlg(QWidget* parent, MessageSink& messages, const std::string& explain,
                        const std::string& expression, std::string namelist);

  // What OK accepted, as its check cleaned it; empty before.
  std::string Expression() const { return m_table.Accepted(); }
  // The declarations of the controls.
  const auto& Table() const { return m_table; }

  Latin1TextEdit* ExpressionField() const { return m_edit; }

protected:
  void OnOK() override;

private:
  std::string m_namelist;
  FieldTable<std::string, ScriptConditionalField> m_table;
  Latin1TextEdit* m_edit;
};

}  // namespace korvix
