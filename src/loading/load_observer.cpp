/*
 * Keeps one observer pointer for the whole program; while it is null, a recorder into g_loadFacts
 * answers instead.
 */
#include "loading/load_observer.h"

#include "loading/load_facts_recorder.h"
#include "store/store.h"

namespace tavrel {

namespace {
// Not owned: the observer must outlive its time here.
LoadObserver* g_observer = nullptr;
}  // namespace

LoadObserver* SetLoadObserver(LoadObserver* observer) {
  LoadObserver* previous = g_observer;
  g_observer = observer;
  return previous;
}

LoadObserver* CurrentLoadObserver() {
  static LoadFactsRecorder storeFacts(g_loadFacts);
  return g_observer != nullptr ? g_observer : &storeFacts;
}

}  // namespace tavrel
