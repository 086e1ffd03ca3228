/*
 * A test double that stands in for the Run-Loop, the object actions, the control triggers, the
 * Script starter and the COM link at once. It records each request as text or as pairs, so a test
 * can compare what was asked. A test feeds received data through `rxbuffer`, which TakeLineOf
 * splits at each CR. Every send lands in `sent` and succeeds or is refused by `transmitresult`.
 * Line and reply waits end at once, so the code under test never loops waiting, and `onscript`
 * lets a test act from inside a Script start.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "expressions/script_starter.h"
#include "values/value_hooks.h"

namespace korvix::testing {

// The oldest CR-ended line of `lines`, as the link hands it on.
inline bool TakeLineOf(std::string& lines, std::string& line) {
  // An empty buffer gives no line, but a buffer without a CR still gives all that is left as one
  // line. For example, "A1\rB2" gives "A1" and leaves "B2"; the next call gives "B2" and empties
  // the buffer.
  if (lines.empty()) return false;
  const size_t cr = lines.find('\r');
  line = lines.substr(0, cr);
  // Erasing up to and including the CR keeps the next line at the front; with no CR the whole
  // buffer goes.
  lines.erase(0, cr == std::string::npos ? lines.size() : cr + 1);
  return true;
}

// Records what label values ask of the Run-Loop, the view, the Script
// executor and the link, in one list of calls.
class FakeValueHooks final : public RunLoopControl,
                             public ObjectActions,
                             public ControlTriggers,
                             public ScriptStarter,
                             public LinkServices {
public:
  // IsRunning reads this flag, and RequestHalt clears it besides counting in `halts`.
  bool running = true;
  bool weblogbusy = false;
  int halts = 0;
  int resets = 0;
  // Lamp, counter, timer, Button Array, transmit time-out and reply-wait requests, each as its
  // name followed by its arguments, for example "TurnOnLamp 3".
  std::vector<std::string> calls;
  std::vector<std::pair<ScreenObjectKind, int>> invalidated;
  std::vector<std::string> scriptsrun;
  std::vector<std::pair<int, std::string>> scriptreplies;
  // Runs inside RunScriptByName, as an executor that acts at once would.
  std::function<void(const std::string&)> onscript;

  std::string rxbuffer;
  std::vector<std::string> sent;
  // With 1 each send gives Sent, and any other value gives Refused; the command is recorded in
  // `sent` either way, and Busy is never returned.
  int transmitresult = 1;

  bool IsRunning() override { return running; }
  void RequestHalt() override {
    ++halts;
    running = false;
  }
  void AnswerModuleReset() override { ++resets; }
  bool WebLogBusy() override { return weblogbusy; }

  void InvalidateObject(ScreenObjectKind kind, int index) override { invalidated.emplace_back(kind, index); }
  // Returns this same object, so trigger calls land in the same `calls` list as the other actions.
  ControlTriggers& Triggers() override { return *this; }
  void TurnOnLampAction(int index) override { Call("TurnOnLamp", index); }
  void TurnOffLampAction(int index) override { Call("TurnOffLamp", index); }
  void ToggleLampAction(int index) override { Call("ToggleLamp", index); }
  void IncrementCounterAction(int index) override { Call("IncrementCounter", index); }
  void DecrementCounterAction(int index) override { Call("DecrementCounter", index); }
  void ResetCounterAction(int index) override { Call("ResetCounter", index); }
  void StartEventTimerAction(int index) override { Call("StartTimer", index); }
  void StopEventTimerAction(int index) override { Call("StopTimer", index); }
  void ResetEventTimerAction(int index) override { Call("ResetTimer", index); }
  void SetButtonArrayAction(const std::string& label, const std::string& value) override {
    calls.push_back("SetButtonArray " + label + "=" + value);
  }
  void ShowTransmitTimeout(const std::string& command) override { calls.push_back("TransmitTimeout " + command); }

  void RunScriptByName(const std::string& label) override {
    scriptsrun.push_back(label);
    // The label is recorded before `onscript` runs, so the callback already finds it in
    // `scriptsrun`.
    if (onscript) onscript(label);
  }
  void TakeScriptReply(int index, const std::string& line) override { scriptreplies.emplace_back(index, line); }

  bool TakeReceivedLine(std::string& line) override { return TakeLineOf(rxbuffer, line); }
  // Searches only the data not yet taken as lines.
  bool HasReceived(const std::string& text) override { return rxbuffer.find(text) != std::string::npos; }
  // The line is always free and the sender's turn.
  SendResult SendCommand(std::string command) override {
    sent.push_back(std::move(command));
    return transmitresult == 1 ? SendResult::Sent : SendResult::Refused;
  }
  // The turn and the reply time are ignored, so every sender is served as a plain SendCommand.
  SendResult SendInTurn(LineTurn, std::string command, uint32_t) override { return SendCommand(std::move(command)); }
  // The module answers at once.
  void BeginReplyWait(uint32_t ms, const std::string& expected) override {
    // Records the wait and its text, for example "WaitForReply 100 Ack".
    calls.push_back("WaitForReply " + std::to_string(ms) + " " + expected);
  }
  // Done at once, with `waitms` left as the caller set it.
  bool StepReplyWait(uint32_t&) override { return true; }
  bool StepLineFree(uint32_t&) override { return true; }

private:
  void Call(const char* what, int index) { calls.push_back(std::string(what) + " " + std::to_string(index)); }
};

}  // namespace korvix::testing
