/*
 * Builds the Script Step Properties dialog for one step code, whose setup decides the prompts,
 * whether the second field and the two colour swatches show, whether the first field takes input,
 * and which field gets a target-label selector. A field table binds the fields and swatches to
 * ScriptStepFields and loads them. On OK, the table passes the cleaned fields to the step check,
 * together with the code and the name list.
 */
#include "ui/automation/script_step_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/kit/dialog_units.h"
#include "ui/kit/latin1.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/selector_fields.h"

namespace korvix {

namespace {
constexpr const char* kCaption = "Script Step Properties";
constexpr const char* kHelpTopic = "Function.htm";
constexpr const char* kStepGroup = "Step Function";
constexpr const char* kColoursText = "Using these Colors:";
constexpr const char* kOnText = "on";
constexpr int kMinimumWidthUnits = 230;
// Room for a command or a label of the length most steps hold.
constexpr int kFieldWidthUnits = 150;
constexpr int kRowGapUnits = 4;

using F = ScriptStepFields;

// Some prompts name steps in angle brackets, which are no markup.
QLabel* Prompt(std::string_view text, QWidget* parent) {
  auto* label = new QLabel(ToDisplayText(std::string(text)), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}
}  // namespace

CScriptStepDlg::CScriptStepDlg(QWidget* parent, MessageSink& messages, ColourChooser chooser, int code,
                               const ScriptStepFields& fields, std::string namelist)
    : PropertyDialog(parent, messages, kCaption, kHelpTopic),
      m_code(code),
      m_namelist(std::move(namelist)),
      m_param1(m_table.AddCleaned<&F::param1>(new Latin1LineEdit(kStepParam1Limit), StepDlgField::First)),
      m_param2(m_table.AddCleaned<&F::param2>(new Latin1LineEdit(kStepParam2Limit), StepDlgField::Second)),
      m_color1(m_table.Add<&F::color1>(new ColourSwatch(chooser))),
      m_color2(m_table.Add<&F::color2>(new ColourSwatch(chooser))) {
  // A code without a setup falls back to a value-initialised setup instead of a null pointer.
  static constexpr ScriptStepSetup kUnknown{};
  const ScriptStepSetup* found = FindScriptStepSetup(code);
  const ScriptStepSetup& setup = found ? *found : kUnknown;

  auto* group = new QGroupBox(kStepGroup, this);
  auto* grid = new QGridLayout(group);
  grid->addWidget(Prompt(setup.prompt1, group), 0, 0);
  grid->addWidget(m_param1, 0, 1);
  // A step with no second prompt shows its help text across both columns of the second row instead
  // of a second field.
  const bool second = !setup.prompt2.empty();
  if (second) {
    grid->addWidget(Prompt(setup.prompt2, group), 1, 0);
    grid->addWidget(m_param2, 1, 1);
  } else {
    // Unused fields still belong to the dialog, so that they go with it.
    m_param2->setParent(group);
    m_param2->hide();
    grid->addWidget(Prompt(setup.help, group), 1, 0, 1, 2);
  }
  // Unused swatches are disabled as well as hidden, so they take no input.
  m_color1->setEnabled(setup.colours);
  m_color2->setEnabled(setup.colours);
  if (setup.colours) {
    auto* colours = new QHBoxLayout;
    colours->setSpacing(DialogUnitsX(this, kRowGapUnits));
    colours->addWidget(new QLabel(kColoursText, group));
    colours->addWidget(m_color1);
    colours->addWidget(new QLabel(kOnText, group));
    colours->addWidget(m_color2);
    colours->addStretch(1);
    // The colour row spans both grid columns in row 2, below the fields or the help text.
    grid->addLayout(colours, 2, 0, 1, 2);
  } else {
    m_color1->setParent(group);
    m_color2->setParent(group);
    m_color1->hide();
    m_color2->hide();
  }
  grid->setColumnStretch(1, 1);
  grid->setVerticalSpacing(DialogUnitsY(this, kRowGapUnits));
  for (Latin1LineEdit* field : {m_param1, m_param2}) field->setMinimumWidth(DialogUnitsX(this, kFieldWidthUnits));
  Body()->addWidget(group);
  Body()->addStretch(1);

  m_table.Load(fields);
  // Some codes keep the first field disabled, while its loaded value stays visible.
  m_param1->setEnabled(!setup.firstdisabled);
  if (setup.selector != StepDlgField::None) {
    Latin1LineEdit* field = setup.selector == StepDlgField::First ? m_param1 : m_param2;
    // The group is copied so that the selector owns its name instead of referring into setup,
    // which may be the local fallback.
    const std::string selectorgroup(setup.group);
    // The selector picks a target label out of m_namelist, restricted to the setup's group.
    AddFocusSelector(field, [this, selectorgroup] { return ChooseTargetLabel(this, m_namelist, selectorgroup); });
  }
  setMinimumWidth(DialogUnitsX(this, kMinimumWidthUnits));
}

// The focus leaves the fields first, so that a refused selector field gets
// it back through the guard instead of opening its selector.
void CScriptStepDlg::OnOK() {
  OkButton()->setFocus(Qt::OtherFocusReason);
  // EndChecked closes the dialog only when CheckScriptStepFields, given the step code and the name
  // list, accepts the cleaned fields.
  EndChecked(m_table, [this](ScriptStepFields& fields) {
    return OkCheck<StepDlgField>{CheckScriptStepFields(Messages(), m_code, fields, m_namelist), true};
  });
}

}  // namespace korvix
