/*
 * Builds the modal dialog that edits one conditional Script step's expression and checks it on OK.
 * The expression lives in a FieldTable that loads the incoming text into its text edit and, once
 * the check passes, keeps the accepted value that Expression returns. Side buttons open the
 * expression examples, show the Global Variables, or insert an Object ID Label reference taken
 * from the name list into the edit.
 */
#include "ui/automation/script_conditional_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "automationedit/script_step_properties.h"
#include "ui/automation/expression_examples_dlg.h"
#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/selector_fields.h"

namespace korvix {

namespace {
constexpr const char* kCaption = "Script Conditional Properties";
constexpr const char* kHelpTopic = "Function.htm";
constexpr const char* kExpressionGroup = "Type in an expression to be evaluated:";
constexpr const char* kExamplesText = "Expression Examples";
constexpr const char* kGlobalsText = "Global Variables";
constexpr const char* kLabelsText = "Object ID Labels";
constexpr int kFieldWidthUnits = 260;
constexpr int kFieldHeightUnits = 60;
}  // namespace

CScriptConditionalDlg::CScriptConditionalDlg(QWidget* parent, MessageSink& messages, const std::string& explain,
                                             const std::string& expression, std::string namelist)
    : PropertyDialog(parent, messages, kCaption, kHelpTopic),
      m_namelist(std::move(namelist)),
      m_edit(m_table.AddCleaned<>(new Latin1TextEdit, ScriptConditionalField::Expression)) {
  // The inherited Delete button is not offered in this dialog.
  DeleteButton()->hide();
  Body()->addWidget(new QLabel(ToDisplayText(explain), this));
  auto* group = new QGroupBox(kExpressionGroup, this);
  auto* column = new QVBoxLayout(group);
  m_table.Load(expression);
  m_edit->setMinimumSize(DialogUnitsX(this, kFieldWidthUnits), DialogUnitsY(this, kFieldHeightUnits));
  column->addWidget(m_edit);
  // Stretch factor 1 gives the expression group any extra height when the dialog grows.
  Body()->addWidget(group, 1);
  auto* row = new QHBoxLayout;
  QPushButton* examples = AddSideButton(kExamplesText, this, row);
  QPushButton* globals = AddSideButton(kGlobalsText, this, row);
  QPushButton* labels = AddSideButton(kLabelsText, this, row);
  row->addStretch(1);
  Body()->addLayout(row);
  connect(examples, &QPushButton::clicked, this, [this] {
    CExpressionExamplesDlg(this).exec();
    // Focus goes back to OK after the examples window closes.
    OkButton()->setFocus();
  });
  connect(globals, &QPushButton::clicked, this, [this] { ShowGlobalVariables(this, OkButton()); });
  connect(labels, &QPushButton::clicked, this, [this] { InsertLabelReference(m_edit, m_namelist); });
}

void CScriptConditionalDlg::OnOK() {
  // The check receives the expression by reference and may rewrite it, which is what Expression
  // later returns; RefusedUnless ties a failed check to the Expression field.
  EndChecked(m_table, [this](std::string& expression) {
    return RefusedUnless(CheckScriptConditionalText(Messages(), expression, m_namelist),
                         ScriptConditionalField::Expression);
  });
}

}  // namespace korvix
