#include "support/small_stack.h"

#include <pthread.h>

#include <stdexcept>

namespace tavrel::test {

namespace {

void* Run(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

}  // namespace

void RunOnSmallStack(const std::function<void()>& work, size_t stackBytes) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, stackBytes);
  pthread_t thread;
  // The function is only read, through a pointer that outlives the thread.
  auto* argument = const_cast<std::function<void()>*>(&work);
  const int failed = pthread_create(&thread, &attributes, Run, argument);
  pthread_attr_destroy(&attributes);
  if (failed != 0) throw std::runtime_error("no thread for the test");
  pthread_join(thread, nullptr);
}

}  // namespace tavrel::test
