/*
 * Builds the Variable Properties dialog, in which a field table binds the ID label edit, the
 * format and decimals combos and the reset checkbox to VariableFields and loads them. OK accepts
 * only after the variable check, which is given the document and this variable's index. Choosing
 * another format lets DecimalsForFormat pick the decimals for it, and enables the decimals combo
 * only where the format allows them.
 */
#include "ui/automation/variable_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>

#include "ui/kit/latin1_edits.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Variable Properties";
constexpr const char* kHelpTopic = "LocalVariable.htm";
constexpr const char* kConfigurationGroup = "Configuration";
constexpr const char* kIdLabelLabel = "Object ID Label";
constexpr const char* kFormatLabel = "Object Format";
constexpr const char* kDecimalsLabel = "Decimal Point";
constexpr const char* kResetText = "Reset when start/stop run loop";
constexpr int kIdLabelLimit = 70;
// The order of these names decides which combo index each format loads and stores through the
// field table.
constexpr const char* kFormatNames[] = {"Number", "Text", "Counter", "Timer"};
// Entry n shows n decimal places, 0 to 7.
constexpr const char* kDecimalNames[] = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000", "0.0000000"};

using F = VariableFields;

}  // namespace

CVariableDlg::CVariableDlg(QWidget* parent, MessageSink& messages, const CKorvixDoc& doc, int index,
                           const VariableFields& fields)
    : PropertyDialog(parent, messages, kCaption, kHelpTopic), m_doc(doc), m_index(index) {
  auto* configuration = new QGroupBox(kConfigurationGroup, this);
  auto* form = new QFormLayout(configuration);
  m_idlabel =
      m_table.AddCleaned<&F::m_idlabel>(new Latin1LineEdit(kIdLabelLimit, configuration), VariableField::IdLabel);
  m_formatsel = m_table.Add<&F::m_formatsel>(new QComboBox(configuration));
  for (const char* name : kFormatNames) m_formatsel->addItem(name);
  m_decimalsel = m_table.Add<&F::m_decimalsel>(new QComboBox(configuration));
  for (const char* name : kDecimalNames) m_decimalsel->addItem(name);
  m_resetonrun = m_table.Add<&F::m_resetonrun>(new QCheckBox(kResetText, configuration));
  m_table.Load(fields);
  // Enabled here from the loaded format, because activated fires only on the user's own choice and
  // not on Load.
  m_decimalsel->setEnabled(DecimalsChoosable(fields.m_formatsel));
  form->addRow(kIdLabelLabel, m_idlabel);
  form->addRow(kFormatLabel, m_formatsel);
  form->addRow(kDecimalsLabel, m_decimalsel);
  form->addRow(m_resetonrun);
  Body()->addWidget(configuration);
  Body()->addStretch(1);
  connect(m_formatsel, &QComboBox::activated, this, &CVariableDlg::OnFormatChanged);
}

void CVariableDlg::OnFormatChanged(int format) {
  // The current decimals are passed so that DecimalsForFormat can keep them or replace them for
  // the new format.
  m_decimalsel->setCurrentIndex(DecimalsForFormat(format, m_decimalsel->currentIndex(), false));
  m_decimalsel->setEnabled(DecimalsChoosable(format));
}

void CVariableDlg::OnOK() {
  EndChecked(m_table, [this](VariableFields& fields) {
    // A failed check is reported against the ID label field.
    return RefusedUnless(CheckVariableFields(Messages(), m_doc, m_index, fields), VariableField::IdLabel);
  });
}

}  // namespace korvix
