/*
 * Runs a virtual Execute on a std::thread and keeps a process-wide count of started threads. Start
 * raises the count, Run lowers it as its last step, and WaitForRunningThreads sleeps until it is
 * zero. FMutex guards the started and finished flags and the exception text.
 */
#include "platform/rtl/thread.h"

#include "platform/rtl/exceptions.h"

namespace {

struct RunningThreads {
  std::mutex Mutex;
  std::condition_variable AllEnded;
  int32_t Count = 0;
};

RunningThreads& Running() {
  static RunningThreads running;
  return running;
}

void ThreadEnded() {
  RunningThreads& running = Running();
  std::lock_guard lock(running.Mutex);
  if (--running.Count == 0) running.AllEnded.notify_all();
}

}  // namespace

TThread::TThread(bool CreateSuspended) {
  if (!CreateSuspended) Start();
}

TThread::~TThread() {
  if (FThread.joinable()) {
    Terminate();
    FThread.join();
  }
}

void TThread::Start() {
  std::lock_guard lock(FMutex);
  if (FStarted) return;
  FStarted = true;
  {
    std::lock_guard count(Running().Mutex);
    ++Running().Count;
  }
  FThread = std::thread(&TThread::Run, this);
}

void TThread::Run() {
  // Start has stored the thread object before Execute begins.
  { std::lock_guard lock(FMutex); }
  try {
    Execute();
  } catch (const Exception& e) {
    std::lock_guard lock(FMutex);
    FFatalException = e.Message();
  } catch (const std::exception& e) {
    std::lock_guard lock(FMutex);
    FFatalException = Utf8ToString(e.what());
  }
  bool freeSelf;
  {
    std::lock_guard lock(FMutex);
    FFinished = true;
    freeSelf = FFreeOnTerminate;
    // Detached first, since the destructor would otherwise find the thread joinable and try to
    // join itself.
    if (freeSelf) FThread.detach();
  }
  FEnded.notify_all();
  if (freeSelf) delete this;
  // Touches only the process-wide count, so it may follow the deletion; coming last, it also lets
  // waiters rely on self-freeing objects being gone.
  ThreadEnded();
}

bool TThread::Finished() const {
  std::lock_guard lock(FMutex);
  return FFinished;
}

int32_t TThread::WaitFor() {
  std::unique_lock lock(FMutex);
  // A thread that was never started passes at once.
  FEnded.wait(lock, [this] { return FFinished || !FStarted; });
  return ReturnValue;
}

String TThread::FatalException() const {
  std::lock_guard lock(FMutex);
  return FFatalException;
}

void TThread::WaitForRunningThreads() {
  RunningThreads& running = Running();
  std::unique_lock lock(running.Mutex);
  running.AllEnded.wait(lock, [&] { return running.Count == 0; });
}
