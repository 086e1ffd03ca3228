#pragma once

#include <cstdint>
#include <string>

#include "document/record_basics.h"
#include "document/screen_object_kind.h"
#include "values/control_triggers.h"

namespace korvix {

// The Run-Loop as label values and replies see it.
class RunLoopControl {
public:
  virtual ~RunLoopControl() = default;
  virtual bool IsRunning() = 0;
  // HaltRunLoop: the halt begins at once, and the step that asked for it
  // leaves the rest of its work undone.
  virtual void RequestHalt() = 0;
  // A module reported a reset: the modules get their settle and the input
  // is flushed, then the start's command lines go out again; the step that
  // read the report leaves the rest of its work to that.
  virtual void AnswerModuleReset() = 0;
  // An upload of the web log is under way.
  virtual bool WebLogBusy() = 0;
};

// What the actions of Scripts, Button Arrays and Conditionals ask of the
// Run-Loop.
class RunLoopActions {
public:
  virtual ~RunLoopActions() = default;
  virtual void ShowPopupBox(const std::string& title, const std::string& text) = 0;
  // One data log record, to the data log file named now; nothing once the
  // halt has begun.
  virtual void WriteDataLogRecord() = 0;
  // The Chart Recorders with that ID Label start afresh, or halt.
  virtual void StartChartRecorderAction(const std::string& label) = 0;
  virtual void HaltChartRecorderAction(const std::string& label) = 0;
  // The port is closed while another program runs in its place, then
  // opened again.
  virtual void ReopenComPort() = 0;
  // A part of an object on the current page, in client pixels, redrawn
  // without erasing.
  virtual void InvalidateRect(const Rect& rect) = 0;
};

// What the view and the object actions do for label values.
class ObjectActions {
public:
  virtual ~ObjectActions() = default;
  // Only for objects on the current page; redraws without erasing.
  virtual void InvalidateObject(ScreenObjectKind kind, int index) = 0;
  // Where the lamp, counter and timer triggers go.
  virtual ControlTriggers& Triggers() = 0;
  virtual void SetButtonArrayAction(const std::string& label, const std::string& value) = 0;
  // The transmit time-out popup for a command that was never acknowledged.
  virtual void ShowTransmitTimeout(const std::string& command) = 0;
};

// How a command fared that was sent without waiting for the line.
enum class SendResult {
  Sent,
  Refused,  // not sent: empty, no port, its module owes a reply, a collision, a failure
  Busy,     // not sent: the line is not free yet
};

// Who waits for a turn on the line during the passes: the poll, or one
// command slot of a Script, Button Array or control (CommandTurn).
using LineTurn = uint64_t;
constexpr LineTurn kPollTurn = 0;

// The COM link as the dispatcher, the reply bookkeeping and the run's
// command steps use it.
class LinkServices {
public:
  virtual ~LinkServices() = default;
  // The oldest received line not taken yet, without its CR; false when
  // there is none. A line that comes while the caller works on one waits
  // behind the others.
  virtual bool TakeReceivedLine(std::string& line) = 0;
  // Whether the received lines not taken yet hold `text`.
  virtual bool HasReceived(const std::string& text) = 0;
  // Never waits for the line: Busy, and nothing sent, while it is not free.
  virtual SendResult SendCommand(std::string command) = 0;
  // The senders of the passes share the line in the order they asked: as
  // SendCommand, but Busy too until `who` has its turn. A command that went
  // out holds the line for its module's reply for at most `replyms`, so no
  // other command goes out while the reply is owed.
  virtual SendResult SendInTurn(LineTurn who, std::string command, uint32_t replyms) = 0;
  // Reads what came in; true once the line is free. Until then `waitms` says
  // how long the caller may return to its event loop, a byte on the port
  // ending it early.
  virtual bool StepLineFree(uint32_t& waitms) = 0;
  // Starts a wait of at most `ms` for a line from the expected text's module
  // and returns at once. StepReplyWait waits out the line first, then reads
  // what came in and is true once that line came or the time ran out; until
  // then `waitms` as for StepLineFree.
  virtual void BeginReplyWait(uint32_t ms, const std::string& expected) = 0;
  virtual bool StepReplyWait(uint32_t& waitms) = 0;
};

}  // namespace korvix
