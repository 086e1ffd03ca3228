/*
 * Stands in for ShellDialogs in tests. Each question is answered from a queue or field that the
 * test fills beforehand. Each call is counted or has its argument kept, so the test can check what
 * the shell asked. Empty queues give fixed answers: an empty string for a file name, Cancel for
 * the save question and false for a password.
 */
#pragma once

#include <deque>
#include <string>

#include "ui/shell/shell_dialogs.h"

namespace korvix {

// Answers the shell's questions from queues and counts what was asked.
class FakeShellDialogs final : public ShellDialogs {
public:
  // Returned by every OfferUpdate call.
  bool installanswer = false;
  int offers = 0;
  int newinversion = 0;
  int abouts = 0;
  std::string aboutversion;
  // Answers to AskOpenFileName in order; once the queue is empty each call gets an empty string.
  std::deque<std::string> openanswers;
  std::deque<std::string> saveanswers;
  std::deque<SaveChoice> savechoices;
  std::deque<std::string> passwords;  // an empty queue cancels
  // The suggested name from the most recent AskSaveFileName.
  std::string lastsuggested;
  std::string lastprojectname;
  int savequestions = 0;

  bool OfferUpdate(QWidget*) override {
    ++offers;
    return installanswer;
  }
  void ShowNewInVersion(QWidget*) override { ++newinversion; }
  void ShowAbout(QWidget*, const std::string& versiontext) override {
    ++abouts;
    aboutversion = versiontext;
  }
  std::string AskOpenFileName(QWidget*, const std::string&) override { return Take(openanswers); }
  std::string AskSaveFileName(QWidget*, const std::string& suggested) override {
    lastsuggested = suggested;
    return Take(saveanswers);
  }
  SaveChoice AskSaveChanges(QWidget*, const std::string& projectname) override {
    ++savequestions;
    lastprojectname = projectname;
    // Still counted and recorded when no choice is queued.
    if (savechoices.empty()) return SaveChoice::Cancel;
    const SaveChoice choice = savechoices.front();
    savechoices.pop_front();
    return choice;
  }
  bool AskPassword(QWidget*, std::string& password) override {
    // The caller's password is left untouched when nothing is queued.
    if (passwords.empty()) return false;
    password = Take(passwords);
    return true;
  }

private:
  // The front is copied before pop_front destroys it; an empty queue yields an empty string.
  static std::string Take(std::deque<std::string>& queue) {
    if (queue.empty()) return {};
    std::string answer = queue.front();
    queue.pop_front();
    return answer;
  }
};

}  // namespace korvix
