/*
 * Runs one step of a Button Array or Script action. Start reads the action code and its texts,
 * finishes immediate actions at once, and sets up an ActionWait for actions that take time.
 * Continue is called on later passes with that same wait. It returns Waiting until the action
 * finishes, Done to go on, or Stopped to end the sequence. Transmits and pings share the line
 * through SendInTurn and record their progress in the holder's CommandState. Labels are matched
 * against the document's lists with LabelsEqual. Failures are shown through the message sink, and
 * some also ask the Run-Loop to halt.
 */
#include "executors/action_executor.h"

#include <fcntl.h>
#include <unistd.h>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "expressions/math_formula.h"
#include "texts/label_texts.h"
#include "texts/number_texts.h"
#include "values/reply_tracker.h"

namespace korvix {
namespace {

constexpr const char* kOperationalCaption = "Operational Error";
constexpr const char* kFileCaption = "File Access Error";
constexpr const char* kIllegalCaption = "Illegal Operation";
constexpr const char* kErrorValue = "Error";
constexpr const char* kNoSuchObject = "\" is not the ID Label of ";
constexpr const char* kNoSuchObjectEnd = ". \rKorvix will now exit Run-Loop.";
constexpr const char* kBadTextStart = "The ";
constexpr const char* kBadTextMiddle = " \"";
constexpr const char* kBadTextEnd = "\" cannot be used.";
constexpr const char* kNoPageStart = "There is no page ";
constexpr const char* kNoPageEnd = " in this project.";
constexpr const char* kFileOpenFailed = "The file could not be opened:\r";
constexpr const char* kFileReadFailed = "The file could not be read:\r";
constexpr const char* kFileWriteFailed = "The file could not be written:\r";
constexpr const char* kSoundFailed = "The sound file could not be played:\r";
constexpr const char* kWaveExtension = ".wav";
// Module addresses answer this with their identity.
constexpr const char* kPingCommand = "ID";
constexpr uint32_t kFileRetryMs = 1000;
constexpr size_t kMaxReadBytes = 65536;

// Accepts only digits with an optional leading minus, with blanks allowed at either end. Example:
// " 42 " gives 42, while "4.5", "4x" or an all-blank text give nothing.
std::optional<long long> WholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The letters A to P, in either case, count as module addresses.
bool IsModuleAddress(char c) { return (c >= 'A' && c <= 'P') || (c >= 'a' && c <= 'p'); }

// Whole values inside the int range print without a decimal point, so 12.0 gives "12". Other
// values print with six decimals and have trailing zeros trimmed: 2.5 gives "2.500000" and then
// "2.5", and 1e12 ends as "1000000000000".
std::string FormulaText(double value) {
  if (std::fabs(value) < 2147483647.0 && value == std::floor(value)) {
    return std::to_string(static_cast<long long>(value));
  }
  char text[40];
  std::snprintf(text, sizeof text, "%.6f", value);
  std::string result = text;
  while (!result.empty() && result.back() == '0') result.pop_back();
  if (!result.empty() && result.back() == '.') result.pop_back();
  return result;
}

}  // namespace

ActionExecutor::ActionExecutor(CKorvixDoc& doc, RunValues& values, LinkServices& link, MillisecondClock& clock,
                               MessageSink& sink, RunLoopControl& runloop, ControlActions& controls,
                               RunServices services, OutsideActions& outside, DialQueue& dialqueue,
                               RunningObjects& objects)
    : m_doc(doc),
      m_values(values),
      m_link(link),
      m_clock(clock),
      m_sink(sink),
      m_runloop(runloop),
      m_controls(controls),
      m_services(services),
      m_outside(outside),
      m_dialqueue(dialqueue),
      m_objects(objects) {}

CommandState& ActionExecutor::Command(const ActionHolder& holder) {
  return m_values.State().Command(holder.kind, holder.index, holder.slot);
}

void ActionExecutor::ReportMissing(std::string label, const char* kind) {
  std::string ignored;
  // A label that nothing bears gets the Run-Loop's own unknown-label halt.
  m_values.GetLabelValue(ignored, label, false);
  // If the lookup above already stopped the Run-Loop, that message stands alone. Otherwise this
  // message names the kind that was sought, and a halt is requested.
  if (!m_runloop.IsRunning()) return;
  m_sink.Show(kIllegalCaption, "\"" + label + kNoSuchObject + kind + kNoSuchObjectEnd, MessageIcon::Exclamation);
  m_runloop.RequestHalt();
}

void ActionExecutor::ReportBadText(const std::string& what, const std::string& text) {
  m_sink.Show(kOperationalCaption, kBadTextStart + what + kBadTextMiddle + text + kBadTextEnd,
              MessageIcon::Exclamation);
}

// Every start resets the wait and stamps its start time, which Pause and FileAccess measure from.
// An action code that FindAction does not know stops the sequence with a message.
ActionProgress ActionExecutor::Start(const ActionSlot& texts, const ActionHolder& holder, ActionWait& wait) {
  const ActionInfo* info = FindAction(texts.action, ActionNumbering::Array);
  if (!info) {
    ReportBadText("action code", std::to_string(texts.action));
    return ActionProgress::Stopped;
  }
  wait = ActionWait{};
  wait.action = static_cast<ArrayAction>(texts.action);
  wait.texts = texts;
  wait.start = m_clock.Now();
  const std::string& param = texts.param;
  switch (wait.action) {
    case ArrayAction::TransmitCommand: wait.text = Expand(param); return Transmit(holder, wait);
    case ArrayAction::WaitForData:
      wait.text = Expand(param);
      // This snapshot records the received data as it stands now, so only data that changes after
      // the start can satisfy the wait.
      wait.snapshot = m_values.State().m_recdata;
      return AwaitData(wait);
    case ArrayAction::PauseMilliseconds: {
      const std::string text = Expand(param);
      const auto ms = WholeNumber(text);
      // Only 0 to 4294967295 milliseconds fit the wait's unsigned 32-bit duration. Anything else,
      // or text that is not a number, stops the step with a message.
      if (!ms || *ms < 0 || *ms > 0xFFFFFFFFLL) {
        ReportBadText("pause", text);
        return ActionProgress::Stopped;
      }
      wait.duration = static_cast<uint32_t>(*ms);
      return Pause(wait);
    }
    case ArrayAction::PauseHrsMinSec: {
      NumberTexts numbers;
      const std::string text = Expand(param);
      const int32_t ms = numbers.ParseMilliText(text);
      // ParseMilliText reports overflow through its m_overflow flag rather than its return value,
      // so the flag is what decides here.
      if (numbers.m_overflow) {
        ReportBadText("pause", text);
        return ActionProgress::Stopped;
      }
      wait.duration = static_cast<uint32_t>(ms);
      return Pause(wait);
    }
    case ArrayAction::RunScript:
      // The Script and Button Array actions below use the label text as written, without expanding
      // it, unlike most other actions.
      if (m_objects.StartScript(param)) return ActionProgress::Done;
      ReportMissing(param, "a Script");
      return ActionProgress::Stopped;
    case ArrayAction::HaltScript:
      if (m_objects.HaltScript(param)) return ActionProgress::Done;
      ReportMissing(param, "a Script");
      return ActionProgress::Stopped;
    case ArrayAction::RunButtonArray:
      if (m_objects.StartButtonArray(param)) return ActionProgress::Done;
      ReportMissing(param, "a Button Array");
      return ActionProgress::Stopped;
    case ArrayAction::HaltButtonArray:
      if (m_objects.HaltButtonArray(param)) return ActionProgress::Done;
      ReportMissing(param, "a Button Array");
      return ActionProgress::Stopped;
    case ArrayAction::WaitScriptEnd:
    case ArrayAction::WaitButtonArray: return AwaitEnd(wait);
    case ArrayAction::SetButtonArray:
      if (m_objects.SelectSubButton(param, texts.second)) return ActionProgress::Done;
      ReportMissing(param, "a Button Array");
      return ActionProgress::Stopped;
    case ArrayAction::IncrementCounter:
    case ArrayAction::DecrementCounter:
    case ArrayAction::ResetCounter:
    case ArrayAction::StartEventTimer:
    case ArrayAction::HaltEventTimer:
    case ArrayAction::ResetEventTimer:
    case ArrayAction::TurnOnLamp:
    case ArrayAction::TurnOffLamp:
    case ArrayAction::ToggleLamp:
    case ArrayAction::StartPIController:
    case ArrayAction::HaltPIController:
    // Only the second text is expanded here; SetPIController reads its set point from it.
    case ArrayAction::SetPIController: return ByLabel(wait.action, param, Expand(texts.second));
    case ArrayAction::StartChartRecorder:
    case ArrayAction::HaltChartRecorder: {
      // The lambda does nothing: the scan only confirms that some Chart Recorder bears the label
      // before the Run-Loop is told the label.
      const bool found = ForEachLabelled(m_doc.m_chartrecorders, param, [](int) {});
      if (!found) {
        ReportMissing(param, "a Chart Recorder");
        return ActionProgress::Stopped;
      }
      if (wait.action == ArrayAction::StartChartRecorder) {
        m_services.runloop.StartChartRecorderAction(param);
      } else {
        m_services.runloop.HaltChartRecorderAction(param);
      }
      return ActionProgress::Done;
    }
    case ArrayAction::LogDataToFile: m_services.runloop.WriteDataLogRecord(); return ActionProgress::Done;
    case ArrayAction::MathConversion: return MathConversion(texts);
    case ArrayAction::PlaySoundFile: return PlaySound(Expand(param));
    case ArrayAction::RunProgram: return RunProgram(Expand(param));
    case ArrayAction::ReadFromFile:
    case ArrayAction::WriteToFile: wait.text = Expand(param); return FileAccess(wait);
    case ArrayAction::GotoPageNumber: return GotoPage(Expand(param));
    // The number is only queued, and the step goes on at once.
    case ArrayAction::DialTelephone: m_dialqueue.Add(Expand(param)); return ActionProgress::Done;
    case ArrayAction::SendEmail: return SendEmail(wait);
    case ArrayAction::PrintLabel:
      m_outside.printer.PrintLabel(Expand(param), Expand(texts.second), texts.fontsize, Expand(texts.barcode),
                                   texts.barsize);
      return ActionProgress::Done;
    case ArrayAction::PingDaqModules:
      // Each valid address is kept once, in the order given, and upper and lower case stay
      // distinct. Example: "AbAx" leaves "Ab" to ping.
      for (char c : Expand(param)) {
        if (IsModuleAddress(c) && wait.pending.find(c) == std::string::npos) wait.pending += c;
      }
      return Ping(holder, wait);
    case ArrayAction::HaltRunLoop: m_runloop.RequestHalt(); return ActionProgress::Done;
    case ArrayAction::QuitProgram: m_services.window.QuitProgram(); return ActionProgress::Done;
    case ArrayAction::MinimizeWindow: m_services.window.MinimizeWindow(); return ActionProgress::Done;
    case ArrayAction::RestoreWindow: m_services.window.RestoreWindow(); return ActionProgress::Done;
    case ArrayAction::SaveProject: m_services.window.SaveProject(); return ActionProgress::Done;
  }
  // Reached only for an action value that no case names; it is treated as done.
  return ActionProgress::Done;
}

// Called on later passes with the wait that Start filled. Actions that always finish inside Start
// have no case here and report Done.
ActionProgress ActionExecutor::Continue(const ActionHolder& holder, ActionWait& wait) {
  switch (wait.action) {
    // Phase 0 means the command has not gone out yet; phase 1 means it is waiting for the reply.
    case ArrayAction::TransmitCommand: return wait.phase == 0 ? Transmit(holder, wait) : AwaitReply(holder, wait);
    case ArrayAction::WaitForData: return AwaitData(wait);
    case ArrayAction::PauseMilliseconds:
    case ArrayAction::PauseHrsMinSec: return Pause(wait);
    case ArrayAction::WaitScriptEnd:
    case ArrayAction::WaitButtonArray: return AwaitEnd(wait);
    case ArrayAction::PingDaqModules: return Ping(holder, wait);
    case ArrayAction::ReadFromFile:
    case ArrayAction::WriteToFile: return FileAccess(wait);
    case ArrayAction::SendEmail: return SendEmail(wait);
    default: return ActionProgress::Done;
  }
}

ActionProgress ActionExecutor::Transmit(const ActionHolder& holder, ActionWait& wait) {
  // An empty expanded command sends nothing, and the step is done.
  if (wait.text.empty()) return ActionProgress::Done;
  const std::string& target = wait.texts.second;
  CommandState& command = Command(holder);
  command.command = wait.texts.param;
  command.expected = target;
  // With no target label, no reply is expected.
  command.noreply = target.empty() ? 1 : 0;
  command.replystate = 0;
  if (holder.kind == CommandKind::PushButton || holder.kind == CommandKind::InputWindow) {
    // Operator controls queue their commands for the pass's pending sends.
    command.pending = 1;
    // From now on AwaitReply holds the step until both pending and awaiting are cleared.
    wait.phase = 1;
    return ActionProgress::Waiting;
  }
  // No second command to an address that still owes a reply; the line is
  // shared with the polls and the other senders, each in its turn, and the
  // step tries again in a later pass until the command went out.
  if (m_values.IsReplyPending(wait.text.front())) return ActionProgress::Waiting;
  // A send that is not made in this turn leaves phase 0. Continue then calls Transmit again, which
  // refills the command state before the next try.
  if (Send(holder, wait.text) != SendResult::Sent) return ActionProgress::Waiting;
  // Without a target, the step is done as soon as the command is sent.
  if (target.empty()) return ActionProgress::Done;
  const uint32_t now = m_clock.Now();
  CommandState& sent = Command(holder);
  // These fields mark a reply as owed from this moment. AwaitReply waits until awaiting is
  // cleared.
  sent.awaiting = 1;
  sent.senttime = now;
  sent.lastrepeat = now;
  wait.phase = 1;
  return ActionProgress::Waiting;
}

SendResult ActionExecutor::Send(const ActionHolder& holder, const std::string& text) {
  return m_link.SendInTurn(CommandTurn(holder.kind, holder.index, holder.slot), text, LineReplyWaitMs(m_doc));
}

ActionProgress ActionExecutor::AwaitReply(const ActionHolder& holder, ActionWait& wait) {
  const CommandState& command = Command(holder);
  // A set replied flag ends the wait before the command state is examined at all.
  if (wait.replied) return ActionProgress::Done;
  if (command.pending || command.awaiting) return ActionProgress::Waiting;
  if (holder.kind == CommandKind::Script && !wait.texts.second.empty() &&
      !LabelsEqual(wait.texts.second, kDiscardLabel)) {
    // Given up after the transmit time-out: the target shows why.
    m_values.DeliverLabelValue(wait.texts.second, kErrorValue);
  }
  return ActionProgress::Done;
}

ActionProgress ActionExecutor::Pause(ActionWait& wait) {
  // Example: a 500 ms pause started at 1000 is done once Now reaches 1500.
  return ElapsedMs(m_clock.Now(), wait.start) >= wait.duration ? ActionProgress::Done : ActionProgress::Waiting;
}

ActionProgress ActionExecutor::AwaitData(ActionWait& wait) {
  // An empty text needs nothing. Otherwise the link's record of received data is checked first.
  if (wait.text.empty() || m_link.HasReceived(wait.text)) {
    return ActionProgress::Done;
  }
  const std::string& last = m_values.State().m_recdata;
  // Data still equal to the snapshot was already examined. Only a change that contains the text
  // ends the wait. The snapshot moves with every pass, so an old match is never taken.
  if (last != wait.snapshot && last.find(wait.text) != std::string::npos) return ActionProgress::Done;
  wait.snapshot = last;
  return ActionProgress::Waiting;
}

ActionProgress ActionExecutor::AwaitEnd(ActionWait& wait) {
  bool running = false;
  const std::string& label = wait.texts.param;
  const bool script = wait.action == ArrayAction::WaitScriptEnd;
  const bool found =
      script ? m_objects.IsScriptRunning(label, running) : m_objects.IsButtonArrayRunning(label, running);
  if (!found) {
    ReportMissing(label, script ? "a Script" : "a Button Array");
    return ActionProgress::Stopped;
  }
  return running ? ActionProgress::Waiting : ActionProgress::Done;
}

// The addresses in wait.pending are pinged one at a time, front first. Phase 1 waits up to
// m_replytimeout for the front address, counts a failure if its reply is still owed, drops it, and
// moves on. A send that must wait returns Waiting and is retried on a later pass from the same
// address.
ActionProgress ActionExecutor::Ping(const ActionHolder& holder, ActionWait& wait) {
  while (true) {
    if (wait.phase == 1) {
      const CommandState& command = Command(holder);
      if (command.awaiting &&
          ElapsedMs(m_clock.Now(), command.senttime) < static_cast<uint32_t>(m_doc.m_replytimeout)) {
        return ActionProgress::Waiting;
      }
      // awaiting still set after the time-out counts as a failure; awaiting cleared before then
      // counts as an answer.
      if (command.awaiting) ++wait.failures;
      Command(holder).awaiting = 0;
      wait.pending.erase(0, 1);
      wait.phase = 0;
    }
    if (wait.pending.empty()) break;
    const char address = wait.pending.front();
    if (m_values.IsReplyPending(address)) return ActionProgress::Waiting;
    const std::string text = std::string(1, address) + kPingCommand;
    if (Send(holder, text) != SendResult::Sent) return ActionProgress::Waiting;
    CommandState& command = Command(holder);
    command.command = text;
    command.expected.clear();
    // The time-out here is the modules' reply time-out; no repeats.
    command.noreply = 1;
    command.awaiting = 1;
    command.senttime = m_clock.Now();
    wait.phase = 1;
  }
  // Once every address has had its turn, any failure starts the Script named by the second text.
  // An empty name skips this.
  if (wait.failures > 0 && !wait.texts.second.empty() && !m_objects.StartScript(wait.texts.second)) {
    ReportMissing(wait.texts.second, "a Script");
    return ActionProgress::Stopped;
  }
  return ActionProgress::Done;
}

bool ActionExecutor::OpenAndTransfer(ActionWait& wait) {
  const bool write = wait.action == ArrayAction::WriteToFile;
  // A write appends to the file and creates it if needed with mode 0644. A read opens the file
  // read-only. O_CLOEXEC keeps the descriptor out of programs started later.
  const int handle = write ? ::open(wait.text.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)
                           : ::open(wait.text.c_str(), O_RDONLY | O_CLOEXEC);
  // Only a failed open returns false, and FileAccess retries that case. Read and write failures
  // are reported here and still count as done.
  if (handle < 0) return false;
  if (write) {
    // Each write appends one expanded line ending in CR LF.
    const std::string line = Expand(wait.texts.second) + "\r\n";
    const ssize_t written = ::write(handle, line.data(), line.size());
    ::close(handle);
    if (written != static_cast<ssize_t>(line.size())) {
      m_sink.Show(kFileCaption, kFileWriteFailed + wait.text, MessageIcon::Exclamation);
    }
    return true;
  }
  // At most kMaxReadBytes are read, in a single call, and only the first line is kept. Example:
  // "12.5\r\nnext" delivers "12.5".
  std::string data(kMaxReadBytes, '\0');
  const ssize_t got = ::read(handle, data.data(), data.size());
  ::close(handle);
  if (got < 0) {
    m_sink.Show(kFileCaption, kFileReadFailed + wait.text, MessageIcon::Exclamation);
    return true;
  }
  data.resize(static_cast<size_t>(got));
  const size_t end = data.find_first_of("\r\n");
  if (end != std::string::npos) data.resize(end);
  // The value goes to the label named by the second text, and an empty file delivers an empty
  // value.
  m_values.DeliverLabelValue(wait.texts.second, data);
  return true;
}

ActionProgress ActionExecutor::FileAccess(ActionWait& wait) {
  if (OpenAndTransfer(wait)) return ActionProgress::Done;
  // Another program may hold the file for a moment: try again on later
  // passes before giving up.
  if (ElapsedMs(m_clock.Now(), wait.start) < kFileRetryMs) return ActionProgress::Waiting;
  // Opens that keep failing for kFileRetryMs after the start stop the step with a message.
  m_sink.Show(kFileCaption, kFileOpenFailed + wait.text, MessageIcon::Exclamation);
  return ActionProgress::Stopped;
}

template <class List, class Act>
bool ActionExecutor::ForEachLabelled(List& list, const std::string& label, Act act) {
  bool found = false;
  for (int i = 0; i < list.Count(); ++i) {
    if (!LabelsEqual(list[i].idlabel, label)) continue;
    found = true;
    act(i);
  }
  return found;
}

ActionProgress ActionExecutor::ByLabel(ArrayAction action, const std::string& label, const std::string& second) {
  bool found = false;
  // kind names the object that was sought, for ReportMissing's message.
  const char* kind = "";
  ControlActions& c = m_controls;
  switch (action) {
    case ArrayAction::IncrementCounter:
      kind = "an Event Counter";
      found = ForEachLabelled(m_doc.m_eventcounters, label, [&](int i) { c.IncrementCounterAction(i); });
      break;
    case ArrayAction::DecrementCounter:
      kind = "an Event Counter";
      found = ForEachLabelled(m_doc.m_eventcounters, label, [&](int i) { c.DecrementCounterAction(i); });
      break;
    case ArrayAction::ResetCounter:
      kind = "an Event Counter";
      found = ForEachLabelled(m_doc.m_eventcounters, label, [&](int i) { c.ResetCounterAction(i); });
      break;
    case ArrayAction::StartEventTimer:
      kind = "an Event Timer";
      found = ForEachLabelled(m_doc.m_eventtimers, label, [&](int i) { c.StartEventTimerAction(i); });
      break;
    case ArrayAction::HaltEventTimer:
      kind = "an Event Timer";
      found = ForEachLabelled(m_doc.m_eventtimers, label, [&](int i) { c.StopEventTimerAction(i); });
      break;
    case ArrayAction::ResetEventTimer:
      kind = "an Event Timer";
      found = ForEachLabelled(m_doc.m_eventtimers, label, [&](int i) { c.ResetEventTimerAction(i); });
      break;
    case ArrayAction::TurnOnLamp:
      kind = "a Signal Lamp";
      found = ForEachLabelled(m_doc.m_signallamps, label, [&](int i) { c.TurnOnLampAction(i); });
      break;
    case ArrayAction::TurnOffLamp:
      kind = "a Signal Lamp";
      found = ForEachLabelled(m_doc.m_signallamps, label, [&](int i) { c.TurnOffLampAction(i); });
      break;
    case ArrayAction::ToggleLamp:
      kind = "a Signal Lamp";
      found = ForEachLabelled(m_doc.m_signallamps, label, [&](int i) { c.ToggleLampAction(i); });
      break;
    case ArrayAction::StartPIController:
      kind = "a PI-Controller";
      found =
          ForEachLabelled(m_doc.m_picontrollers, label, [&](int i) { m_services.picontrollers.StartPIController(i); });
      break;
    case ArrayAction::HaltPIController:
      kind = "a PI-Controller";
      found =
          ForEachLabelled(m_doc.m_picontrollers, label, [&](int i) { m_services.picontrollers.HaltPIController(i); });
      break;
    case ArrayAction::SetPIController: {
      kind = "a PI-Controller";
      // The set point must be a whole number such as "50". Text like "50.5" stops the step before
      // any controller is touched.
      const std::optional<long long> setpoint = WholeNumber(second);
      if (!setpoint) {
        ReportBadText("set point", second);
        return ActionProgress::Stopped;
      }
      found = ForEachLabelled(m_doc.m_picontrollers, label,
                              [&](int i) { m_services.picontrollers.SetPIControllerSetPoint(i, *setpoint); });
      break;
    }
    default: break;
  }
  if (found) return ActionProgress::Done;
  ReportMissing(label, kind);
  return ActionProgress::Stopped;
}

ActionProgress ActionExecutor::MathConversion(const ActionSlot& texts) {
  // Label references inside the formula are expanded first. A failed evaluation stores Error in
  // the target instead of a number.
  const auto value = EvaluateMathFormula(m_values.ExpandLabelRefs(texts.second), m_values.Random());
  m_values.DeliverLabelValue(texts.param, value ? FormulaText(*value) : std::string(kErrorValue));
  return ActionProgress::Done;
}

ActionProgress ActionExecutor::GotoPage(const std::string& text) {
  const auto page = WholeNumber(text);
  // Pages are numbered from 1. Example: with 3 pages, "0" or "4" stops the step with a message.
  if (!page || *page < 1 || *page > m_doc.m_pages.Count()) {
    m_sink.Show(kIllegalCaption, kNoPageStart + text + kNoPageEnd, MessageIcon::Exclamation);
    return ActionProgress::Stopped;
  }
  m_services.window.GotoPage(static_cast<int>(*page));
  return ActionProgress::Done;
}

ActionProgress ActionExecutor::PlaySound(const std::string& text) {
  std::string path = text;
  const size_t slash = path.find_last_of('/');
  // The dot is searched only after the last slash, so a name without an extension gets .wav added.
  // Example: "sounds.d/alarm" becomes "sounds.d/alarm.wav".
  if (path.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos) path += kWaveExtension;
  if (m_outside.sound.PlaySoundFile(path)) return ActionProgress::Done;
  m_sink.Show(kFileCaption, kSoundFailed + path, MessageIcon::Exclamation);
  // A sound that fails to play is reported, but the step still goes on.
  return ActionProgress::Done;
}

ActionProgress ActionExecutor::RunProgram(const std::string& text) {
  const std::string failure = m_outside.programs.RunProgram(text);
  // ReopenComPort runs after every attempt, whether it succeeded or not, before the result is
  // checked.
  m_services.runloop.ReopenComPort();
  if (failure.empty()) return ActionProgress::Done;
  m_sink.Show(kOperationalCaption, failure, MessageIcon::Exclamation);
  return ActionProgress::Stopped;
}

ActionProgress ActionExecutor::SendEmail(const ActionWait& wait) {
  // One e-mail at a time, and none while the web log is being uploaded.
  if (m_outside.email.SendsInFlight() != 0 || m_runloop.WebLogBusy()) return ActionProgress::Waiting;
  // This only starts the send, and the step goes on at once. SendsInFlight is what holds back the
  // next one.
  m_outside.email.SendEmailReport(Expand(wait.texts.param), Expand(wait.texts.second));
  return ActionProgress::Done;
}

}  // namespace korvix
