/*
 * Gives each Rocker Switch and then each Slider Control its start value when a run starts, one
 * control at a time, in document order. Begin rewinds to the first control. Each Step settles the
 * controls that need no module exchange right away, and returns true while a CommandExchange is
 * waiting. When an exchange ends, Answer turns its outcome into a value or "Error". Settle then
 * stores the value, shows a message on error, and passes slider values on. m_at counts through the
 * rockers followed by the sliders.
 */
#include "runmode/control_start.h"

#include "render/controls/slider_knob.h"

namespace korvix {
namespace {

// Stored as the control's value text, and compared against it to detect a failure.
constexpr const char* kErrorValue = "Error";
constexpr const char* kRockerFailStart = "The Rocker Switch ";
constexpr const char* kSliderFailStart = "The Slider Control ";
constexpr const char* kFailEnd = " could not \rbe initialized and will not operate.";
constexpr const char* kRockerCaption = "Rocker Switch Error";
constexpr const char* kSliderCaption = "Slider Control Error";

}  // namespace

void ControlStart::Begin() {
  m_at = 0;
  m_asking = false;
}

bool ControlStart::Step(LineWait& wait) {
  for (;;) {
    if (m_asking) {
      // The exchange still waits, and it has set `wait` itself.
      if (m_command.Step(wait)) return true;
      m_asking = false;
      Settle(m_at++, Answer());
      // The loop has its turn after each control that talked to its module.
      wait = LineWait{0, false};
      return true;
    }
    const int rockers = m_doc.m_rockerswitches.Count();
    // Rockers come first: indexes below their count are rockers, and the rest are sliders.
    if (m_at >= ControlCount()) return false;
    std::string value;
    if (m_at < rockers) {
      const RockerSwitchRecord& r = m_doc.m_rockerswitches[m_at];
      m_asking = Ask(r.initmode, r.startvalue, r.upprefix, r.getcommand, r.valuetype, value);
    } else {
      const SliderControlRecord& r = m_doc.m_slidercontrols[m_at - rockers];
      m_asking = Ask(r.initmode, r.startvalue, r.sendprefix, r.getcommand, r.valuetype, value);
    }
    // A control that needs no exchange is settled here, and the loop moves on without returning.
    if (!m_asking) Settle(m_at++, value);
  }
}

bool ControlStart::Ask(int initmode, const std::string& startvalue, const std::string& sendprefix,
                       const std::string& getcommand, int valuetype, std::string& value) {
  // Mode 2 holds no value, mode 0 sends the start value, and any other mode gets the value from
  // the module.
  if (initmode == 2) {
    value.clear();
    return false;
  }
  m_startvalue = startvalue;
  m_valuetype = valuetype;
  if (initmode == 0) {
    value = startvalue;
    // The start value must pass SliderNumber for its value type, or "Error" is stored and nothing
    // is sent.
    if (!SliderNumber(startvalue, valuetype)) value = kErrorValue;
    // A control without a command only shows its value.
    if (value == kErrorValue || sendprefix.empty()) return false;
    m_getting = false;
    m_command.Begin(m_values.ExpandLabelRefs(sendprefix + startvalue), true, ReplyAwait::None);
    return true;
  }
  // A get command that is empty after expansion is an error, and it also keeps Answer's front()
  // call on a non-empty string.
  m_getcommand = m_values.ExpandLabelRefs(getcommand);
  if (m_getcommand.empty()) {
    value = kErrorValue;
    return false;
  }
  m_getting = true;
  m_command.Begin(m_getcommand, false, ReplyAwait::IfSent);
  return true;
}

std::string ControlStart::Answer() {
  // In send mode, the start value is the result only if the command was sent.
  if (!m_getting) return m_command.Sent() ? m_startvalue : std::string(kErrorValue);
  if (!m_command.Sent()) return kErrorValue;
  std::string line;
  // The reply must start with the get command's first character, and the rest is the value. For
  // example, "A?" answered by "A42" gives "42".
  if (!m_link.TakeReceivedLine(line) || line.empty() || line.front() != m_getcommand.front()) return kErrorValue;
  const std::string value = line.substr(1);
  return SliderNumber(value, m_valuetype) ? value : std::string(kErrorValue);
}

void ControlStart::Settle(int at, const std::string& value) {
  const int rockers = m_doc.m_rockerswitches.Count();
  if (at < rockers) {
    RockerSwitchRecord& rocker = m_doc.m_rockerswitches[at];
    rocker.valuetext = value;
    if (value == kErrorValue) {
      m_sink.Show(kRockerCaption, kRockerFailStart + rocker.title + kFailEnd, MessageIcon::Exclamation);
    }
    return;
  }
  // Skips an index beyond the current slider count.
  if (at - rockers >= m_doc.m_slidercontrols.Count()) return;
  SliderControlRecord& slider = m_doc.m_slidercontrols[at - rockers];
  slider.valuetext = value;
  if (value == kErrorValue) {
    m_sink.Show(kSliderCaption, kSliderFailStart + slider.title + kFailEnd, MessageIcon::Exclamation);
  }
  // Sliders pass their value, even "Error", to their sendvalueto label. Rockers do not.
  m_values.DeliverLabelValue(slider.sendvalueto, slider.valuetext);
}

int ControlStart::ControlCount() const { return m_doc.m_rockerswitches.Count() + m_doc.m_slidercontrols.Count(); }

}  // namespace korvix
