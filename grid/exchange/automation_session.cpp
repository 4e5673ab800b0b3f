/*
 * Holds an automation server for one call, with FStarted deciding whether End quits it and FEnded
 * turning later calls of End into no-ops.
 */
#include "grid/exchange/automation_session.h"

#include "grid/control/core/grid_error.h"
#include "platform/automation/ole_servers.h"
#include "platform/ui/components/screen.h"

TAutomationSession::TAutomationSession(const String& progId, const String& notFoundText, bool mayAttach)
    : FSavedCursor(Screen()->Cursor()) {
  Screen()->SetCursor(crHourGlass);
  if (mayAttach) {
    try {
      FServer = GetActiveOleObject(progId);
    } catch (const EOleError&) {
    }
  }
  if (!VarIsDispatch(FServer)) {
    try {
      FServer = CreateOleObject(progId);
      FStarted = true;
    } catch (const EOleError&) {
      // A throwing constructor gets no destructor call, so the cursor is restored by hand.
      Screen()->SetCursor(FSavedCursor);
      throw EDazGridError(notFoundText);
    }
  }
}

TAutomationSession::~TAutomationSession() {
  try {
    End();
  } catch (...) {
  }
}

void TAutomationSession::End() {
  if (FEnded) return;
  // Set before quitting, so the destructor does not retry a failed quit.
  FEnded = true;
  struct TRelease {
    TAutomationSession& Session;
    ~TRelease() {
      Session.FServer = Variant();
      Screen()->SetCursor(Session.FSavedCursor);
    }
  } release{*this};
  if (FStarted) OleCall(FServer, u"Quit");
}
