#pragma once

#include <string>

#include "automationedit/run_loop_settings.h"
#include "ui/properties/property_dialog.h"

class QCheckBox;

namespace korvix {

class Latin1LineEdit;
class Latin1TextEdit;

// "Run-Loop Initialization": the commands sent before the Run-Loop starts
// and after it exits, the start Script and two options.
class CRunLoopInitDlg final : public PropertyDialog {
  Q_OBJECT

public:
  CRunLoopInitDlg(QWidget* parent, MessageSink& messages, const RunLoopInitFields& fields, std::string namelist);

  // What OK accepted, as its check cleaned it; empty before.
  RunLoopInitFields Fields() const { return m_table.Accepted(); }
  // The declarations of the controls.
  const auto& Table() const { return m_table; }

  Latin1TextEdit* InitCommandsEdit() const { return m_initcommands; }
  Latin1LineEdit* StartScriptEdit() const { return m_startscript; }

protected:
  void OnOK() override;

private:
  std::string m_namelist;
  FieldTable<RunLoopInitFields, RunLoopInitField> m_table;
  Latin1TextEdit* m_initcommands;
  QCheckBox* m_autostart;
  QCheckBox* m_retransmit;
  Latin1LineEdit* m_startscript;
  Latin1TextEdit* m_exitcommands;
};

}  // namespace korvix
