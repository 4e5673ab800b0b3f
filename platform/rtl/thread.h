#pragma once
// `TThread`: the class library's worker thread. Execute runs on its own
// thread once the thread is started; Terminate only asks it to stop (Execute
// looks at Terminated). An exception leaving Execute ends the thread and is
// kept as its FatalException text. A thread with FreeOnTerminate deletes
// itself when Execute has ended; any other is deleted by its owner after
// Terminate and WaitFor (a derived thread's own parts are gone before this
// class's destructor would wait).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/rtl/object.h"

class TThread : public TObject {
 public:
  explicit TThread(bool CreateSuspended);
  ~TThread() override;

  // Starts a thread created suspended; nothing when already started.
  void Start();
  void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }
  bool Finished() const;
  // Waits until Execute has ended and answers ReturnValue; only for threads
  // that do not free themselves.
  int32_t WaitFor();
  bool FreeOnTerminate() const { return FFreeOnTerminate; }
  void SetFreeOnTerminate(bool value) { FFreeOnTerminate = value; }
  // The message of the exception that ended Execute, empty when none did.
  String FatalException() const;

  // Waits until every started thread has left Execute (and freed itself
  // when it frees itself); for tests and for the end of the program.
  static void WaitForRunningThreads();

 protected:
  virtual void Execute() = 0;
  int32_t ReturnValue = 0;

 private:
  void Run();
  std::thread FThread;
  mutable std::mutex FMutex;
  std::condition_variable FEnded;
  std::atomic<bool> FTerminated{false};
  bool FStarted = false;
  bool FFinished = false;
  bool FFreeOnTerminate = false;
  String FFatalException;
};
