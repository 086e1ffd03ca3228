#pragma once

#include <string>

#include "comms/line_wait.h"
#include "dispatch/command_exchange.h"
#include "dispatch/run_values.h"
#include "document/korvix_doc.h"
#include "platform/message_sink.h"
#include "values/value_hooks.h"

namespace korvix {

// Rocker Switches and Slider Controls take their start mode at the start of
// a run: send their start value, ask the module for it, or hold none. The
// waits for the module are steps of the run, one control after the other.
class ControlStart {
public:
  ControlStart(CKorvixDoc& doc, LinkServices& link, RunValues& values, MessageSink& sink)
      : m_doc(doc), m_link(link), m_values(values), m_sink(sink), m_command(link, values) {}

  // The first control is next.
  void Begin();
  // False once every control took its start mode; else `wait` tells what
  // the next step waits for.
  bool Step(LineWait& wait);

private:
  // What the control's start mode asks of the module; false when nothing:
  // its value is then `value`.
  bool Ask(int initmode, const std::string& startvalue, const std::string& sendprefix, const std::string& getcommand,
           int valuetype, std::string& value);
  // The control's value once the command under way is over; "Error" when
  // it failed.
  std::string Answer();
  // Control `at` (Rocker Switches first, then Slider Controls) takes its
  // value, unless the project has no such control any more.
  void Settle(int at, const std::string& value);
  int ControlCount() const;

  CKorvixDoc& m_doc;
  LinkServices& m_link;
  RunValues& m_values;
  MessageSink& m_sink;
  CommandExchange m_command;
  int m_at = 0;
  bool m_asking = false;
  bool m_getting = false;
  std::string m_getcommand;
  std::string m_startvalue;
  int m_valuetype = 0;
};

}  // namespace korvix
