/*
 * Handles operator input on the run-mode screen. A left click is hit-tested against each kind of
 * object on the current page in a fixed order, and the first hit takes it. The held control is
 * kept in m_held, m_heldindex and m_heldpart. That lets mouse moves, the button's release and the
 * periodic AdvanceControls and ServiceHeldControls drag, repeat or finish it. Push buttons and
 * input windows start actions whose progress carries across passes in per-index ControlRun
 * records. Controls that change a value queue a command in their command slot and deliver the
 * value to a label.
 */
#include "runmode/run_controls.h"

#include <charconv>
#include <cmath>

#include "automation/action_codes.h"
#include "render/controls/button_array.h"
#include "render/controls/keypad.h"
#include "render/controls/slider_knob.h"
#include "texts/number_texts.h"

namespace korvix {
namespace {

constexpr const char* kErrorValue = "Error";
// A counter or PI-Controller button held down steps again this often.
constexpr uint32_t kHeldStepMs = 250;
// Typing stops adding characters at this length.
constexpr size_t kMaxEntryChars = 20;

// Half-open: a point on the right or bottom edge is outside.
bool Inside(const Rect& r, Point p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Rounds to the nearest whole number; nullopt when SliderNumber can't read the text.
std::optional<long long> ControlNumber(const std::string& text, int valuetype) {
  const auto value = SliderNumber(text, valuetype);
  if (!value) return std::nullopt;
  return static_cast<long long>(std::llround(*value));
}

// Narrows to 32 bits, then formats as hex for valuetype 1, binary for 2 and decimal otherwise.
std::string ControlText(long long value, int valuetype) {
  const auto n = static_cast<int32_t>(value);
  if (valuetype == 1) return FormatHexText(n);
  if (valuetype == 2) return FormatBinaryText(n);
  return std::to_string(n);
}

// Fills a command slot and marks it pending so it goes out later. The reply state restarts, and
// noreply is set when no response is expected.
void Queue(CommandState& command, const std::string& text, const std::string& target, int responseexpected) {
  command.command = text;
  command.expected = target;
  command.noreply = responseexpected ? 0 : 1;
  command.replystate = 0;
  command.pending = 1;
}

}  // namespace

RunControls::RunControls(CKorvixDoc& doc, const ViewState& view, ObjectGeometry& geometry, RunValues& values,
                         Executors& executors, RunServices services, PIStepper& pi, MillisecondClock& clock,
                         InputWindowRunStates& inputs)
    : m_doc(doc),
      m_view(view),
      m_geometry(geometry),
      m_values(values),
      m_executors(executors),
      m_window(services.window),
      m_pi(pi),
      m_clock(clock),
      m_inputs(inputs),
      m_charts(doc, view, geometry.States(), services, clock) {}

// Clamped to 0..10. Rate 0 gives 100 * 10 = 1000 ms and rate 5 gives 50 * 5 = 250 ms. Rate 10
// gives 0 ms, which repeats on every ServiceHeldControls call.
uint32_t RunControls::RockerRepeatMs(int repeatrate) {
  const int w = std::clamp(repeatrate, 0, 10);
  return static_cast<uint32_t>((100 - 10 * w) * (10 - w));
}

// Grows the list on demand so any non-negative index has a record; new records start as defaults.
RunControls::PushRun& RunControls::Push(int index) {
  if (static_cast<size_t>(index) >= m_pushes.size()) m_pushes.resize(static_cast<size_t>(index) + 1);
  return m_pushes[static_cast<size_t>(index)];
}

RunControls::ControlRun& RunControls::Input(int index) {
  if (static_cast<size_t>(index) >= m_inputruns.size()) m_inputruns.resize(static_cast<size_t>(index) + 1);
  return m_inputruns[static_cast<size_t>(index)];
}

// Down while the pointer holds it, or while an action flagged to hold the button is still running.
bool RunControls::PushButtonDown(int index) const {
  if (m_held == Held::PushButton && m_heldindex == index) return true;
  if (static_cast<size_t>(index) >= m_pushes.size()) return false;
  const PushButtonRecord& button = m_doc.m_pushbuttons[index];
  const PushRun& run = m_pushes[static_cast<size_t>(index)];
  return (button.pressholds && run.press.active) || (button.releaseholds && run.release.active);
}

bool RunControls::ButtonArrayRunning(int index) const { return m_executors.Arrays().IsRunning(index); }

std::optional<RockerHalf> RunControls::HeldRockerHalf(int index) const {
  if (m_held != Held::RockerSwitch || m_heldindex != index) return std::nullopt;
  return m_heldpart == 0 ? RockerHalf::Upper : RockerHalf::Lower;
}

// The held part is cast as PressCounterOrTimer numbered it: 0 up, 1 reset, 2 down.
std::optional<CounterButton> RunControls::HeldCounterButton(int index) const {
  if (m_held != Held::CounterButton || m_heldindex != index) return std::nullopt;
  return static_cast<CounterButton>(m_heldpart);
}

std::optional<TimerButton> RunControls::HeldTimerButton(int index) const {
  if (m_held != Held::TimerButton || m_heldindex != index) return std::nullopt;
  return static_cast<TimerButton>(m_heldpart);
}

PIControllerReadings RunControls::PIControllerReadingsOf(int index) const {
  PIControllerReadings readings = m_pi.Readings(index);
  if (m_held == Held::PIButton && m_heldindex == index) readings.pressed = static_cast<PIStepButton>(m_heldpart);
  return readings;
}

bool RunControls::OnLeftButtonDown(Point point, const Rect& clientrect) {
  // An open keypad takes every click. Otherwise the first handler that claims the point stops the
  // rest. Where objects overlap, the kinds win in this order, push buttons first.
  if (m_keypadwindow >= 0) return PressKeypad(point);
  return PressPushButton(point) || PressButtonArray(point) || PressRockerSwitch(point) || PressSlider(point) ||
         PressCounterOrTimer(point) || PressPIController(point) || m_charts.OnLeftButtonDown(point) ||
         PressInputWindow(point, clientrect);
}

void RunControls::StartControlAction(int controlcode, const ActionSlot& stored, const ActionHolder& holder,
                                     ControlRun& run) {
  // The stored texts are copied and their action is replaced by the one mapped from the control's
  // code. The run stays active only while Start reports Waiting; AdvanceControls continues it from
  // there.
  ActionSlot texts = stored;
  texts.action = ArrayActionFromControl(controlcode);
  // An unknown code is reported and leaves the run idle.
  if (texts.action == kNoAction) {
    m_executors.Actions().ReportBadText("action code", std::to_string(controlcode));
    run.active = false;
    return;
  }
  run.active = m_executors.Actions().Start(texts, holder, run.wait) == ActionProgress::Waiting;
}

void RunControls::ContinueControlAction(const ActionHolder& holder, ControlRun& run) {
  if (!run.active) return;
  run.active = m_executors.Actions().Continue(holder, run.wait) == ActionProgress::Waiting;
}

bool RunControls::PressPushButton(Point point) {
  for (int i = 0; i < m_doc.m_pushbuttons.Count(); ++i) {
    PushButtonRecord& button = m_doc.m_pushbuttons[i];
    if (button.page != m_doc.m_curpage || !Inside(m_geometry.ObjectRect(ScreenObjectKind::PushButton, i), point))
      continue;
    m_held = Held::PushButton;
    m_heldindex = i;
    m_window.InvalidateControl(ScreenObjectKind::PushButton, i);
    ActionSlot texts;
    texts.param = button.pressparam;
    texts.second = button.presssecond;
    texts.fontsize = button.pressfontsize;
    texts.barcode = button.pressbarcode;
    texts.barsize = button.pressbarsize;
    // Part 0 is the press action; OnLeftButtonUp starts the release action as part 1.
    StartControlAction(button.pressaction, texts, ActionHolder{CommandKind::PushButton, i, 0}, Push(i).press);
    return true;
  }
  return false;
}

bool RunControls::PressButtonArray(Point point) {
  for (int i = 0; i < m_doc.m_buttonarrays.Count(); ++i) {
    ButtonArrayRecord& array = m_doc.m_buttonarrays[i];
    if (array.page != m_doc.m_curpage) continue;
    const Rect rect = m_geometry.ObjectRect(ScreenObjectKind::ButtonArray, i);
    if (!Inside(rect, point)) continue;
    for (int k = 0; k < array.buttons.Count(); ++k) {
      if (Inside(ButtonArraySubButtonRect(rect, array.buttons.Count(), k), point)) {
        m_executors.Arrays().SelectSubButton(i, k);
        break;
      }
    }
    // A click inside the array but on no sub-button is still taken.
    return true;
  }
  return false;
}

bool RunControls::PressRockerSwitch(Point point) {
  for (int i = 0; i < m_doc.m_rockerswitches.Count(); ++i) {
    if (m_doc.m_rockerswitches[i].page != m_doc.m_curpage) continue;
    int half = -1;
    if (Inside(m_geometry.ObjectRectRockerSwitchUpper(i), point)) half = 0;
    // Checked after the upper half, so a point inside both halves counts as lower.
    if (Inside(m_geometry.ObjectRectRockerSwitchLower(i), point)) half = 1;
    if (half < 0) continue;
    m_held = Held::RockerSwitch;
    m_heldindex = i;
    m_heldpart = half;
    m_heldsince = m_lastrepeat = m_clock.Now();
    // One step on press; ServiceHeldControls repeats it while the switch is held.
    StepRocker(i, half);
    return true;
  }
  return false;
}

void RunControls::StepRocker(int index, int half) {
  RockerSwitchRecord& rocker = m_doc.m_rockerswitches[index];
  const std::string& prefix = half == 0 ? rocker.upprefix : rocker.downprefix;
  CommandState& command = m_values.State().Command(CommandKind::RockerSwitch, index, half);
  // Init mode 2 sends the half's characters alone and leaves the value unchanged.
  if (rocker.initmode == 2) {
    Queue(command, prefix, rocker.responseto, rocker.responseexpected);
    return;
  }
  const auto value = ControlNumber(rocker.valuetext, rocker.valuetype);
  const auto limit = ControlNumber(half == 0 ? rocker.uplimit : rocker.downlimit, rocker.valuetype);
  const auto other = ControlNumber(half == 0 ? rocker.downlimit : rocker.uplimit, rocker.valuetype);
  // A switch that shows "Error" could not be set up and does not operate.
  if (!value || !limit || !other) return;
  // A step setting of 0 counts up; any other value counts down.
  const int step = (half == 0 ? rocker.upstep : rocker.downstep) == 0 ? 1 : -1;
  long long next = *value + step;
  // Past the limit, the value rolls over to the other limit or stays at this one. With up limit 10
  // and down limit 0, value 10 stepped up gives 0 with rollover, else 10.
  if ((step > 0 && next > *limit) || (step < 0 && next < *limit)) next = rocker.rollover ? *other : *limit;
  rocker.valuetext = ControlText(next, rocker.valuetype);
  m_window.InvalidateControl(ScreenObjectKind::RockerSwitch, index);
  // Each half has its own command slot, holding its characters followed by the new value.
  Queue(command, prefix + rocker.valuetext, rocker.responseto, rocker.responseexpected);
  m_values.DeliverLabelValue(rocker.sendvalueto, rocker.valuetext);
}

bool RunControls::PressSlider(Point point) {
  for (int i = 0; i < m_doc.m_slidercontrols.Count(); ++i) {
    const SliderControlRecord& slider = m_doc.m_slidercontrols[i];
    if (slider.page != m_doc.m_curpage) continue;
    const bool onknob = Inside(ObjectRectSliderKnob(m_doc, m_view, i), point);
    if (!onknob && !Inside(m_geometry.ObjectRect(ScreenObjectKind::SliderControl, i), point)) continue;
    // A press on the knob only grabs it; the value then follows the mouse.
    m_held = Held::Slider;
    m_heldindex = i;
    // A click beside the knob moves it there at once.
    if (!onknob) MoveSlider(i, point.y, true);
    return true;
  }
  return false;
}

// Maps y linearly between the track ends, from the bottom value at the bottom. Track 100..300, y
// 250 and values 0..100 give share (300 - 250) / 200 = 0.25 and value 25. Equal ends give the
// bottom value. An unreadable range or an "Error" value leaves the slider as it is.
void RunControls::MoveSlider(int index, int y, bool send) {
  SliderControlRecord& slider = m_doc.m_slidercontrols[index];
  const auto top = ControlNumber(slider.topvalue, slider.valuetype);
  const auto bottom = ControlNumber(slider.bottomvalue, slider.valuetype);
  if (!top || !bottom || slider.valuetext == kErrorValue) return;
  const SliderTrack track = SliderTrackOf(slider, m_view);
  long long value = *bottom;
  if (track.ybottom != track.ytop) {
    const double share = std::clamp(static_cast<double>(track.ybottom - y) / (track.ybottom - track.ytop), 0.0, 1.0);
    value = std::llround(static_cast<double>(*bottom) + share * static_cast<double>(*top - *bottom));
  }
  const std::string text = ControlText(value, slider.valuetype);
  const bool changed = text != slider.valuetext;
  if (changed) {
    slider.valuetext = text;
    m_window.InvalidateControl(ScreenObjectKind::SliderControl, index);
    m_values.DeliverLabelValue(slider.sendvalueto, text);
  }
  // With continuous send, only a changed value goes out. Without it, each sending call queues the
  // value even when it is unchanged.
  if (send && (changed || !slider.continuoussend)) {
    Queue(m_values.State().Command(CommandKind::SliderControl, index), slider.sendprefix + text, slider.responseto,
          slider.responseexpected);
  }
}

bool RunControls::PressCounterOrTimer(Point point) {
  ControlActions& controls = m_executors.Controls();
  for (int i = 0; i < m_doc.m_eventcounters.Count(); ++i) {
    const EventCounterRecord& counter = m_doc.m_eventcounters[i];
    if (counter.page != m_doc.m_curpage || !counter.manualbuttons) continue;
    int part = -1;
    if (Inside(m_geometry.ObjectRectEventCounterUpButton(i), point)) part = 0;
    if (Inside(m_geometry.ObjectRectEventCounterResetButton(i), point)) part = 1;
    if (Inside(m_geometry.ObjectRectEventCounterDownButton(i), point)) part = 2;
    // Parts are up 0, reset 1 and down 2; counters are tried before timers.
    if (part < 0) continue;
    m_held = Held::CounterButton;
    m_heldindex = i;
    m_heldpart = part;
    // The stamp starts the held-repeat clock of AdvanceControls.
    m_lastrepeat = m_clock.Now();
    StepCounter(i, part);
    return true;
  }
  for (int i = 0; i < m_doc.m_eventtimers.Count(); ++i) {
    const EventTimerRecord& timer = m_doc.m_eventtimers[i];
    if (timer.page != m_doc.m_curpage || !timer.manualbuttons) continue;
    int part = -1;
    if (Inside(m_geometry.ObjectRectEventTimerStartButton(i), point)) part = 0;
    if (Inside(m_geometry.ObjectRectEventTimerResetButton(i), point)) part = 1;
    if (Inside(m_geometry.ObjectRectEventTimerHaltButton(i), point)) part = 2;
    if (part < 0) continue;
    m_held = Held::TimerButton;
    m_heldindex = i;
    m_heldpart = part;
    // Timer buttons act once per press and do not repeat.
    if (part == 0) controls.StartEventTimerAction(i);
    if (part == 1) controls.ResetEventTimerAction(i);
    if (part == 2) controls.StopEventTimerAction(i);
    return true;
  }
  return false;
}

void RunControls::StepCounter(int index, int part) {
  ControlActions& controls = m_executors.Controls();
  if (part == 0) controls.IncrementCounterAction(index);
  if (part == 1) controls.ResetCounterAction(index);
  if (part == 2) controls.DecrementCounterAction(index);
  const std::string label = m_doc.m_eventcounters[index].idlabel;
  // Runs the Conditionals that watch this counter's label.
  m_values.RunConditionalsFor(label);
}

bool RunControls::PressPIController(Point point) {
  for (int i = 0; i < m_doc.m_picontrollers.Count(); ++i) {
    const PIControllerRecord& pi = m_doc.m_picontrollers[i];
    if (pi.page != m_doc.m_curpage) continue;
    const Rect rect = m_geometry.ObjectRect(ScreenObjectKind::PIController, i);
    if (!Inside(rect, point)) continue;
    const PIControllerLayout layout = PIControllerPanel(rect, m_view, pi.sizecode);
    for (size_t b = 0; b < layout.buttons.size(); ++b) {
      if (!Inside(layout.buttons[b], point)) continue;
      m_held = Held::PIButton;
      m_heldindex = i;
      // The button's position in the layout is cast to PIStepButton, so the layout order must
      // follow that enum.
      m_heldpart = static_cast<int>(b);
      m_lastrepeat = m_clock.Now();
      m_pi.StepPIController(i, static_cast<PIStepButton>(b));
      m_window.InvalidateControl(ScreenObjectKind::PIController, i);
    }
    // A click inside the panel but on no button is still taken.
    return true;
  }
  return false;
}

bool RunControls::PressInputWindow(Point point, const Rect& clientrect) {
  for (int i = 0; i < m_doc.m_inputwindows.Count(); ++i) {
    const InputWindowRecord& window = m_doc.m_inputwindows[i];
    if (window.page != m_doc.m_curpage) continue;
    if (!Inside(m_geometry.ObjectRectInputWindowEditButton(i), point)) {
      // The window body takes the click without starting editing.
      if (Inside(m_geometry.ObjectRect(ScreenObjectKind::InputWindow, i), point)) return true;
      continue;
    }
    InputWindowRunState& state = m_inputs[i];
    state.editing = 1;
    state.edittext.clear();
    state.editbuttonheld = 1;
    // With a keypad, clicks go to PressKeypad until it closes. Without one, typed characters reach
    // the window through OnCharacter.
    if (window.keypadsize > 0) {
      state.keypadopen = 1;
      m_keypadwindow = i;
      m_keypadrect = m_geometry.ObjectRectInputWindowKeypad(i, clientrect);
    } else {
      m_editwindow = i;
    }
    // Nothing is held, but m_heldindex stays set so the button's release can clear editbuttonheld.
    m_held = Held::None;
    m_heldindex = i;
    m_window.InvalidateControl(ScreenObjectKind::InputWindow, i);
    return true;
  }
  return false;
}

bool RunControls::PressKeypad(Point point) {
  const int window = m_keypadwindow;
  InputWindowRunState& state = m_inputs[window];
  if (!Inside(m_keypadrect, point)) {
    // A click beside the keypad closes it and the typing is dropped.
    state = InputWindowRunState{};
    m_keypadwindow = -1;
    m_window.InvalidateControl(ScreenObjectKind::InputWindow, window);
    return true;
  }
  for (size_t k = 0; k < kKeypadKeys.size(); ++k) {
    if (!Inside(KeypadKeyRect(m_keypadrect, static_cast<int>(k)), point)) continue;
    // Stored one up, so 0 means no key is shown pressed.
    state.keypadkey = static_cast<int>(k) + 1;
    m_held = Held::KeypadKey;
    m_heldindex = window;
    m_window.InvalidateControl(ScreenObjectKind::InputWindow, window);
    TakeKeypadKey(window, static_cast<int>(k));
    break;
  }
  // A click inside the keypad but on no key is still taken.
  return true;
}

void RunControls::TakeKeypadKey(int index, int key) {
  InputWindowRunState& state = m_inputs[index];
  const std::string_view caption = kKeypadKeys[static_cast<size_t>(key)].caption;
  if (caption == "Enter") {
    EnterInputValue(index);
  } else if (caption == "C") {
    state.edittext.clear();
  } else if (caption == "+/-") {
    // +/- toggles a leading minus sign.
    if (!state.edittext.empty() && state.edittext.front() == '-') {
      state.edittext.erase(0, 1);
    } else {
      state.edittext.insert(0, 1, '-');
    }
  } else if (state.edittext.size() < kMaxEntryChars) {
    state.edittext += caption;
  }
}

bool RunControls::OnCharacter(char c) {
  // A plain edit window takes typing before an open keypad.
  const int index = m_editwindow >= 0 ? m_editwindow : m_keypadwindow;
  if (index < 0) return false;
  InputWindowRunState& state = m_inputs[index];
  if (c == '\r' || c == '\n') {
    EnterInputValue(index);
  } else if (c == '\x1b') {
    // Escape drops the typing and closes any entry.
    state = InputWindowRunState{};
    m_editwindow = m_keypadwindow = -1;
  } else if (c == '\b') {
    if (!state.edittext.empty()) state.edittext.pop_back();
  } else if (state.edittext.size() < kMaxEntryChars && c >= ' ') {
    state.edittext += c;
  }
  m_window.InvalidateControl(ScreenObjectKind::InputWindow, index);
  return true;
}

void RunControls::EnterInputValue(int index) {
  InputWindowRecord& window = m_doc.m_inputwindows[index];
  // Copied before the run state is reset, since the reset clears the edit text.
  const std::string typed = m_inputs[index].edittext;
  m_inputs[index] = InputWindowRunState{};
  m_keypadwindow = m_editwindow = -1;
  if (m_held == Held::KeypadKey) m_held = Held::None;
  // Delivery cleans the number ("Error" when nothing is left of it) and runs
  // the Conditionals that watch the window.
  m_values.DeliverLabelValue(window.idlabel, typed);
  m_window.InvalidateControl(ScreenObjectKind::InputWindow, index);
  ActionSlot texts;
  texts.param = window.actiontext;
  texts.second = window.actiontext2;
  texts.fontsize = window.labelfontsize;
  texts.barcode = window.labelbarcode;
  texts.barsize = window.labelbarsize;
  // The window's action starts only after the value is delivered and the entry is closed.
  StartControlAction(window.action, texts, ActionHolder{CommandKind::InputWindow, index, 0}, Input(index));
}

bool RunControls::OnMouseMove(Point point) {
  // While anything else is held, the move is claimed but does nothing.
  if (m_held != Held::Slider) return m_held != Held::None;
  MoveSlider(m_heldindex, point.y, m_doc.m_slidercontrols[m_heldindex].continuoussend != 0);
  return true;
}

bool RunControls::OnLeftButtonUp(Point point) {
  // Charts get the release first and keep it when they claim it.
  if (m_charts.OnLeftButtonUp()) return true;
  const Held held = m_held;
  const int index = m_heldindex;
  // Cleared before the switch, so nothing started below sees the control as held.
  m_held = Held::None;
  switch (held) {
    case Held::PushButton: {
      const PushButtonRecord& button = m_doc.m_pushbuttons[index];
      ActionSlot texts;
      texts.param = button.releaseparam;
      texts.second = button.releasesecond;
      texts.fontsize = button.releasefontsize;
      texts.barcode = button.releasebarcode;
      texts.barsize = button.releasebarsize;
      StartControlAction(button.releaseaction, texts, ActionHolder{CommandKind::PushButton, index, 1},
                         Push(index).release);
      m_window.InvalidateControl(ScreenObjectKind::PushButton, index);
      return true;
    }
    // A released slider takes its value at the release point and sends it under MoveSlider's send
    // rule.
    case Held::Slider: MoveSlider(index, point.y, true); return true;
    case Held::KeypadKey:
      m_inputs[index].keypadkey = 0;
      m_window.InvalidateControl(ScreenObjectKind::InputWindow, index);
      return true;
    case Held::RockerSwitch: m_window.InvalidateControl(ScreenObjectKind::RockerSwitch, index); return true;
    case Held::CounterButton: m_window.InvalidateControl(ScreenObjectKind::EventCounter, index); return true;
    case Held::TimerButton: m_window.InvalidateControl(ScreenObjectKind::EventTimer, index); return true;
    case Held::PIButton: m_window.InvalidateControl(ScreenObjectKind::PIController, index); return true;
    case Held::None:
      // The index comes from PressInputWindow's edit button; -1 after Reset is skipped.
      if (index >= 0 && index < m_doc.m_inputwindows.Count()) m_inputs[index].editbuttonheld = 0;
      return false;
  }
  return false;
}

void RunControls::ServiceHeldControls() {
  // Lamps flash on every call, whatever is held.
  m_executors.Controls().FlashLamps();
  if (m_held != Held::RockerSwitch) return;
  const RockerSwitchRecord& rocker = m_doc.m_rockerswitches[m_heldindex];
  if (rocker.valuetext == kErrorValue) return;
  const uint32_t now = m_clock.Now();
  // The first repeat comes RockerRepeatMs after the press, which stamped m_lastrepeat.
  if (ElapsedMs(now, m_lastrepeat) < RockerRepeatMs(rocker.repeatrate)) return;
  m_lastrepeat = now;
  StepRocker(m_heldindex, m_heldpart);
}

void RunControls::AdvanceControls() {
  for (size_t i = 0; i < m_pushes.size(); ++i) {
    const int index = static_cast<int>(i);
    // Compares the down state before and after continuing the actions, so the button is redrawn
    // only when it changes.
    const bool before = PushButtonDown(index);
    ContinueControlAction(ActionHolder{CommandKind::PushButton, index, 0}, m_pushes[i].press);
    ContinueControlAction(ActionHolder{CommandKind::PushButton, index, 1}, m_pushes[i].release);
    if (before != PushButtonDown(index)) m_window.InvalidateControl(ScreenObjectKind::PushButton, index);
  }
  for (size_t i = 0; i < m_inputruns.size(); ++i) {
    ContinueControlAction(ActionHolder{CommandKind::InputWindow, static_cast<int>(i), 0}, m_inputruns[i]);
  }
  // PI buttons and counter up/down repeat every kHeldStepMs while held; the counter's reset button
  // does not.
  const bool stepping = m_held == Held::PIButton || (m_held == Held::CounterButton && m_heldpart != 1);
  if (stepping && ElapsedMs(m_clock.Now(), m_lastrepeat) >= kHeldStepMs) {
    m_lastrepeat = m_clock.Now();
    if (m_held == Held::CounterButton) {
      StepCounter(m_heldindex, m_heldpart);
    } else {
      m_pi.StepPIController(m_heldindex, static_cast<PIStepButton>(m_heldpart));
      m_window.InvalidateControl(ScreenObjectKind::PIController, m_heldindex);
    }
  }
  m_charts.AdvanceControls();
  m_executors.Controls().AdvanceEventTimers();
}

void RunControls::Reset() {
  // Returns all run-mode input state to idle for a halt, including the input windows' run states.
  m_held = Held::None;
  m_heldindex = -1;
  m_charts.Reset();
  m_keypadwindow = m_editwindow = -1;
  // In place: a halt may come from inside an action that still holds its state.
  for (PushRun& run : m_pushes) run = PushRun{};
  for (ControlRun& run : m_inputruns) run = ControlRun{};
  m_inputs.Clear();
}

}  // namespace korvix
