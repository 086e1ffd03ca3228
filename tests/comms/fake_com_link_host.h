/*
 * A test double for the link's host view. Every override either records the call, counts it or
 * works on public vectors that a test fills and inspects. The pending set stands for the addresses
 * awaiting a reply, and DispatchReceivedLines empties it only when dispatch_answers is set. Slider
 * and rocker mirrors are held by value, so the text setters change the stored copies, and the test
 * can read them afterwards.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "comms/testing/idle_com_link_host.h"
#include "platform/testing/recording_message_sink.h"

namespace korvix::testing {

// Records what the link asks of the view, in order, and plays a document
// with the controls a test gives it.
class FakeComLinkHost final : public IdleComLinkHost {
public:
  // Addresses that IsReplyPending reports as waiting.
  std::set<char> pending;
  // Names of the calls that change the run, in the order they came: ForgetComPort,
  // ServiceReplyTimeouts, DispatchReceivedLines and HaltRunLoop.
  std::vector<std::string> calls;
  std::vector<std::pair<std::string, std::string>> delivered;
  std::vector<std::pair<std::string, std::string>> popups;
  std::vector<SliderMirror> sliders;
  std::vector<RockerMirror> rockers;
  std::vector<int> invalidated_sliders;
  std::vector<int> invalidated_rockers;
  int modified = 0;
  // Counts SliderControlCount calls only; the other mirror reads are not counted.
  int mirror_reads = 0;
  // Dispatching hands the waiting replies to their objects.
  bool dispatch_answers = false;
  // Messages already shown when the port was forgotten.
  const RecordingMessageSink* sink = nullptr;
  // Set only when sink is given. Comparing it with sink->shown later tells whether a message was
  // shown before or after the port was forgotten.
  size_t shown_at_forget = 0;

  int SelectedComPort() override { return m_comport; }
  void SelectComPort(int port) override { m_comport = port; }
  // Forgetting sets the selected port to -1, so SelectedComPort then returns -1.
  void ForgetComPort() override {
    calls.push_back("ForgetComPort");
    if (sink) shown_at_forget = sink->shown.size();
    m_comport = -1;
  }
  bool IsReplyPending(char address) override { return pending.count(address) != 0; }
  void ServiceReplyTimeouts() override { calls.push_back("ServiceReplyTimeouts"); }
  void DispatchReceivedLines() override {
    calls.push_back("DispatchReceivedLines");
    if (dispatch_answers) pending.clear();
  }
  void HaltRunLoop() override { calls.push_back("HaltRunLoop"); }
  // Wrapping the text in angle brackets lets a test see that a text went through the expansion.
  std::string ExpandLabelRefs(const std::string& text) override { return "<" + text + ">"; }
  void DeliverLabelValue(const std::string& label, const std::string& value) override {
    delivered.emplace_back(label, value);
  }
  void ShowPopupBox(const std::string& title, const std::string& text) override { popups.emplace_back(title, text); }
  void SetModifiedFlag() override { ++modified; }

  int SliderControlCount() override {
    ++mirror_reads;
    return static_cast<int>(sliders.size());
  }
  // The index must be below sliders.size(); the mirror is returned by value.
  SliderMirror GetSliderControl(int index) override { return sliders[index]; }
  void SetSliderValueText(int index, const std::string& value) override { sliders[index].valuetext = value; }
  void InvalidateSliderControl(int index) override { invalidated_sliders.push_back(index); }
  int RockerSwitchCount() override { return static_cast<int>(rockers.size()); }
  RockerMirror GetRockerSwitch(int index) override { return rockers[index]; }
  void SetRockerStateText(int index, const std::string& value) override { rockers[index].statetext = value; }
  void InvalidateRockerSwitch(int index) override { invalidated_rockers.push_back(index); }
};

}  // namespace korvix::testing
