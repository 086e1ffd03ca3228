/*
 * Edits the run-loop initialisation: the configuration and exit command texts, the start Script's
 * label, and two check boxes. Each control is registered in the FieldTable, the three text
 * controls through AddCleaned. The start-script field gets a focus selector offering Script labels
 * from the name list captured at opening. OK runs CheckRunLoopInitFields through RefusedUnless,
 * which ties a refusal to StartScript.
 */
#include "ui/automation/run_loop_init_dlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/kit/latin1_edits.h"
#include "ui/properties/selector_fields.h"

namespace korvix {

namespace {

constexpr const char* kCaption = "Run-Loop Initialization";
constexpr const char* kHelpTopic = "Initialization.htm";
constexpr const char* kConfigurationGroup = "Configuration";
constexpr const char* kConfigurationText =
    "Commands which will be transmitted to the DAQ Modules prior to starting the Run-Loop.";
constexpr const char* kScriptGroup = "Script";
constexpr const char* kScriptText = "Script which will be executed when the Run-Loop is started.";
constexpr const char* kExitGroup = "Exit Commands";
constexpr const char* kExitText = "Commands which will be transmitted to the DAQ Modules after the Run-Loop exits.";
constexpr const char* kRetransmitText = "Retransmit configuration if a DAQ Module resets";
constexpr const char* kAutostartText = "Automatically start Run Loop when file is opened";
constexpr const char* kScriptsGroup = "<Scripts>";
constexpr int kStartScriptLimit = 70;

using F = RunLoopInitFields;

// Wraps a field in a titled box with its wrapped description above it.
QGroupBox* Group(QWidget* parent, const char* title, const char* text, QWidget* field) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  auto* label = new QLabel(text, group);
  label->setWordWrap(true);
  layout->addWidget(label);
  layout->addWidget(field);
  return group;
}

}  // namespace

CRunLoopInitDlg::CRunLoopInitDlg(QWidget* parent, MessageSink& messages, const RunLoopInitFields& fields,
                                 std::string namelist)
    : PropertyDialog(parent, messages, kCaption, kHelpTopic), m_namelist(std::move(namelist)) {
  DeleteButton()->hide();
  // Of the text controls, only the start script is registered with a RunLoopInitField identifier.
  m_initcommands = m_table.AddCleaned<&F::m_initcommands>(new Latin1TextEdit(this));
  m_startscript =
      m_table.AddCleaned<&F::m_startscript>(new Latin1LineEdit(kStartScriptLimit, this), RunLoopInitField::StartScript);
  m_exitcommands = m_table.AddCleaned<&F::m_exitcommands>(new Latin1TextEdit(this));
  m_retransmit = m_table.Add<&F::m_retransmit>(new QCheckBox(kRetransmitText, this));
  m_autostart = m_table.Add<&F::m_autostart>(new QCheckBox(kAutostartText, this));
  Body()->addWidget(Group(this, kConfigurationGroup, kConfigurationText, m_initcommands));
  Body()->addWidget(Group(this, kScriptGroup, kScriptText, m_startscript));
  Body()->addWidget(Group(this, kExitGroup, kExitText, m_exitcommands));
  Body()->addWidget(m_retransmit);
  Body()->addWidget(m_autostart);
  // The values are loaded after every control is registered.
  m_table.Load(fields);
  // The selector offers labels from m_namelist, the snapshot taken when the dialog opened, so
  // labels added later are not listed.
  AddFocusSelector(m_startscript, [this] { return ChooseTargetLabel(this, m_namelist, kScriptsGroup); });
}

void CRunLoopInitDlg::OnOK() {
  EndChecked(m_table, [this](RunLoopInitFields& fields) {
    // Unlike the polling dialog, the check receives the fields by non-const reference here.
    return RefusedUnless(CheckRunLoopInitFields(Messages(), fields), RunLoopInitField::StartScript, true);
  });
}

}  // namespace korvix
