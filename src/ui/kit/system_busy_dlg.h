#pragma once

#include <QDialog>
#include <QPointer>

#include <string>

class QLabel;
class QProgressBar;

namespace korvix {

// The "System Busy" window: a message, a progress bar and Cancel. The long
// work reads Running() between slices; the main window takes no input from
// Show until the work deletes the window.
class CSystemBusyDlg final : public QDialog {
  Q_OBJECT

public:
  explicit CSystemBusyDlg(QWidget* mainwindow);
  ~CSystemBusyDlg() override;

  void Show(const std::string& text);
  void SetRange(int low, int high);
  void SetPos(int position);
  bool Running() const { return m_running == 1; }

  // 1 from Show until the user presses Cancel or closes the window.
  int m_running = 0;

protected:
  void reject() override;

private:
  void ReleaseMainWindow();

  QPointer<QWidget> m_mainwindow;
  QLabel* m_text;
  QProgressBar* m_progress;
  bool m_disabledmain = false;
};

}  // namespace korvix
