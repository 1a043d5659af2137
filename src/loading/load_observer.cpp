#include "loading/load_observer.h"

namespace tavrel {

namespace {
LoadObserver* g_observer = nullptr;
}  // namespace

LoadObserver* SetLoadObserver(LoadObserver* observer) {
  LoadObserver* previous = g_observer;
  g_observer = observer;
  return previous;
}

LoadObserver* CurrentLoadObserver() { return g_observer; }

}  // namespace tavrel
