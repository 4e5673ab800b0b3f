#pragma once
// One call's hold on an automation server: the hourglass cursor while it
// runs, the server attached to or started for it, and the end that quits a
// server started here, releases it and restores the cursor, on every path.
#include "platform/automation/late_binding.h"
#include "platform/ui/components/control.h"

class TAutomationSession {
 public:
  // Shows the hourglass cursor, then attaches to a running server of progId
  // (when mayAttach) or starts one. When neither works the cursor is restored
  // and EDazGridError with notFoundText is raised.
  TAutomationSession(const String& progId, const String& notFoundText, bool mayAttach);
  // Ends the session when End was not called; errors of quitting are dropped
  // here, as an error is already on its way.
  ~TAutomationSession();
  TAutomationSession(const TAutomationSession&) = delete;
  TAutomationSession& operator=(const TAutomationSession&) = delete;

  const Variant& Server() const { return FServer; }
  bool Started() const { return FStarted; }
  // Quits a server started here, releases it and restores the cursor; a
  // failing quit still releases and restores before its error passes on.
  void End();

 private:
  TCursor FSavedCursor;
  Variant FServer;
  bool FStarted = false;
  bool FEnded = false;
};
