/*
 * Builds the Wind Vane dialog. The inherited gauge texts are declared in m_table first. Then each
 * control of the Configuration group is created, declared and stored in one step. Finally the
 * table is loaded from `fields` and the whole dialog is laid out. OK hands the table's values to
 * CheckWindVaneFields before the dialog ends.
 */
#include "ui/properties/wind_vane_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>

#include "properties/mark_choices.h"
#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Wind Vane Properties";
constexpr const char* kConfigurationGroup = "Configuration";
constexpr const char* kFullDataLabel = "360  Deg Data";
constexpr const char* kZeroDataLabel = "0  Deg Data";
constexpr const char* kTickMarksLabel = "Tick Marks";
constexpr const char* kSubMarksLabel = "Sub Marks";
constexpr const char* kShowLabelsText = "Show Direction Labels";

using F = WindVaneFields;

}  // namespace

CWindVaneDlg::CWindVaneDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                           const WindVaneFields& fields, std::string namelist)
    : GaugeTextsDlg(parent, messages, kCaption, kWindVaneHelpTopic, chooser, std::move(namelist)) {
  DeclareGaugeTexts<&F::texts>(m_table, m_texts);
  auto* configuration = new QGroupBox(kConfigurationGroup, this);
  auto* form = new QFormLayout(configuration);
  // Add and AddCleaned return the control they were given, so one line creates, declares and keeps
  // each control.
  m_fulldata = m_table.AddCleaned<&F::fulldata>(NumberEdit(kNumberFieldLimit, configuration), ValueField::FullData);
  m_zerodata = m_table.AddCleaned<&F::zerodata>(NumberEdit(kNumberFieldLimit, configuration), ValueField::ZeroData);
  m_tickmarks = m_table.Add<&F::tickmarks>(NamesCombo(configuration, kWindVaneTickMarkNames));
  m_submarks = m_table.Add<&F::submarks>(CountCombo(configuration, 1, kMostWindVaneSubMarks));
  m_showlabels = m_table.Add<&F::showlabels>(new QCheckBox(kShowLabelsText, configuration));
  form->addRow(kFullDataLabel, m_fulldata);
  form->addRow(kZeroDataLabel, m_zerodata);
  form->addRow(kTickMarksLabel, m_tickmarks);
  form->addRow(kSubMarksLabel, m_submarks);
  form->addRow(m_showlabels);
  // Loading comes only after every control is declared, so each field of `fields` has a control to
  // fill.
  m_table.Load(fields);
  LayOut(nullptr, configuration);
  // The connection follows later changes of the tick marks only; the direct call below fits Sub
  // Marks to the tick marks just loaded.
  connect(m_tickmarks, &QComboBox::currentIndexChanged, this, [this] { FollowTickMarks(m_tickmarks, m_submarks); });
  FollowTickMarks(m_tickmarks, m_submarks);
}

// The focus leaves the fields first, so that a refused selector field gets
// it back through the guard instead of opening its selector.
void CWindVaneDlg::OnOK() {
  OkButton()->setFocus(Qt::OtherFocusReason);
  EndChecked(m_table, [this](WindVaneFields& fields) { return CheckWindVaneFields(fields, Messages()); });
}

}  // namespace korvix
