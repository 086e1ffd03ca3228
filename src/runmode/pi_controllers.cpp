/*
 * Runs the PI control of each PI-Controller record during a run and turns its output into
 * correction commands. The state of each controller lives in the run values, indexed like the
 * document's records. Advance computes outputs and marks changed corrections pending in their
 * command slots. StartRun and HaltRun instead collect commands in m_now. StepCorrections sends
 * those one at a time through m_command and resumes across calls while a send waits.
 */
#include "runmode/pi_controllers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/controls/slider_knob.h"
#include "texts/number_texts.h"
#include "values/value_refresh.h"

namespace korvix {
namespace {

// The output text of a controller at rest; Corrections reads it as 0, which gives each correction
// its Min Value.
constexpr const char* kZeroOutput = "0.0";
constexpr int kOutputDecimals = 1;
constexpr int kPositive = 0;
constexpr int kNegative = 1;

std::optional<double> Decimal(const std::string& text) { return SliderNumber(text, 0); }

// Max and Min Values hold whole numbers; an empty one counts as 0.
double RangeValue(const std::string& text) {
  NumberTexts numbers;
  return numbers.ParseNumberText(text);
}

// Interpolates and rounds to a whole number: from 10, to 30 and share 0.5 give 10 + 20 * 0.5 =
// "20".
std::string CorrectionValue(double from, double to, double share) {
  return std::to_string(std::llround(from + (to - from) * share));
}

// No correction, and nothing summed up for the next one.
void Rest(PIControllerState& state) {
  state.fresh = 0;
  state.integral = 0;
  state.output = kZeroOutput;
}

// Decimals of the Kp and Ki format (0, 0.0 or 0.00).
int GainDecimals(const PIControllerRecord& r) { return std::clamp(r.kpkiformat, 0, 2); }

}  // namespace

PIControllers::PIControllers(CKorvixDoc& doc, RunValues& values, LinkServices& link, ObjectActions& view,
                             MillisecondClock& clock)
    : m_doc(doc), m_values(values), m_view(view), m_clock(clock), m_command(link, values) {}

std::array<std::string, 2> PIControllers::CorrectionValues(const PIControllerRecord& r, double output) {
  // The clamped output becomes a share from -1 to 1, and each side takes only its own sign. Output
  // 50 gives the positive side half its range and the negative side its Min Value.
  const double share = std::clamp(output, -kPIOutputLimit, kPIOutputLimit) / kPIOutputLimit;
  std::array<std::string, 2> values;
  if (!r.posprefix.empty()) {
    values[kPositive] = CorrectionValue(RangeValue(r.posmin), RangeValue(r.posmax), std::max(share, 0.0));
  }
  if (!r.negprefix.empty()) {
    values[kNegative] = CorrectionValue(RangeValue(r.negmin), RangeValue(r.negmax), std::max(-share, 0.0));
  }
  return values;
}

std::string PIControllers::CorrectionCommand(int index, int side, const std::string& value) const {
  const PIControllerRecord& r = m_doc.m_picontrollers[index];
  return (side == kPositive ? r.posprefix : r.negprefix) + value;
}

void PIControllers::Redraw(int index) {
  if (m_doc.m_picontrollers[index].page == m_doc.m_curpage) {
    m_view.InvalidateObject(ScreenObjectKind::PIController, index);
  }
}

void PIControllers::StartRun() {
  m_now.clear();
  m_sending = false;
  const uint32_t now = m_clock.Now();
  for (int i = 0; i < m_doc.m_picontrollers.Count(); ++i) {
    const PIControllerRecord& r = m_doc.m_picontrollers[i];
    PIControllerState& state = m_values.State().PIController(i);
    // Objects may have been added or deleted since: a set point belongs to
    // the controller that bore it.
    if (state.idlabel != r.idlabel) state = PIControllerState{};
    state.idlabel = r.idlabel;
    state.running = 1;
    state.laststep = now;
    Rest(state);
    // The resting corrections go into m_now for StepCorrections; this also clears any pending send
    // on those slots.
    QueueCorrectionsNow(i);
    Redraw(i);
  }
}

void PIControllers::HaltRun(bool wasrunning) {
  m_now.clear();
  m_sending = false;
  for (int i = 0; i < std::min(m_doc.m_picontrollers.Count(), m_values.State().PIControllerCount()); ++i) {
    for (int side = 0; side < m_values.State().CommandSlots(CommandKind::PIController, i); ++side) {
      // Clearing pending drops the corrections that Advance had queued for the pass, so none of
      // them goes out after the halt.
      m_values.State().Command(CommandKind::PIController, i, side).pending = 0;
    }
    PIControllerState& state = m_values.State().PIController(i);
    state.running = 0;
    Rest(state);
    if (wasrunning) QueueCorrectionsNow(i);
    Redraw(i);
  }
}

void PIControllers::Advance() {
  for (int i = 0; i < std::min(m_doc.m_picontrollers.Count(), m_values.State().PIControllerCount()); ++i) {
    Compute(i);
  }
}

// Runs once per fresh reading, over the seconds since the controller's last computed step.
// Example: Kp 2, Ki 0.5, set point 10, reading 4, 2 s elapsed and integral 0 give error 6,
// integral 12 and output 2 * 6 + 0.5 * 12 = 18.0.
void PIControllers::Compute(int index) {
  PIControllerState& state = m_values.State().PIController(index);
  if (!state.running || !state.fresh) return;
  state.fresh = 0;
  const uint32_t now = m_clock.Now();
  const double seconds = ElapsedMs(now, state.laststep) / 1000.0;
  state.laststep = now;
  const PIControllerRecord& r = m_doc.m_picontrollers[index];
  const std::optional<double> reading = Decimal(r.valuetext);
  // A reading that is no number drops the integral and drives the output to 0.
  if (!reading) {
    state.integral = 0;
    SetOutput(index, 0);
    return;
  }
  const double kp = Decimal(r.kptext).value_or(0);
  const double ki = Decimal(r.kitext).value_or(0);
  const double error = Decimal(state.setpoint).value_or(0) - *reading;
  const double integral = state.integral + error * seconds;
  const double unheld = kp * error + ki * integral;
  // While the output is held at a limit, integrating further in the same
  // direction would only wind the integral up and delay the way back.
  const bool windup = (unheld > kPIOutputLimit && ki * error > 0) || (unheld < -kPIOutputLimit && ki * error < 0);
  // On windup, for example unheld 150 with Ki * error > 0, the old integral is kept and the output
  // is computed from it.
  if (!windup) state.integral = integral;
  SetOutput(index, std::clamp(kp * error + ki * state.integral, -kPIOutputLimit, kPIOutputLimit));
}

// Redraws only when the one-decimal text changes, but always re-queues; QueueCorrections skips
// values already sent.
void PIControllers::SetOutput(int index, double output) {
  const std::string text = FormatValue(output, kOutputDecimals);
  PIControllerState& state = m_values.State().PIController(index);
  if (text != state.output) {
    state.output = text;
    Redraw(index);
  }
  QueueCorrections(index);
}

std::array<std::string, 2> PIControllers::Corrections(int index) {
  return CorrectionValues(m_doc.m_picontrollers[index],
                          Decimal(m_values.State().PIController(index).output).value_or(0));
}

// Marks a changed correction pending in its command slot, with no reply expected. An empty value,
// or one equal to the side's last sent value, is not queued again.
void PIControllers::QueueCorrections(int index) {
  const std::array<std::string, 2> values = Corrections(index);
  for (int side = kPositive; side <= kNegative; ++side) {
    const std::string& value = values[static_cast<size_t>(side)];
    if (value.empty() || value == m_values.State().PIController(index).sent[static_cast<size_t>(side)]) continue;
    m_values.State().PIController(index).sent[static_cast<size_t>(side)] = value;
    CommandState& command = m_values.State().Command(CommandKind::PIController, index, side);
    command.command = CorrectionCommand(index, side, value);
    command.expected.clear();
    command.noreply = 1;
    command.replystate = 0;
    command.pending = 1;
  }
}

// Unlike QueueCorrections, this queues every non-empty value, even one sent before. Each is
// recorded as sent, so a later pass won't repeat it.
void PIControllers::QueueCorrectionsNow(int index) {
  const std::array<std::string, 2> values = Corrections(index);
  for (int side = kPositive; side <= kNegative; ++side) {
    const std::string& value = values[static_cast<size_t>(side)];
    if (value.empty()) continue;
    m_values.State().Command(CommandKind::PIController, index, side).pending = 0;
    m_values.State().PIController(index).sent[static_cast<size_t>(side)] = value;
    m_now.push_back(CorrectionCommand(index, side, value));
  }
}

// m_command is resumed while it reports a wait. Once it finishes, the next queued text starts, and
// its label references are expanded only at that moment.
bool PIControllers::StepCorrections(LineWait& wait) {
  for (;;) {
    if (m_sending && m_command.Step(wait)) return true;
    m_sending = false;
    if (m_now.empty()) return false;
    // A failed send goes once more; the module's answer comes before the
    // next command goes out.
    m_command.Begin(m_values.ExpandLabelRefs(m_now.front()), true, ReplyAwait::IfSent);
    m_now.pop_front();
    m_sending = true;
  }
}

// Queues nothing: the first correction follows from the next Compute once a reading is fresh.
void PIControllers::StartPIController(int index) {
  PIControllerState& state = m_values.State().PIController(index);
  if (state.running) return;
  state.idlabel = m_doc.m_picontrollers[index].idlabel;
  state.running = 1;
  state.laststep = m_clock.Now();
  // A halted controller rests at zero already.
  Rest(state);
}

void PIControllers::HaltPIController(int index) {
  m_values.State().PIController(index).running = 0;
  Rest(m_values.State().PIController(index));
  // The zero output is queued as pending for the next pass.
  QueueCorrections(index);
  Redraw(index);
}

void PIControllers::SetPIControllerSetPoint(int index, long long setpoint) {
  m_values.State().PIController(index).setpoint = std::to_string(setpoint);
  Redraw(index);
}

void PIControllers::StepPIController(int index, PIStepButton button) {
  const int step =
      button == PIStepButton::SetPointUp || button == PIStepButton::KpUp || button == PIStepButton::KiUp ? 1 : -1;
  if (button == PIStepButton::SetPointUp || button == PIStepButton::SetPointDown) {
    PIControllerState& state = m_values.State().PIController(index);
    // The set point is rounded before stepping: "12.6" stepped up becomes 14.
    state.setpoint = std::to_string(std::llround(Decimal(state.setpoint).value_or(0)) + step);
    Redraw(index);
    return;
  }
  PIControllerRecord& r = m_doc.m_picontrollers[index];
  if (r.locksettings) return;
  std::string& gain = button == PIStepButton::KpUp || button == PIStepButton::KpDown ? r.kptext : r.kitext;
  const int decimals = GainDecimals(r);
  // One unit of the format: with 2 decimals the unit is 0.01, so 0.05 stepped down gives 0.04, and
  // 0 stepped down stays 0.
  const double unit = std::pow(10.0, -decimals);
  gain = FormatValue(std::max(0.0, Decimal(gain).value_or(0) + step * unit), decimals);
  // Kp and Ki live in the document record, so stepping them marks the document modified.
  m_doc.SetModifiedFlag();
  Redraw(index);
}

PIControllerReadings PIControllers::Readings(int index) {
  const PIControllerState& state = m_values.State().PIController(index);
  // The pressed button is left empty here; RunControls fills it in while a button is held.
  return {state.setpoint, state.output, std::nullopt};
}

}  // namespace korvix
