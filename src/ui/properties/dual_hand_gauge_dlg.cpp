/*
 * Builds the Dual Hand Gauge dialog. The gauge texts and the Data Conversion column come from
 * shared helpers, and a Configuration group adds the dial factor, sub marks and two check boxes,
 * all declared in one field table. The table loads the record once every control is declared.
 * After that the Output base is pinned to index kDecimalIndex and disabled. OK moves the focus off
 * the fields and ends through EndChecked with the dual hand gauge check, which also sees the
 * project's name list.
 */
#include "ui/properties/dual_hand_gauge_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "properties/mark_choices.h"
#include "ui/kit/latin1_edits.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Dual Hand Gauge Properties";
constexpr const char* kConfigurationGroup = "Configuration";
constexpr const char* kDialFactorLabel = "Dial Factor";
constexpr const char* kShowFactorText = "Show Factor";
constexpr const char* kSubMarksLabel = "Sub Marks";
constexpr const char* kShowValuesText = "Show Values";
constexpr int kDecimalIndex = 0;

using F = DualHandGaugeFields;

}  // namespace

CDualHandGaugeDlg::CDualHandGaugeDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                                     const DualHandGaugeFields& fields, std::string namelist)
    : GaugeTextsDlg(parent, messages, kCaption, kDualHandGaugeHelpTopic, chooser, std::move(namelist)) {
  DeclareGaugeTexts<&F::texts>(m_table, m_texts);
  QVBoxLayout* middle = NewConversionColumn(m_conversion);
  DeclareConversion<&F::conversion>(m_table, m_conversion);

  auto* configuration = new QGroupBox(kConfigurationGroup, this);
  auto* form = new QFormLayout(configuration);
  m_dialfactor = m_table.Add<&F::dialfactor>(NamesCombo(configuration, kDialFactorNames));
  m_showfactor = m_table.Add<&F::showfactor>(new QCheckBox(kShowFactorText, configuration));
  m_submarks = m_table.Add<&F::submarks>(CountCombo(configuration, 1, kMostGaugeSubMarks));
  m_showvalues = m_table.Add<&F::showvalues>(new QCheckBox(kShowValuesText, configuration));
  form->addRow(kDialFactorLabel, m_dialfactor);
  form->addRow(m_showfactor);
  form->addRow(kSubMarksLabel, m_submarks);
  form->addRow(m_showvalues);
  // Load has to follow every Add, because a control declared after it would keep its default until
  // the next Load.
  m_table.Load(fields);
  // Decimal whatever the record holds; see the class.
  m_conversion.outputbase->setCurrentIndex(kDecimalIndex);
  m_conversion.outputbase->setEnabled(false);
  LayOut(middle, configuration);
}

// The focus leaves the fields first, so that a refused selector field gets
// it back through the guard instead of opening its selector.
void CDualHandGaugeDlg::OnOK() {
  OkButton()->setFocus(Qt::OtherFocusReason);
  // The check takes the read fields by non-const reference, so it can clean them before they are
  // accepted.
  EndChecked(m_table,
             [this](DualHandGaugeFields& fields) { return CheckDualHandGaugeFields(fields, NameList(), Messages()); });
}

}  // namespace korvix
