#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "comms/line_wait.h"
#include "dispatch/command_exchange.h"
#include "dispatch/run_values.h"
#include "document/korvix_doc.h"
#include "executors/run_services.h"
#include "platform/millisecond_clock.h"
#include "render/controls/pi_controller.h"
#include "runmode/run_controls.h"
#include "values/value_hooks.h"

namespace korvix {

// The output is a share of one correction range in per cent: above zero of
// the positive correction's, below zero of the negative one's.
constexpr double kPIOutputLimit = 100.0;

// PI-Controllers while the Run-Loop runs. Each regulates its converted
// sensor reading (its value text) to its set point: whenever a reading came,
// the output is Kp times the error plus Ki times the error's integral over
// seconds, held within the limit. The output goes to the modules as a value
// between the Min and Max Value of the correction it falls in, appended to
// that correction's characters; the other correction gets its Min Value.
// A reading that is no number stops the correction.
class PIControllers final : public PIStepper, public PIControllerActions {
public:
  PIControllers(CKorvixDoc& doc, RunValues& values, LinkServices& link, ObjectActions& view, MillisecondClock& clock);

  // Start of a run: every controller runs from a zero output, which goes out
  // next (StepCorrections). A controller keeps the set point of its last run.
  void StartRun();
  // One pass: a running controller that got a reading computes its output;
  // a changed correction is queued for the pass's pending sends.
  void Advance();
  // Halt: every controller stops at a zero output, which goes out next when
  // the loop was running, so that nothing stays driven. What the start still
  // had to send is dropped.
  void HaltRun(bool wasrunning);
  // The corrections of the start or the halt, one after the other, each
  // waiting for its module's answer before the next goes out: false once
  // all went out; else `wait` tells what the next step waits for.
  bool StepCorrections(LineWait& wait);

  // PIControllerActions
  void StartPIController(int index) override;
  void HaltPIController(int index) override;
  void SetPIControllerSetPoint(int index, long long setpoint) override;
  // The operator's buttons: the set point by one, Kp and Ki by one unit of
  // their format, never below zero; Lock Settings keeps Kp and Ki.
  void StepPIController(int index, PIStepButton button) override;

  // What the panel shows beside the record's fields.
  PIControllerReadings Readings(int index) override;

  // The values that an output in per cent stands for, per correction (0
  // positive, 1 negative); empty for a correction without characters.
  static std::array<std::string, 2> CorrectionValues(const PIControllerRecord& r, double output);

private:
  void Compute(int index);
  void SetOutput(int index, double output);
  // The correction values of the controller's output.
  std::array<std::string, 2> Corrections(int index);
  void QueueCorrections(int index);
  void QueueCorrectionsNow(int index);
  std::string CorrectionCommand(int index, int side, const std::string& value) const;
  void Redraw(int index);

  CKorvixDoc& m_doc;
  RunValues& m_values;
  ObjectActions& m_view;
  MillisecondClock& m_clock;
  // The corrections still to go out, without their label references
  // expanded, and the one going out.
  std::deque<std::string> m_now;
  CommandExchange m_command;
  bool m_sending = false;
};

}  // namespace korvix
