#pragma once
// The offscreen backend: top-level windows live only as surfaces in memory and
// input comes from the test driver. When a message loop would wait for input,
// the next scripted idle action runs; with none left the wait is an error,
// since no input will ever come.
#include <deque>
#include <functional>
#include <vector>

#include "platform/backend/backend.h"

// A message box the program showed.
struct TRecordedMessageBox {
  HWND Owner = nullptr;
  String Text;
  String Caption;
  UINT Type = 0;
};

class TOffscreenBackend : public TBackend {
 public:
  void WaitForEvents() override;
  // Records the box and answers the next scripted answer, else the default button.
  int32_t ShowMessageBox(HWND owner, const String& text, const String& caption, UINT type) override;
  const std::vector<TRecordedMessageBox>& MessageBoxes() const { return FMessageBoxes; }
  void ClearMessageBoxes() { FMessageBoxes.clear(); }
  void AnswerNextMessageBox(int32_t answer) { FAnswers.push_back(answer); }
  // Records the request and answers the next scripted answer, else a cancel.
  TCommonDialogAnswer ShowCommonDialog(const TCommonDialogRequest& request) override;
  const std::vector<TCommonDialogRequest>& Dialogs() const { return FDialogs; }
  void ClearDialogs() { FDialogs.clear(); FDialogAnswers.clear(); }
  void AnswerNextDialog(TCommonDialogAnswer answer) { FDialogAnswers.push_back(std::move(answer)); }
  // Records the target and opens nothing.
  bool OpenDocument(const String& target) override;
  const std::vector<String>& OpenedDocuments() const { return FOpenedDocuments; }
  void ClearOpenedDocuments() { FOpenedDocuments.clear(); }
  void WhenIdle(std::function<void()> action) { FIdleActions.push_back(std::move(action)); }
  void ClearIdleActions() { FIdleActions.clear(); }
  size_t PendingIdleActions() const { return FIdleActions.size(); }

 private:
  std::deque<std::function<void()>> FIdleActions;
  std::vector<TRecordedMessageBox> FMessageBoxes;
  std::vector<String> FOpenedDocuments;
  std::deque<int32_t> FAnswers;
  std::vector<TCommonDialogRequest> FDialogs;
  std::deque<TCommonDialogAnswer> FDialogAnswers;
};

// The offscreen backend in use; nullptr when another backend runs.
TOffscreenBackend* OffscreenBackend();
