/*
 * Stands in for the desktop: it records each box, dialog and document request, then replies from
 * queues the test filled beforehand, oldest first.
 */
#include "platform/backend/offscreen/offscreen_backend.h"

#include "platform/ui/windowing/message_box.h"

void TOffscreenBackend::WaitForEvents() {
  if (FIdleActions.empty())
    throw EOffscreenWait(u"The message loop waits for input, but no input is scripted");
  // The action leaves the queue before it runs, because it may open a nested loop that waits again
  // and must then get the next action, not this one.
  auto action = std::move(FIdleActions.front());
  FIdleActions.pop_front();
  action();
}

TOffscreenBackend* OffscreenBackend() { return dynamic_cast<TOffscreenBackend*>(&Backend()); }

int32_t TOffscreenBackend::ShowMessageBox(HWND owner, const String& text, const String& caption, UINT type) {
  FMessageBoxes.push_back({owner, text, caption, type});
  if (FAnswers.empty()) return DefaultMessageBoxAnswer(type);
  int32_t answer = FAnswers.front();
  FAnswers.pop_front();
  return answer;
}

TCommonDialogAnswer TOffscreenBackend::ShowCommonDialog(const TCommonDialogRequest& request) {
  FDialogs.push_back(request);
  // A value-initialized answer stands for a cancel.
  if (FDialogAnswers.empty()) return {};
  TCommonDialogAnswer answer = std::move(FDialogAnswers.front());
  FDialogAnswers.pop_front();
  return answer;
}

bool TOffscreenBackend::OpenDocument(const String& target) {
  FOpenedDocuments.push_back(target);
  return true;
}
