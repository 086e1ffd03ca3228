/*
 * Keeps a run record per Button Array index and drives the action of the sub button that is down
 * through the shared ActionExecutor. Start only marks the run; the next ExecuteButtonArray pass
 * picks the sub button and calls the executor's Start, later passes call Continue with the same
 * wait, and any result but Waiting stops the run. Calls by label act on every array that carries
 * the label.
 */
#include "executors/button_array_executor.h"

#include "texts/label_texts.h"

namespace korvix {

// Grows the run list on demand, so an index never seen gets a default, not running record; a deque
// grown at the back keeps earlier runs at their addresses.
ButtonArrayExecutor::ArrayRun& ButtonArrayExecutor::Run(int index) {
  if (static_cast<size_t>(index) >= m_runs.size()) m_runs.resize(static_cast<size_t>(index) + 1);
  return m_runs[static_cast<size_t>(index)];
}

bool ButtonArrayExecutor::IsRunning(int index) const {
  return static_cast<size_t>(index) < m_runs.size() && m_runs[static_cast<size_t>(index)].running;
}

void ButtonArrayExecutor::Start(int index) {
  // Replaces any run under way and drops its wait, so a restart always begins the action afresh on
  // the next pass.
  Run(index) = ArrayRun{};
  Run(index).running = 1;
  m_window.InvalidateControl(ScreenObjectKind::ButtonArray, index);
}

void ButtonArrayExecutor::Stop(int index) {
  if (!IsRunning(index)) return;
  Run(index) = ArrayRun{};
  m_window.InvalidateControl(ScreenObjectKind::ButtonArray, index);
}

void ButtonArrayExecutor::ExecuteButtonArray(int index) {
  if (!IsRunning(index)) return;
  ArrayRun& run = Run(index);
  ButtonArrayRecord& array = m_doc.m_buttonarrays[index];
  if (!run.started) {
    // When several sub buttons are down the loop keeps the last one: with buttons 1 and 3 down it
    // picks 3.
    run.button = -1;
    for (int k = 0; k < array.buttons.Count(); ++k) {
      if (array.buttons[k].isdown) run.button = k;
    }
    if (run.button < 0) {
      Stop(index);
      return;
    }
    const ButtonArrayButton& button = array.buttons[run.button];
    ActionSlot texts;
    texts.action = button.action;
    texts.param = button.param;
    texts.second = button.second;
    texts.fontsize = button.fontsize;
    texts.barcode = button.barcode;
    texts.barsize = button.barsize;
    // Marked before the executor runs, so every later pass goes to Continue with the same wait and
    // the same slot.
    run.started = true;
    const ActionProgress progress =
        m_actions.Start(texts, ActionHolder{CommandKind::ButtonArray, index, run.button}, run.wait);
    if (progress != ActionProgress::Waiting) Stop(index);
    return;
  }
  const ActionProgress progress =
      m_actions.Continue(ActionHolder{CommandKind::ButtonArray, index, run.button}, run.wait);
  if (progress != ActionProgress::Waiting) Stop(index);
}

bool ButtonArrayExecutor::HaltButtonArrayAction(const std::string& label) {
  bool found = false;
  for (int i = 0; i < m_doc.m_buttonarrays.Count(); ++i) {
    if (!LabelsEqual(m_doc.m_buttonarrays[i].idlabel, label)) continue;
    found = true;
    Stop(i);
  }
  return found;
}

bool ButtonArrayExecutor::StartButtonArray(const std::string& label) {
  bool found = false;
  for (int i = 0; i < m_doc.m_buttonarrays.Count(); ++i) {
    if (!LabelsEqual(m_doc.m_buttonarrays[i].idlabel, label)) continue;
    found = true;
    Start(i);
  }
  return found;
}

bool ButtonArrayExecutor::IsButtonArrayRunning(const std::string& label, bool& running) const {
  bool found = false;
  running = false;
  for (int i = 0; i < m_doc.m_buttonarrays.Count(); ++i) {
    if (!LabelsEqual(m_doc.m_buttonarrays[i].idlabel, label)) continue;
    found = true;
    running = running || IsRunning(i);
  }
  return found;
}

void ButtonArrayExecutor::SelectSubButton(int index, int k) {
  ButtonArrayRecord& array = m_doc.m_buttonarrays[index];
  // Exactly one sub button ends up down; a k outside the range leaves all of them up.
  for (int j = 0; j < array.buttons.Count(); ++j) array.buttons[j].isdown = j == k ? 1 : 0;
  m_window.InvalidateControl(ScreenObjectKind::ButtonArray, index);
  if (array.executeonchange) Start(index);
}

bool ButtonArrayExecutor::SetButtonArrayAction(const std::string& label, const std::string& title) {
  bool found = false;
  for (int i = 0; i < m_doc.m_buttonarrays.Count(); ++i) {
    ButtonArrayRecord& array = m_doc.m_buttonarrays[i];
    if (!LabelsEqual(array.idlabel, label)) continue;
    found = true;
    for (int k = 0; k < array.buttons.Count(); ++k) {
      // Only the first sub button with the title is chosen; an array with the label but no such
      // title is left as it is, yet it still counts as found.
      if (LabelsEqual(array.buttons[k].title, title)) {
        SelectSubButton(i, k);
        break;
      }
    }
  }
  return found;
}

void ButtonArrayExecutor::Reset() {
  // In place: a halt may come from inside an action that still holds its state.
  for (ArrayRun& run : m_runs) run = ArrayRun{};
}

}  // namespace korvix
