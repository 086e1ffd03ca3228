#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace korvix {

struct LabelJob {
  std::string printer;
  std::string text;
  int fontsize = 0;
  std::string barcode;
  int barsize = 0;

  bool operator==(const LabelJob&) const = default;
};

// Prints whole labels for a LabelPrintQueue, on its worker thread.
class LabelJobPrinter {
public:
  virtual ~LabelJobPrinter() = default;
  virtual void Print(const LabelJob& job) = 0;
  // From another thread, as the queue ends: the label under way, and any
  // that would follow, are given up as soon as they can be.
  virtual void GiveUp() = 0;
};

// Prints labels one after the other on a worker thread, so that a slow
// print system never holds up the caller. Labels not yet started when it is
// destroyed are dropped; the one being printed is given a moment to come
// out, and then given up, so that leaving the program never waits for a
// print system.
class LabelPrintQueue {
public:
  explicit LabelPrintQueue(LabelJobPrinter& printer);
  ~LabelPrintQueue();
  LabelPrintQueue(const LabelPrintQueue&) = delete;
  LabelPrintQueue& operator=(const LabelPrintQueue&) = delete;

  void Add(LabelJob job);
  // Waits until every label added so far is printed.
  void Flush();

private:
  void Work();

  LabelJobPrinter& m_printer;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<LabelJob> m_queue;
  bool m_busy = false;
  bool m_stop = false;
  std::thread m_worker;
};

}  // namespace korvix
