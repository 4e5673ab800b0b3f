/*
 * Runs small TThread subclasses through their life: start, stop on request, end by exception, free
 * themselves, or never start at all. WaitFor comes before results are read, so the thread has
 * ended by then.
 */
#include "platform/rtl/thread.h"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/sync_event.h"

namespace {

class CountingThread : public TThread {
 public:
  explicit CountingThread(TEvent& go) : TThread(true), FGo(go) {}
  std::atomic<int32_t> Rounds{0};

 protected:
  void Execute() override {
    // Runs until asked to stop, counting the rounds it waited.
    while (!Terminated()) {
      // Terminated is looked at only between waits, so a blocked thread needs the event as well as
      // Terminate to end.
      FGo.WaitFor(TEvent::INFINITE);
      ++Rounds;
    }
    ReturnValue = 7;
  }

 private:
  TEvent& FGo;
};

TEST(ThreadTest, RunsWhenStartedAndEndsWhenTerminated) {
  TEvent go(true, false);
  CountingThread thread(go);
  EXPECT_FALSE(thread.Finished());
  thread.Start();
  // A second Start must do no harm.
  thread.Start();
  thread.Terminate();
  go.SetEvent();
  EXPECT_EQ(thread.WaitFor(), 7);
  EXPECT_TRUE(thread.Finished());
  EXPECT_EQ(thread.FatalException(), u"");
}

class FailingThread : public TThread {
 public:
  FailingThread() : TThread(false) {}

 protected:
  void Execute() override { throw EInvalidOperation(u"broken"); }
};

TEST(ThreadTest, AnExceptionEndsTheThreadAndIsKept) {
  FailingThread thread;
  thread.WaitFor();
  EXPECT_EQ(thread.FatalException(), u"broken");
}

class SelfFreeingThread : public TThread {
 public:
  explicit SelfFreeingThread(std::atomic<int32_t>& alive) : TThread(true), FAlive(alive) {
    ++FAlive;
    // Set while the thread is still suspended, so that it holds before Execute can run.
    SetFreeOnTerminate(true);
  }
  ~SelfFreeingThread() override { --FAlive; }

 protected:
  void Execute() override {}

 private:
  std::atomic<int32_t>& FAlive;
};

TEST(ThreadTest, AThreadThatFreesItselfIsGoneOnceItEnded) {
  std::atomic<int32_t> alive{0};
  // No pointer is kept, since the object may be gone as soon as it is started.
  for (int i = 0; i < 3; ++i) (new SelfFreeingThread(alive))->Start();
  TThread::WaitForRunningThreads();
  EXPECT_EQ(alive.load(), 0);
}

TEST(ThreadTest, AThreadNeverStartedEndsWithoutRunning) {
  TEvent go(true, false);
  {
    CountingThread thread(go);
    // The result is 0, not 7, because Execute never ran.
    EXPECT_EQ(thread.WaitFor(), 0);
  }
  // This would hang if the unstarted thread were still counted as running.
  TThread::WaitForRunningThreads();
}

}  // namespace
