/*
 * Builds an in-memory project with label values and Executors, wired to recording fakes, so
 * executor tests can add Scripts and Variables, step the Run-Loop by hand and read back what was
 * asked of the outside. FakeRunServices records each request as a short text in `calls`.
 * StarterRelay hands script starts and replies from RunValues back to the Executors. Members are
 * built in declaration order: the document and fakes first, then RunValues, then the outside
 * actions, then the Executors that need all of them. A test drives time only through `clock`,
 * usually with Pass() or PassFor().
 */
#pragma once

#include <string>
#include <vector>

#include "automation/step_codes.h"
#include "dispatch/run_values.h"
#include "document/korvix_doc.h"
#include "executors/executors.h"
#include "platform/testing/fake_clocks.h"
#include "platform/testing/recording_message_sink.h"
#include "values/testing/fake_value_hooks.h"

namespace korvix::testing {

// Records what the executors ask of the view, the Run-Loop, the
// PI-Controllers and the outside.
class FakeRunServices final : public RunWindowActions,
                              public RunLoopActions,
                              public PIControllerActions,
                              public SoundPlayer,
                              public ProgramRunner,
                              public TelephoneLine,
                              public EmailReporter,
                              public LabelPrinter {
public:
  // One entry per recorded request, in call order, such as "page 3", "pi set 1=50" or "email
  // addr|text", so a test can compare the whole sequence at once.
  std::vector<std::string> calls;
  // Returned as is by every RunProgram call, so a test sets it to choose what the program run
  // reports.
  std::string programfailure;
  // Returned as is by every Dial call, the same way programfailure is for programs.
  std::string dialfailure;
  // Goes up by one on each SendEmailReport and is read back by SendsInFlight; nothing here lowers
  // it, so a test sets it directly.
  int sendsinflight = 0;
  // InvalidateRect adds its rectangles here rather than to `calls`, so drawing requests stay out
  // of the action sequence.
  std::vector<Rect> invalidated;

  void GotoPage(int page) override { calls.push_back("page " + std::to_string(page)); }
  void MinimizeWindow() override { calls.push_back("minimize"); }
  void RestoreWindow() override { calls.push_back("restore"); }
  void QuitProgram() override { calls.push_back("quit"); }
  void SaveProject() override { calls.push_back("save"); }
  void ShowPopupBox(const std::string& title, const std::string& message) override {
    calls.push_back("popup " + title + "|" + message);
  }
  void WriteDataLogRecord() override { calls.push_back("log"); }
  void StartChartRecorderAction(const std::string& label) override { calls.push_back("chart on " + label); }
  void HaltChartRecorderAction(const std::string& label) override { calls.push_back("chart off " + label); }
  void PrintChartRec(int index) override { calls.push_back("chart print " + std::to_string(index)); }
  void StartPIController(int index) override { calls.push_back("pi on " + std::to_string(index)); }
  void HaltPIController(int index) override { calls.push_back("pi off " + std::to_string(index)); }
  void SetPIControllerSetPoint(int index, long long setpoint) override {
    calls.push_back("pi set " + std::to_string(index) + "=" + std::to_string(setpoint));
  }
  void ReopenComPort() override { calls.push_back("reopen"); }
  // Control invalidations are neither recorded nor acted on.
  void InvalidateControl(ScreenObjectKind, int) override {}
  void InvalidateRect(const Rect& rect) override { invalidated.push_back(rect); }

  // Each part of the actions' services, all of them this one.
  RunServices All() { return {*this, *this, *this}; }

  // Reports failure for any path containing "missing", so a test can script a sound file that
  // cannot be played.
  bool PlaySoundFile(const std::string& path) override {
    calls.push_back("sound " + path);
    return path.find("missing") == std::string::npos;
  }
  std::string RunProgram(const std::string& commandline) override {
    calls.push_back("run " + commandline);
    return programfailure;
  }
  std::string Dial(const std::string& number) override {
    calls.push_back("dial " + number);
    return dialfailure;
  }
  void HangUp() override { calls.push_back("hangup"); }
  void SendEmailReport(const std::string& address, const std::string& message) override {
    calls.push_back("email " + address + "|" + message);
    ++sendsinflight;
  }
  int SendsInFlight() const override { return sendsinflight; }
  void PrintLabel(const std::string& printer, const std::string& text, int fontsize, const std::string& barcode,
                  int barsize) override {
    calls.push_back("print " + printer + "|" + text + "|" + std::to_string(fontsize) + "|" + barcode + "|" +
                    std::to_string(barsize));
  }
};

// The Conditionals and the dispatcher reach the executors through this.
class StarterRelay final : public ScriptStarter {
public:
  // Must be set before anything calls the relay; the fixture sets it in its constructor body.
  Executors* executors = nullptr;
  void RunScriptByName(const std::string& label) override { executors->RunScriptByName(label); }
  void TakeScriptReply(int index, const std::string& line) override {
    executors->Scripts().TakeScriptReply(index, line);
  }
};

// A project in memory with the label values, the executors and fakes round
// them; one Pass() is what a Run-Loop pass does for Scripts and replies.
class ExecutorsFixture {
protected:
  // Delegates with nullptr, which selects the recording `outside` fakes.
  ExecutorsFixture() : ExecutorsFixture(nullptr) {}
  // `real`: the outside actions to use instead of the recording fakes.
  explicit ExecutorsFixture(OutsideActions* real)
      : executors{doc, values, hooks, clock, sink, hooks, services.All(), real ? *real : outside} {
    // RunValues is built before the Executors and already holds the relay, so the relay can only
    // be pointed at them once they exist.
    relay.executors = &executors;
  }

  // Appends a new record to the document and fills it in place, returning the stored record so a
  // test can adjust it further.
  ScriptRecord& AddScript(const std::string& label, const std::vector<ScriptStep>& steps) {
    ScriptRecord& script = doc.m_scripts[doc.m_scripts.Add()];
    script.idlabel = label;
    for (const ScriptStep& step : steps) script.steps.Add(step);
    return script;
  }
  VariableRecord& AddVariable(const std::string& label, const std::string& value = "0") {
    VariableRecord& variable = doc.m_variables[doc.m_variables.Add()];
    variable.idlabel = label;
    variable.valuetext = value;
    return variable;
  }
  // Reads through RunValues rather than the record, so the result is whatever GetLabelValue leaves
  // in a string that starts empty.
  std::string Value(const std::string& label) {
    std::string out;
    values.GetLabelValue(out, label, false);
    return out;
  }
  bool Running(const std::string& label) {
    bool running = false;
    executors.IsScriptRunning(label, running);
    return running;
  }
  // The order is fixed: button arrays, then Scripts, then received-line dispatch, reply timeouts
  // and pending sends. Tests that count passes depend on that order.
  void Pass() {
    executors.ExecuteRunningButtonArrays();
    executors.ExecuteRunningScripts();
    values.DispatchReceivedLines();
    values.ServiceReplyTimeouts();
    values.ServicePendingSends();
  }
  // Moves the clock before each Pass. For example, ms 25 with step 10 runs passes at t = 0, 10 and
  // 20, so the clock ends 30 later. A step of 0 would never end the loop.
  void PassFor(uint32_t ms, uint32_t step = 10) {
    for (uint32_t t = 0; t < ms; t += step) {
      clock.now += step;
      Pass();
    }
  }

  // The declaration order below is the construction order, and each member is passed only to
  // members declared after it.
  CKorvixDoc doc;
  RecordingMessageSink sink;
  FakeValueHooks hooks;
  FakeMillisecondClock clock;
  FakeRunServices services;
  StarterRelay relay;
  RunValues values{doc, sink, hooks, hooks, relay, hooks, clock};
  OutsideActions outside{services, services, services, services, services};
  // This default is replaced by the constructor's initializer, which may pass a caller's
  // OutsideActions instead of `outside`.
  Executors executors{doc, values, hooks, clock, sink, hooks, services.All(), outside};
};

// NewScriptStep supplies the code's defaults, and the two parameters are then overwritten, even
// when left empty.
inline ScriptStep Step(int code, const std::string& param1 = "", const std::string& param2 = "") {
  ScriptStep step = NewScriptStep(code);
  step.param1 = param1;
  step.param2 = param2;
  return step;
}

// Sets a Variable to the text: the step a test script uses to leave traces.
inline ScriptStep Mark(const std::string& label, const std::string& text) { return Step(20, label, text); }

}  // namespace korvix::testing
