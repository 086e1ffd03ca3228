/*
 * Builds the one properties dialog shared by the five scale gauges. The base class fills the left
 * column with Screen Text and Communications. The constructor adds the Data Conversion column and
 * a Configuration group, declaring each control in m_table against a GaugeFields member so that a
 * single Load fills them all from `fields`. Which Configuration rows exist depends on the kind's
 * wording: a warning range brings Sub Marks and Warning Level, and its absence brings Show Min/Max
 * and Bar Color. OK hands the table and a CheckGaugeFields call to EndChecked.
 */
#include "ui/properties/gauge_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "properties/mark_choices.h"
#include "ui/kit/latin1_edits.h"

namespace korvix {

namespace {

constexpr const char* kConfigurationGroup = "Configuration";
constexpr const char* kTickMarksLabel = "Tick Marks";
constexpr const char* kSubMarksLabel = "Sub Marks";
constexpr const char* kWarningLabel = "Warning Level";
constexpr const char* kShowValuesText = "Show Values";
constexpr const char* kShowMinMaxText = "Show Min/Max";
constexpr const char* kBarColorLabel = "Bar Color";
// The lowest count given to CountCombo for Tick Marks; Sub Marks start their combo at 1 instead.
constexpr int kFirstTickCount = 2;

using F = GaugeFields;

}  // namespace

CGaugeDlg::CGaugeDlg(QWidget* parent, MessageSink& messages, const ColourChooser& chooser, const GaugeFields& fields,
                     std::string namelist, ScreenObjectKind kind)
    : GaugeTextsDlg(parent, messages, WordingOf(kind).caption, WordingOf(kind).helptopic, chooser, std::move(namelist)),
      m_wording(WordingOf(kind)) {
  DeclareGaugeTexts<&F::texts>(m_table, m_texts);
  QVBoxLayout* middle = NewConversionColumn(m_conversion);
  DeclareConversion<&F::conversion>(m_table, m_conversion);

  // Exactly one of two pairs gets built: m_submarks and m_warnlevel, or m_showminmax and
  // m_barcolor. The other pair stays nullptr, so any code reading these members must test for
  // null.
  const bool haswarning = m_wording.warningrange != nullptr;
  auto* configuration = new QGroupBox(kConfigurationGroup, this);
  auto* form = new QFormLayout(configuration);
  m_tickmarks = m_table.Add<&F::tickmarks>(CountCombo(configuration, kFirstTickCount, kMostTickMarks));
  form->addRow(kTickMarksLabel, m_tickmarks);
  if (haswarning) {
    m_submarks = m_table.Add<&F::submarks>(CountCombo(configuration, 1, kMostGaugeSubMarks));
    form->addRow(kSubMarksLabel, m_submarks);
  }
  m_scaleend = m_table.AddCleaned<&F::scaleend>(NumberEdit(kNumberFieldLimit, configuration), ValueField::ScaleEnd);
  m_scalestart =
      m_table.AddCleaned<&F::scalestart>(NumberEdit(kNumberFieldLimit, configuration), ValueField::ScaleStart);
  form->addRow(m_wording.endlabel, m_scaleend);
  form->addRow(m_wording.startlabel, m_scalestart);
  if (haswarning) {
    m_warnlevel =
        m_table.AddCleaned<&F::warnlevel>(NumberEdit(kNumberFieldLimit, configuration), ValueField::WarnLevel);
    form->addRow(kWarningLabel, m_warnlevel);
  }
  m_showvalues = m_table.Add<&F::showvalues>(new QCheckBox(kShowValuesText, configuration));
  form->addRow(m_showvalues);
  if (!haswarning) {
    m_showminmax = m_table.Add<&F::showminmax>(new QCheckBox(kShowMinMaxText, configuration));
    form->addRow(m_showminmax);
    m_barcolor = m_table.Add<&F::barcolor>(new ColourSwatch(chooser, configuration));
    form->addRow(kBarColorLabel, m_barcolor);
  }
  // Runs only after every control has been declared, so the table can fill each of them from
  // `fields`.
  m_table.Load(fields);

  LayOut(middle, configuration);
  // Sub Marks follow the tick count both on every change and once right after Load, so the loaded
  // count is applied before the dialog shows. Kinds without Sub Marks skip both.
  if (m_submarks) {
    connect(m_tickmarks, &QComboBox::currentIndexChanged, this, [this] { FollowTickMarks(m_tickmarks, m_submarks); });
    FollowTickMarks(m_tickmarks, m_submarks);
  }
}

// The focus leaves the fields first, so that a refused selector field gets
// it back through the guard instead of opening its selector.
void CGaugeDlg::OnOK() {
  OkButton()->setFocus(Qt::OtherFocusReason);
  EndChecked(m_table,
             [this](GaugeFields& fields) { return CheckGaugeFields(fields, m_wording, NameList(), Messages()); });
}

}  // namespace korvix
