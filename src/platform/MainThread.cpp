#include "platform/MainThread.h"

#include <pthread.h>

namespace {
constexpr const char* kMainThreadName = "Main";

std::string currentThreadName() {
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}
}  // namespace

void MainThread::name() {
    if (currentThreadName() != kMainThreadName) pthread_setname_np(pthread_self(), kMainThreadName);
    threadName = currentThreadName();
    id_ = std::this_thread::get_id();
}

void MainThread::forget() {
    threadName.clear();
    id_ = std::thread::id();
}

bool MainThread::known() { return id_ != std::thread::id(); }

// Threads inherit their creator's name on Linux, so the name alone cannot
// tell the frame loop apart from a thread it started.
bool MainThread::isCurrent() { return known() && std::this_thread::get_id() == id_; }
